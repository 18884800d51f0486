#pragma once

#include "cardindex/card_store.h"
#include "tests/support/test_folder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cardindex::test {

using Bytes = std::vector<std::uint8_t>;

// A card with the given surname; the first name tells cards of one surname apart.
karteikarte karte_mit(std::string_view nachname, std::string_view vorname = {});

// A record of 1,300 bytes as written in the card file.
Bytes kartensatz(const karteikarte& karte);

// Writes a counted text into a record: length byte at offset, characters behind it.
void setze_text(Bytes& satz, std::size_t offset, std::string_view text);

void schreibe_datei(const std::string& pfad, const Bytes& inhalt);
Bytes lies_datei(const std::string& pfad);

// Inserts each card through the working copy.
void fuege_ein(lehrertyp& kartei, const std::vector<karteikarte>& karten);

std::vector<std::string> nachnamen(const lehrertyp& kartei);
std::vector<std::string> vornamen(const lehrertyp& kartei);

bool gleich(const karteikarte& a, const karteikarte& b); // all 1,300 bytes

} // namespace cardindex::test

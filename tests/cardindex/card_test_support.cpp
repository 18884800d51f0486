/*
 * Builds cards and raw file records for the card tests, reads and writes whole files, and fills
 * and reads a lehrertyp through its working copy. A record is the card's bytes as they lie in
 * memory, so kartensatz output and gleich comparisons cover every byte of a karteikarte, including
 * the characters behind a text's length.
 */
#include "card_test_support.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace cardindex::test {

karteikarte karte_mit(std::string_view nachname, std::string_view vorname)
{
    // Value-initialised, so every field not set here starts at zero.
    karteikarte karte{};
    karte.nachname.assign(nachname);
    karte.vorname.assign(vorname);
    return karte;
}

Bytes kartensatz(const karteikarte& karte)
{
    Bytes satz(sizeof karte);
    std::memcpy(satz.data(), &karte, sizeof karte);
    return satz;
}

void setze_text(Bytes& satz, std::size_t offset, std::string_view text)
{
    // at() throws out_of_range if the text would run past the record; the length is cast to one
    // byte, so a 256-character text would store length 0.
    satz.at(offset) = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        satz.at(offset + 1 + i) = static_cast<std::uint8_t>(text[i]);
}

void schreibe_datei(const std::string& pfad, const Bytes& inhalt)
{
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
    // Checked after the write, so a file that could not be opened also ends in the exception.
    if (!datei)
        throw std::runtime_error("cannot write " + pfad);
}

Bytes lies_datei(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        throw std::runtime_error("cannot read " + pfad);
    // Reads everything up to end of file into one byte vector; an empty file gives an empty
    // vector.
    return Bytes(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

void fuege_ein(lehrertyp& kartei, const std::vector<karteikarte>& karten)
{
    for (const karteikarte& karte : karten) {
        kartei.karte = karte;
        // A refusal throws, so a test never runs on fewer cards than it listed.
        if (!kartei.einfuegen())
            throw std::runtime_error("store full");
    }
}

std::vector<std::string> nachnamen(const lehrertyp& kartei)
{
    std::vector<std::string> namen;
    // Card numbers run from 1 to anzahl.
    for (int i = 1; i <= kartei.anzahl(); ++i)
        namen.push_back(kartei.gespeicherte_karte(i).nachname.str());
    return namen;
}

std::vector<std::string> vornamen(const lehrertyp& kartei)
{
    std::vector<std::string> namen;
    for (int i = 1; i <= kartei.anzahl(); ++i)
        namen.push_back(kartei.gespeicherte_karte(i).vorname.str());
    return namen;
}

// memcmp over the whole struct, so characters past a text's length count as differences.
bool gleich(const karteikarte& a, const karteikarte& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace cardindex::test

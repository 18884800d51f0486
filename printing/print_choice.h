#pragma once

#include "model/plan_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace printing {

// The entries of the print choice "zum drucken wählen", one list per kind of
// print command. Texts are Windows-1252 bytes as in the plan.

// "Gesamtplan": "Mo" to "Sa" in week order; entry i (from 0) is day i + 1.
std::vector<std::string> tage_auswahl();

// "Klassenplan", "Klassenplan quer": every class with a name, in class order
// (class 20 too). An entry stands for its class by position, so two classes
// of one name are two entries.
struct klassen_eintrag {
    std::string name;
    int klasse; // 1 to 20
    friend bool operator==(const klassen_eintrag&, const klassen_eintrag&) = default;
};
std::vector<klassen_eintrag> klassen_auswahl(const model::plantyp& plan);
std::vector<std::string> namen(const std::vector<klassen_eintrag>& eintraege);

// The order of the sorted choice lists: alphabetical without regard to case
// (the system's upper-casing); texts equal but for case follow their bytes,
// so that exact duplicates always stand next to each other.
bool steht_vor(std::string_view a, std::string_view b);

// "Lehrerplan", "Vertretungsplan": every teacher code of all 6 x 9 x 40 slots
// (class 20 and every second lesson included) in that order, each exact text
// once. "AB" and "ab" are two entries.
std::vector<std::string> lehrer_auswahl(const model::plantyp& plan);

// "Raumplan": every room code, likewise.
std::vector<std::string> raum_auswahl(const model::plantyp& plan);

} // namespace printing

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The name lists that give each subject and room abbreviation its long name.
inline constexpr std::string_view faecher_datei = "faecherkrz.int";
inline constexpr std::string_view raum_datei = "raumkrz.int";

// One line of a name list: the abbreviation before the first "=", the long
// name behind it (it may hold further "="). Texts are Windows-1252 bytes.
struct namens_zeile {
    std::string kuerzel;
    std::string bezeichnung;
    // False for a line without "=": it is a row like any other, but no lookup
    // finds it, and it is written back as it came until its row is edited.
    bool mit_gleich = true;

    bool operator==(const namens_zeile&) const = default;
};

using namensliste = std::vector<namens_zeile>;

namens_zeile zerlege_zeile(std::string_view zeile);
std::string als_zeile(const namens_zeile& zeile);

// Far above any real list of a school's subjects or rooms.
inline constexpr std::size_t namensliste_hoechstgroesse = std::size_t{4} << 20;

// Reads the list; a missing or unreadable file, or one larger than
// namensliste_hoechstgroesse, raises rtl::FileOpenError.
namensliste lies_namensliste(const std::string& pfad);

// Replaces the file by the rows, one CR LF line each, only when all are
// written; a failure raises rtl::FileCreateError and leaves the old file. A
// list that lies_namensliste would refuse is not written.
void schreibe_namensliste(const std::string& pfad, const namensliste& liste);

// The long name of the first row with "=" whose abbreviation equals kuerzel
// ignoring case; the text itself when there is none or its name is empty.
std::string bezeichnung_von(const namensliste& liste, std::string_view kuerzel);

} // namespace editor

#pragma once

#include "substitution/substitution_table.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace substitution {

// The last record of a substitution file: nine unused bytes, then the absent
// teacher's code cut to two characters.
struct vertretungsschluss {
    std::uint8_t frei[9];
    ShortString<2> fehlender_lehrer;
};

// A substitution file: 54 records of the table in its order, then the closing
// record; 660 bytes, nothing before or after.
struct vertretungsdatei {
    vertretungstabelle vertretung;
    vertretungsschluss schluss;
};

inline constexpr std::size_t vertretungssatz = 12;
static_assert(sizeof(vertretungsschluss) == vertretungssatz);
static_assert(offsetof(vertretungsschluss, fehlender_lehrer) == 9);
static_assert(sizeof(vertretungsdatei) == 660);
static_assert(offsetof(vertretungsdatei, schluss) == 54 * vertretungssatz);
static_assert(std::is_trivially_copyable_v<vertretungsdatei> && std::is_standard_layout_v<vertretungsdatei>);

// Reads the records of the file into the table, in file order, and returns
// the absent teacher's code from the last record. A file shorter than 660
// bytes fails with "Versuch hinter dem Dateiende zu lesen" at its first
// incomplete record; the table is taken over only from a complete file, so a
// failure leaves it as it was. Bytes after the 660th are ignored.
std::string lade_vertretung(const std::string& pfad, vertretungstabelle& vertretung);

// Writes the table and the absent teacher's code (cut to two characters).
// The file is replaced only when it is complete: a failed save leaves the
// previous file as it was.
void speichere_vertretung(const std::string& pfad, const vertretungstabelle& vertretung,
                          std::string_view fehlender_lehrer);

} // namespace substitution

#include "substitution/substitution_file.h"

#include "rtl/errors.h"
#include "rtl/record_file.h"

namespace substitution {

std::string lade_vertretung(const std::string& pfad, vertretungstabelle& vertretung)
{
    // Read into a table of its own: a file that fails half-way must leave the
    // shown table, and so the next save, as it was.
    vertretungstabelle gelesen{};
    rtl::RecordReader datei(pfad, vertretungssatz);
    for (auto& tag : gelesen.eintraege)
        for (vertretungstyp& eintrag : tag)
            if (!datei.next(&eintrag))
                throw rtl::InOutError(100);
    vertretungsschluss schluss{};
    if (!datei.next(&schluss))
        throw rtl::InOutError(100);
    vertretung = gelesen;
    return schluss.fehlender_lehrer.str();
}

void speichere_vertretung(const std::string& pfad, const vertretungstabelle& vertretung,
                          std::string_view fehlender_lehrer)
{
    vertretungsdatei datei{};
    datei.vertretung = vertretung;
    datei.schluss.fehlender_lehrer.assign(fehlender_lehrer);
    rtl::write_file_atomically(pfad, &datei, sizeof datei);
}

} // namespace substitution

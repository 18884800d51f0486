/*
 * Prints one room's week. For each day and period, raum_in_stunde collects every column whose room
 * equals the given text byte for byte. The week page then shows the teachers, classes and subjects
 * found there.
 */
#include "printing/room_plan_print.h"

#include "printing/print_conventions.h"
#include "printing/week_plan_page.h"

namespace printing {

raumstunde raum_in_stunde(const model::plantyp& plan, std::string_view raum, int tag, int stunde)
{
    raumstunde s;
    for (int c = 1; c <= model::spalten; ++c) {
        const model::stundentyp& lesson = plan.slot(tag, stunde, c);
        // An exact compare, unlike the upper-casing underlay tests: "tu" and "TU" are different
        // rooms here.
        if (lesson.raum.text() != raum)
            continue;
        // When several lessons use the room in the same period, each one adds its class, subject
        // and teacher through verschmelze_mit_und.
        verschmelze_mit_und(s.klasse, plan.klasse(model::klasse_der_spalte(c)).klasse.text());
        verschmelze_mit_und(s.fach, lesson.fach.text());
        verschmelze_mit_und(s.lehrer, lesson.lehrer.text());
    }
    return s;
}

void drucke_raumplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                     const rtl::Clock& uhr, std::string_view raum)
{
    drucke_blatt(drucker, ui::Orientation::portrait, [&](druckblatt& blatt) {
        zeichne_wochenplanseite(blatt, plan, optionen, raum);
        for (int d = 1; d <= model::tage; ++d)
            for (int p = 1; p <= model::stunden; ++p) {
                const raumstunde s = raum_in_stunde(plan, raum, d, p);
                // The class is passed in both the second and the fourth field of the cell.
                schreibe_wochenzelle(blatt, d, p, wochenzelle{s.lehrer, s.klasse, s.fach, s.klasse});
            }
        blatt.text(20, 500, 320, "Raum: " + std::string(raum));
        blatt.text(12, 500, 380, stand_zeile(uhr));
    });
}

} // namespace printing

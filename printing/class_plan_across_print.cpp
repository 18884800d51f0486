/*
 * Prints one class's week on a landscape page. gitter draws the lines, beschriftung the period
 * numbers, day names and times, and each slot is drawn whole by einfacher_slot or in halves by
 * geteilter_slot. ecke then writes the class, its teacher and its room into the top-left cell.
 * quer_haelfte_von turns a lesson into printable texts through namensquellen; cells are 150 by 75
 * units, day d at x 150 * d and period p at y 75 * p.
 */
#include "printing/class_plan_across_print.h"

#include "printing/print_conventions.h"

namespace printing {

namespace {

// Printed in place of the subject for a lesson that has a teacher but no subject.
constexpr std::string_view fach_fehlt = "[..................]";

void gitter(druckblatt& blatt)
{
    blatt.stift(1);
    blatt.rahmen(0, 0, 1050, 750);
    // Cell borders use a 10-pixel pen; the band lines inside the cells return to 1 pixel.
    blatt.stift(10);
    for (int i = 1; i <= 7; ++i)
        blatt.linie(150 * i, 0, 150 * i, 750);
    for (int i = 1; i <= 10; ++i)
        blatt.linie(0, 75 * i, 1050, 75 * i);
    blatt.stift(1);
    // Lines at 25 and 50 units into each row separate the subject, teacher and room bands.
    for (int p = 1; p <= model::stunden; ++p) { // bands: subject, teacher, room
        blatt.linie(15, 75 * p + 25, 1050, 75 * p + 25);
        blatt.linie(15, 75 * p + 50, 1050, 75 * p + 50);
    }
}

void beschriftung(druckblatt& blatt, const model::plantyp& plan, const model::optionen_t& optionen)
{
    for (int p = 1; p <= model::stunden; ++p)
        blatt.text(12, 2, 75 * p + 26, stundennummer(optionen, p));
    for (int d = 1; d <= model::tage; ++d)
        blatt.text(12, 150 * d + 15, 15, model::tage_lang[d]);
    for (int p = 1; p <= model::stunden; ++p) {
        blatt.text(8, 15, 75 * p + 2, plan.zeit(p).beginn.text());
        blatt.text(8, 15, 75 * p + 52, plan.zeit(p).ende.text());
    }
}

void einfacher_slot(druckblatt& blatt, int x0, int y0, const quer_haelfte& l, bool unterlegen)
{
    // The yellow underlay needs both the print option and a lesson of the class teacher, and it
    // covers the subject band only, one unit inside the cell edges.
    if (l.des_klassenlehrers && unterlegen)
        blatt.unterlage(ui::colors::yellow, x0 + 1, y0 + 1, x0 + 149, y0 + 24);
    blatt.text(12, x0 + 15, y0 + 1, l.fach);
    // The class teacher's own lessons leave the teacher band empty.
    if (!l.des_klassenlehrers)
        blatt.text(10, x0 + 15, y0 + 28, l.lehrer);
    blatt.text(10, x0 + 15, y0 + 53, l.raum);
}

// One half of a split slot at size 8: its underlay from x0 + von to x0 + bis, its texts at x0 + text_x.
void haelfte(druckblatt& blatt, int x0, int y0, const quer_haelfte& h, bool unterlegen, int von, int bis,
             int text_x)
{
    if (h.des_klassenlehrers && unterlegen)
        blatt.unterlage(ui::colors::yellow, x0 + von, y0 + 1, x0 + bis, y0 + 24);
    blatt.text(8, x0 + text_x, y0 + 4, h.fach);
    if (!h.des_klassenlehrers)
        blatt.text(8, x0 + text_x, y0 + 29, h.lehrer);
    blatt.text(8, x0 + text_x, y0 + 54, h.raum);
}

void geteilter_slot(druckblatt& blatt, int x0, int y0, const quer_haelfte& l, const quer_haelfte& r,
                    bool unterlegen)
{
    // The left half is underlaid from 1 to 74 with text at 4, and the right half from 76 to 149
    // with text at 79. The divider at 75 is drawn after both halves, so no underlay covers it.
    haelfte(blatt, x0, y0, l, unterlegen, 1, 74, 4);
    haelfte(blatt, x0, y0, r, unterlegen, 76, 149, 79);
    blatt.stift(1);
    blatt.linie(x0 + 75, y0, x0 + 75, y0 + 75);
}

void ecke(druckblatt& blatt, const model::klassentyp& k, const namensquellen& namen)
{
    blatt.stift(1);
    // In the corner cell's bottom band, a line at x 100 separates the class teacher's name (from x
    // 4) from the class room (from x 104).
    blatt.linie(100, 50, 100, 75);
    blatt.text(12, 15, 15, k.klasse.text());
    blatt.text(8, 4, 53, namen.lehrername(k.klassenlehrer.text()));
    blatt.text(8, 104, 53, namen.raum_bezeichnung(k.klassenraum.text()));
}

} // namespace

quer_haelfte quer_haelfte_von(const model::stundentyp& lesson, const model::klassentyp& klasse,
                              const namensquellen& namen)
{
    quer_haelfte h;
    // Equal texts: without a class teacher every half without a teacher is his.
    h.des_klassenlehrers = lesson.lehrer.text() == klasse.klassenlehrer.text();
    // For example, teacher "Mü" without a subject prints the dotted placeholder, while a slot with
    // neither teacher nor subject passes the empty subject text to fach_bezeichnung.
    h.fach = lesson.fach.empty() && !lesson.lehrer.empty() ? std::string(fach_fehlt)
                                                           : namen.fach_bezeichnung(lesson.fach.text());
    // Halves of the class teacher keep an empty lehrer text.
    if (!h.des_klassenlehrers)
        h.lehrer = namen.lehrername(lesson.lehrer.text());
    h.raum = namen.raum_bezeichnung(lesson.raum.text());
    return h;
}

void drucke_klassenplan_quer(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                             int klasse, const namensquellen& namen)
{
    // A class number outside 1 to 20 starts no print job.
    if (klasse < 1 || klasse > model::klassen_anzahl)
        return;
    const model::klassentyp& k = plan.klasse(klasse);
    const bool unterlegen = optionen.KlassenlehrerunterlegenAusdruck1;
    drucke_blatt(drucker, ui::Orientation::landscape, [&](druckblatt& blatt) {
        gitter(blatt);
        beschriftung(blatt, plan, optionen);
        for (int p = 1; p <= model::stunden; ++p)
            for (int d = 1; d <= model::tage; ++d) {
                const model::stundentyp& l = plan.linke_stunde(d, p, klasse);
                const model::stundentyp& r = plan.rechte_stunde(d, p, klasse);
                // Only a wholly empty right column lets the left lesson print large; a right
                // column holding just a room still splits the slot, as ist_geteilt does for the
                // day grid.
                if (r.leer())
                    einfacher_slot(blatt, 150 * d, 75 * p, quer_haelfte_von(l, k, namen), unterlegen);
                else
                    geteilter_slot(blatt, 150 * d, 75 * p, quer_haelfte_von(l, k, namen),
                                   quer_haelfte_von(r, k, namen), unterlegen);
            }
        // The corner texts are drawn last, after every slot.
        ecke(blatt, k, namen);
    });
}

} // namespace printing

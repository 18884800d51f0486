/*
 * Prints one class's week on an upright page as one job. drucke_klassenplan checks the class
 * number, then inside drucke_blatt draws the week page frame and fills every day and period cell.
 * A cell whose right lesson is empty goes whole to schreibe_wochenzelle; otherwise geteilte_stunde
 * writes both lessons in halves of 25. It then adds the class teacher and room in the corner, the
 * teacher and subject tallies with the total hours, and the header.
 */
#include "printing/class_plan_print.h"

#include "model/class_tally.h"
#include "printing/print_conventions.h"
#include "printing/week_plan_page.h"

#include <string>

namespace printing {

namespace {

using model::stundentyp;

// Both lessons side by side at size 8, the cell halved by a thin line.
void geteilte_stunde(druckblatt& blatt, int d, int p, const stundentyp& l, const stundentyp& r)
{
    // Besides the 50 by 75 cell, the teachers repeat in a grid of 25-unit rows offset 400 to the
    // right, and the subjects 500 below them. For d = 2, p = 3 the main cell spans x 100 to 150
    // and y 225 to 300, the teachers land at (504, 79) and (529, 79), and the subjects at (504,
    // 579) and (529, 579).
    const int x = 50 * d;
    blatt.text(8, x + 4, 75 * p + 4, l.lehrer.text());
    blatt.text(8, x + 29, 75 * p + 4, r.lehrer.text());
    blatt.text(8, x + 4, 75 * p + 29, l.fach.text());
    blatt.text(8, x + 29, 75 * p + 29, r.fach.text());
    blatt.text(8, x + 4, 75 * p + 54, l.raum.text());
    blatt.text(8, x + 29, 75 * p + 54, r.raum.text());
    blatt.text(8, x + 404, 25 * p + 4, l.lehrer.text());
    blatt.text(8, x + 429, 25 * p + 4, r.lehrer.text());
    blatt.text(8, x + 404, 25 * p + 504, l.fach.text());
    blatt.text(8, x + 429, 25 * p + 504, r.fach.text());
    // A thin pen draws the three dividers, each at the middle of its cell: x + 25 in the main grid
    // and x + 425 in the two small ones.
    blatt.stift(1);
    blatt.linie(x + 25, 75 * p, x + 25, 75 * p + 75);
    blatt.linie(x + 425, 25 * p, x + 425, 25 * p + 25);
    blatt.linie(x + 425, 500 + 25 * p, x + 425, 525 + 25 * p);
}

void stunden(druckblatt& blatt, const model::plantyp& plan, int klasse)
{
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p) {
            const stundentyp& l = plan.linke_stunde(d, p, klasse);
            const stundentyp& r = plan.rechte_stunde(d, p, klasse);
            // With no right lesson, the left lesson's subject fills both subject fields of the
            // whole cell.
            if (r.leer())
                schreibe_wochenzelle(blatt, d, p, wochenzelle{l.lehrer.str(), l.fach.str(), l.fach.str(), l.raum.str()});
            else
                geteilte_stunde(blatt, d, p, l, r);
        }
}

void ecke(druckblatt& blatt, const model::klassentyp& k)
{
    // The corner cell's lower band is split at 25 like a class header: class teacher on the left,
    // class room on the right.
    blatt.stift(1);
    blatt.linie(25, 50, 25, 75);
    blatt.text(8, 4, 53, k.klassenlehrer.text());
    blatt.text(8, 29, 53, k.klassenraum.text());
}

// The first 15 slots of a tally in a box from y to y + 50: texts above, counts below.
void zaehlkasten(druckblatt& blatt, int y, const model::strichliste& liste)
{
    for (int i = 1; i <= gedruckte_plaetze; ++i) {
        const model::strichplatz& platz = liste.platz(i);
        // Empty slots are skipped but keep their column, so slot i always sits at x = 50 (i - 1) +
        // 15; slot 3 writes at x 115.
        if (platz.name.empty())
            continue;
        blatt.text(12, 50 * (i - 1) + 15, y + 1, platz.name.text());
        blatt.text(12, 50 * (i - 1) + 15, y + 26, std::to_string(platz.anzahl));
    }
}

void kastenlinien(druckblatt& blatt, int y)
{
    for (int i = 1; i <= gedruckte_plaetze; ++i)
        blatt.linie(50 * i, y, 50 * i, y + 50);
    // The rules at y, y + 25 and y + 50 form the name row and the count row below it.
    for (int zeile = 0; zeile <= 2; ++zeile)
        blatt.linie(0, y + 25 * zeile, 750, y + 25 * zeile);
}

void zaehlungen(druckblatt& blatt, const model::klassen_strichlisten& z, int gesamt)
{
    blatt.stift(1);
    blatt.rahmen(0, 800, 750, 850);
    blatt.rahmen(0, 900, 750, 950);
    zaehlkasten(blatt, 800, z.lehrer);
    zaehlkasten(blatt, 900, z.faecher);
    kastenlinien(blatt, 800);
    kastenlinien(blatt, 900);
    blatt.rahmen(0, 1000, 750, 1025);
    blatt.text(12, 15, 1004, "Gesamtstundenzahl: " + std::to_string(gesamt));
}

void kopf(druckblatt& blatt, const model::klassentyp& k, const rtl::Clock& uhr)
{
    blatt.text(20, 500, 320, "Klasse: " + k.klasse.str());
    blatt.text(12, 500, 380, "Lehrer: " + k.klassenlehrer.str());
    blatt.text(12, 500, 410, stand_zeile(uhr));
}

} // namespace

void drucke_klassenplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                        const rtl::Clock& uhr, int klasse)
{
    // A class number outside 1 to klassen_anzahl prints nothing and starts no job.
    if (klasse < 1 || klasse > model::klassen_anzahl)
        return;
    const model::klassentyp& k = plan.klasse(klasse);
    drucke_blatt(drucker, ui::Orientation::portrait, [&](druckblatt& blatt) {
        zeichne_wochenplanseite(blatt, plan, optionen, k.klasse.text());
        stunden(blatt, plan, klasse);
        ecke(blatt, k);
        zaehlungen(blatt, model::zaehle_klasse(plan, klasse), model::iststunden_der_klasse(plan, klasse));
        kopf(blatt, k, uhr);
    });
}

} // namespace printing

/*
 * Prints one teacher's week on a single upright page. lehrer_in_stunde merges the teacher's
 * lessons across all columns of one period into one set of texts. drucke_lehrerplan draws the
 * shared week page and writes each period's merged texts into it. It then adds the count box built
 * by zaehle_faecher_des_lehrers and, last, the total of periods and the header. All drawing runs
 * inside one drucke_blatt callback, so the grid is drawn first and the texts land on top of it.
 */
#include "printing/teacher_plan_print.h"

#include "printing/print_conventions.h"
#include "printing/week_plan_page.h"

#include <algorithm>

namespace printing {

namespace {

// Exact byte equality of the lesson's teacher text, so spelling and case must match.
bool des_lehrers(const model::stundentyp& s, std::string_view lehrer) { return s.lehrer.text() == lehrer; }

// Periods in which at least one column holds a lesson of the teacher.
int gesamtstunden(const model::plantyp& plan, std::string_view lehrer)
{
    // Counts periods, not lessons: a period where the teacher stands in both columns of a class
    // adds 1 here but 2 to the count box, so the box can sum to more than this total.
    int gesamt = 0;
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p)
            if (lehrer_in_stunde(plan, lehrer, d, p).unterricht)
                ++gesamt;
    return gesamt;
}

void stunden(druckblatt& blatt, const model::plantyp& plan, std::string_view lehrer)
{
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p) {
            // A free period yields empty texts, which print nothing.
            const lehrerstunde s = lehrer_in_stunde(plan, lehrer, d, p);
            // Class goes to the top band and upper mini grid, subject to the lower mini grid and
            // the middle band, room to the bottom band.
            schreibe_wochenzelle(blatt, d, p, wochenzelle{s.klasse, s.fach, s.fach, s.raum});
        }
}

// Three rows (class, subject, count); the columns run on past the box's 15
// and the page's edge instead of wrapping.
void zaehlkasten(druckblatt& blatt, const model::plantyp& plan, std::string_view lehrer)
{
    blatt.stift(1);
    // Box spans y 800 to 875: three rows of 25 for class, subject and count.
    blatt.rahmen(0, 800, 750, 875);
    int j = 0;
    for (const fachzaehlung& spalte : zaehle_faecher_des_lehrers(plan, lehrer)) {
        // Column j starts 15 into its 50-wide cell: j=0 at x 15, j=14 at 715, j=15 at 765, already
        // past the box edge at 750.
        const int x = 50 * j + 15;
        blatt.text(12, x, 801, plan.klasse(spalte.klasse).klasse.text());
        blatt.text(12, x, 826, spalte.fach);
        blatt.text(12, x, 851, std::to_string(spalte.anzahl));
        ++j;
    }
    // Always 15 dividers at x 50 to 750, whatever the number of columns.
    for (int i = 1; i <= 15; ++i)
        blatt.linie(50 * i, 800, 50 * i, 875);
    // Four horizontal lines at y 800, 825, 850 and 875.
    for (int zeile = 0; zeile <= 3; ++zeile)
        blatt.linie(0, 800 + 25 * zeile, 750, 800 + 25 * zeile);
}

void summe_und_kopf(druckblatt& blatt, const model::plantyp& plan, const rtl::Clock& uhr, std::string_view lehrer)
{
    // Frame for the total, below the count box.
    blatt.rahmen(0, 925, 750, 950);
    blatt.text(12, 15, 929, "Gesamtstundenzahl: " + std::to_string(gesamtstunden(plan, lehrer)));
    // Size 20 at y 320, in the gap between the mini grids (y 250 to 500).
    blatt.text(20, 500, 320, "Lehrer: " + std::string(lehrer));
    blatt.text(12, 500, 380, stand_zeile(uhr));
}

} // namespace

lehrerstunde lehrer_in_stunde(const model::plantyp& plan, std::string_view lehrer, int tag, int stunde)
{
    // Starts empty, with klassen_nr 0 and unterricht false, which is what a free period returns.
    lehrerstunde s;
    for (int c = 1; c <= model::spalten; ++c) {
        const model::stundentyp& lesson = plan.slot(tag, stunde, c);
        if (!des_lehrers(lesson, lehrer))
            continue;
        const int k = model::klasse_der_spalte(c);
        const std::string_view name = plan.klasse(k).klasse.text();
        // Must run before the merge below, which leaves s.klasse never empty. With columns of
        // "5a", "5a", "6b", the first two set klassen_nr, and "6b" leaves it and turns the text
        // into "5a&".
        if (s.klasse.empty() || s.klasse == name)
            s.klassen_nr = k;
        verschmelze_mit_und(s.klasse, name);
        // Subjects and rooms do not keep a prefix: any second, different value gives "##".
        verschmelze_mit_rauten(s.fach, lesson.fach.text());
        verschmelze_mit_rauten(s.raum, lesson.raum.text());
        s.unterricht = true;
    }
    return s;
}

std::vector<fachzaehlung> zaehle_faecher_des_lehrers(const model::plantyp& plan, std::string_view lehrer)
{
    std::vector<fachzaehlung> spalten;
    for (int k = 1; k <= model::klassen_anzahl; ++k) {
        // Both columns of a class can hold the teacher in every period, so the
        // list grows as needed instead of holding a fixed number.
        std::vector<std::string> faecher;
        for (int d = 1; d <= model::tage; ++d)
            for (int p = 1; p <= model::stunden; ++p)
                for (int c : {model::linke_spalte(k), model::rechte_spalte(k)})
                    if (des_lehrers(plan.slot(d, p, c), lehrer))
                        faecher.push_back(plan.slot(d, p, c).fach.str());
        // Byte order, so an empty subject sorts first and equal subjects become adjacent for
        // counting.
        std::sort(faecher.begin(), faecher.end());
        for (auto lauf = faecher.begin(); lauf != faecher.end();) {
            // ende is the first subject that differs from *lauf, so ende - lauf is the run length:
            // {"D","D","M"} gives (k,"D",2) and (k,"M",1).
            const auto ende = std::find_if(lauf, faecher.end(), [&](const std::string& f) { return f != *lauf; });
            // A class without lessons of the teacher adds no column.
            spalten.push_back(fachzaehlung{k, *lauf, static_cast<int>(ende - lauf)});
            lauf = ende;
        }
    }
    return spalten;
}

void drucke_lehrerplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                       const rtl::Clock& uhr, std::string_view lehrer)
{
    // One callback makes the whole page one print job; the grid comes first so later texts and
    // boxes are drawn over it.
    drucke_blatt(drucker, ui::Orientation::portrait, [&](druckblatt& blatt) {
        zeichne_wochenplanseite(blatt, plan, optionen, lehrer);
        stunden(blatt, plan, lehrer);
        zaehlkasten(blatt, plan, lehrer);
        summe_und_kopf(blatt, plan, uhr, lehrer);
    });
}

} // namespace printing

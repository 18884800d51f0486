/*
 * Prints an absent teacher's week and works out who could stand in for each of his lessons.
 * vorschlaege_fuer tests every teacher table entry with ist_frei, hat_stunde and stunden_in_klasse
 * and puts its code on one of three lines. drucke_vertretungsplan draws the grid with raster, then
 * each day and period with slot, which asks vorschlaege_fuer for proposals when requested. Day d
 * lies in column 100 * d and period p in row 100 * p, in cells of 100 units.
 */
#include "printing/absent_teacher_print.h"

#include "printing/print_conventions.h"
#include "printing/teacher_plan_print.h"

namespace printing {

namespace {

// True when the code stands as teacher in any of the 40 plan columns at that slot, whether or not
// the lesson is marked dispensable.
bool hat_stunde(const model::plantyp& plan, std::string_view code, int tag, int stunde)
{
    for (int c = 1; c <= model::spalten; ++c)
        if (plan.slot(tag, stunde, c).lehrer.text() == code)
            return true;
    return false;
}

// A blocked period rules the teacher out at once; his own lessons marked 'v' do not count against
// him.
bool ist_frei(const model::plantyp& plan, const model::lehrereintrag& eintrag, int tag, int stunde)
{
    if (eintrag.ist_gesperrt(tag, stunde))
        return false;
    for (int c = 1; c <= model::spalten; ++c) {
        const model::stundentyp& s = plan.slot(tag, stunde, c);
        if (s.lehrer.text() == eintrag.kuerzel.text() && !s.ist_verzichtbar())
            return false;
    }
    return true;
}

// Periods of the week in which the code teaches in one of the class's two columns.
int stunden_in_klasse(const model::plantyp& plan, std::string_view code, int klasse)
{
    if (klasse < 1 || klasse > model::klassen_anzahl)
        return 0;
    int anzahl = 0;
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p)
            if (plan.linke_stunde(d, p, klasse).lehrer.text() == code || plan.rechte_stunde(d, p, klasse).lehrer.text() == code)
                ++anzahl;
    return anzahl;
}

void raster(druckblatt& blatt, const model::plantyp& plan, const model::optionen_t& optionen)
{
    blatt.stift(1);
    // The frame runs 700 by 1000 units: column 0 holds the period labels and columns 1 to 6 the
    // days, row 0 holds the day names and rows 1 to 9 the periods.
    blatt.rahmen(0, 0, 700, 1000);
    blatt.stift(2);
    for (int i = 1; i <= 7; ++i)
        blatt.linie(100 * i, 0, 100 * i, 1000);
    for (int i = 1; i <= 10; ++i)
        blatt.linie(0, 100 * i, 700, 100 * i);
    // Top band for the lesson, middle band for the proposals, bottom band.
    blatt.stift(1);
    for (int p = 1; p <= model::stunden; ++p) {
        // Lines at 25 and 75 units into each period row split the lesson text (at +1) from the
        // proposal lines (at +27, +42 and +57) and from the end time (at +77).
        blatt.linie(15, 100 * p + 25, 700, 100 * p + 25);
        blatt.linie(15, 100 * p + 75, 700, 100 * p + 75);
    }
    for (int p = 1; p <= model::stunden; ++p)
        blatt.text(12, 2, 100 * p + 45, stundennummer(optionen, p));
    for (int d = 1; d <= model::tage; ++d)
        blatt.text(12, 100 * d + 40, 15, model::tage_kurz[d]);
    for (int p = 1; p <= model::stunden; ++p) {
        blatt.text(8, 15, 100 * p + 2, plan.zeit(p).beginn.text());
        blatt.text(8, 15, 100 * p + 77, plan.zeit(p).ende.text());
    }
}

void slot(druckblatt& blatt, const model::plantyp& plan, const model::lehrertabelle_t& tabelle,
          std::string_view lehrer, bool mit_vorschlaegen, int d, int p)
{
    const lehrerstunde s = lehrer_in_stunde(plan, lehrer, d, p);
    blatt.text(12, 100 * d + 5, 100 * p + 1, s.klasse);
    blatt.text(12, 100 * d + 35, 100 * p + 1, s.fach);
    blatt.text(12, 100 * d + 65, 100 * p + 1, s.raum);
    // A slot with neither class nor subject gets no proposals, whatever was asked.
    if (!mit_vorschlaegen || (s.klasse.empty() && s.fach.empty()))
        return;
    // The class of the teacher's own lesson there decides which teachers go on the first line.
    const vertretungsvorschlaege v = vorschlaege_fuer(plan, tabelle, d, p, s.klassen_nr);
    blatt.text(8, 100 * d + 2, 100 * p + 27, v.erste);
    blatt.text(8, 100 * d + 2, 100 * p + 42, v.zweite);
    blatt.text(8, 100 * d + 2, 100 * p + 57, v.dritte);
}

} // namespace

vertretungsvorschlaege vorschlaege_fuer(const model::plantyp& plan, const model::lehrertabelle_t& tabelle,
                                        int tag, int stunde, int klasse)
{
    vertretungsvorschlaege v;
    for (int i = 1; i <= model::lehrer_anzahl; ++i) {
        const model::lehrereintrag& eintrag = tabelle[i];
        const std::string_view code = eintrag.kuerzel.text();
        if (code.empty() || !ist_frei(plan, eintrag, tag, stunde))
            continue;
        // The bounds tests keep periods 1 and 9 from looking at a period outside the day.
        const bool vorher = stunde > 1 && hat_stunde(plan, code, tag, stunde - 1);
        const bool nachher = stunde < model::stunden && hat_stunde(plan, code, tag, stunde + 1);
        // For example, a free teacher who teaches in period 2 goes on the first line for a
        // period-3 lesson if he also teaches that lesson's class somewhere in the week, otherwise
        // on the second. With no lesson in period 2 or 4 he goes on the third.
        std::string& zeile = !(vorher || nachher)                 ? v.dritte
                             : stunden_in_klasse(plan, code, klasse) > 0 ? v.erste
                                                                         : v.zweite;
        // Every code is followed by "/", and kuerze_vorschlagszeile removes the last one.
        zeile.append(code).append("/");
    }
    v.erste = kuerze_vorschlagszeile(std::move(v.erste));
    v.zweite = kuerze_vorschlagszeile(std::move(v.zweite));
    v.dritte = kuerze_vorschlagszeile(std::move(v.dritte));
    return v;
}

std::string kuerze_vorschlagszeile(std::string zeile)
{
    // The size test keeps an empty line empty.
    if (zeile.size() > 1)
        zeile.pop_back();
    if (zeile.size() > 17)
        zeile = zeile.substr(0, 10) + zeile.substr(zeile.size() - 7) + ">";
    return zeile;
}

void drucke_vertretungsplan(ui::Printer& drucker, const model::plantyp& plan, const model::lehrertabelle_t& tabelle,
                            const model::optionen_t& optionen, const rtl::Clock& uhr, std::string_view lehrer,
                            bool mit_vorschlaegen)
{
    // The whole week is one upright page, drawn period row by period row and then day by day.
    drucke_blatt(drucker, ui::Orientation::portrait, [&](druckblatt& blatt) {
        raster(blatt, plan, optionen);
        for (int p = 1; p <= model::stunden; ++p)
            for (int d = 1; d <= model::tage; ++d)
                slot(blatt, plan, tabelle, lehrer, mit_vorschlaegen, d, p);
        // The teacher's code goes into the empty corner cell, and the footer names him again next
        // to the date line.
        blatt.text(12, 15, 15, lehrer);
        blatt.text(12, 15, 1050, "Vertretungsplan: " + std::string(lehrer));
        blatt.text(12, 400, 1050, stand_zeile(uhr));
    });
}

} // namespace printing

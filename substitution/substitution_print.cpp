/*
 * Prints one absent teacher's substitution plan on a single page. The page is a 700-by-1000 frame
 * split into 100-unit cells: period numbers and times sit in the left column, day names in the top
 * row, and each day-and-period cell holds the lesson's class, subject and room, the cover in
 * larger type and, under a teacher code, a note from vertretungsnotiz. drucke_vertretung sets the
 * order of work: lines first, then the font, the margin labels, every entry row by row, and last
 * the teacher's name and the date outside the grid.
 */
#include "substitution/substitution_print.h"

#include "model/print_page.h"
#include "substitution/cover_check.h"

#include <string>

namespace substitution {

namespace {

// The note and the teacher's name are cut to 20 bytes, so a long list of classes ends in mid-text.
constexpr std::size_t notizlaenge = 20;
constexpr std::size_t namenslaenge = 20;
// Page units. A cell is 100 units wide, so day d spans x 100d to 100d+100 and period p spans y
// 100p to 100p+100. For example, day 2, period 3 covers (200, 300) to (300, 400). Row 0 and column
// 0 hold the labels.
constexpr int rand_rechts = 700;
constexpr int rand_unten = 1000;
constexpr int zelle = 100;

// Windows-1252 texts of the page.
constexpr std::string_view text_aufgeteilt = "aufgeteilt";
constexpr std::string_view text_entfaellt = "entf\xe4llt";
constexpr std::string_view text_faellt_aus = "f\xe4llt aus";

// Only longer texts change. A 23-byte note keeps its first 20 bytes.
std::string gekuerzt(std::string text, std::size_t laenge)
{
    if (text.size() > laenge)
        text.resize(laenge);
    return text;
}

using model::druckblatt;

// Fills the frame white with a thin pen, then draws thick lines every 100 units. Both loops
// include the last value, so they also draw the right and bottom edges at 700 and 1000.
void zeichne_linien(druckblatt& s)
{
    ui::Canvas& c = s.canvas();
    s.stift(1);
    c.brush = ui::Brush{ui::colors::white, true};
    s.rechteck(0, 0, rand_rechts, rand_unten);

    s.stift(2);
    for (int x = zelle; x <= rand_rechts; x += zelle)
        s.linie(x, 0, x, rand_unten);
    for (int y = zelle; y <= rand_unten; y += zelle)
        s.linie(0, y, rand_rechts, y);

    // Each period row: a band for class, subject and room, one for the cover, one for the note.
    s.stift(1);
    // The lines at 25 and 75 units below each row's top split every cell into three bands: 0–25
    // for class, subject and room, 25–75 for the cover, and 75–100 for the note. They start at x
    // 15, which leaves the period number's strip open.
    for (int stunde = 1; stunde <= model::stunden; ++stunde) {
        s.linie(15, zelle * stunde + 25, rand_rechts, zelle * stunde + 25);
        s.linie(15, zelle * stunde + 75, rand_rechts, zelle * stunde + 75);
    }
}

// The printed period number comes from the options' stundennummer, so it can differ from the row
// index. The start time goes at the top of each period row and the end time at its bottom, both in
// 8-point type.
void beschrifte_raender(druckblatt& s, const vertretungsdruck& d)
{
    for (int stunde = 1; stunde <= model::stunden; ++stunde)
        s.text(12, 2, zelle * stunde + 45, std::to_string(d.optionen.stundennummer(stunde)));
    for (int tag = 1; tag <= model::tage; ++tag)
        s.text(12, zelle * tag + 40, 15, model::tage_kurz[static_cast<std::size_t>(tag)]);
    for (int stunde = 1; stunde <= model::stunden; ++stunde) {
        s.text(8, 15, zelle * stunde + 2, d.plan.zeit(stunde).beginn.text());
        s.text(8, 15, zelle * stunde + 77, d.plan.zeit(stunde).ende.text());
    }
}

// Class, subject and room go at offsets 5, 35 and 65 in the top band. "##" and "XX" print as
// words. A teacher code prints at offset 30 with its note below, and an empty cover prints nothing
// there.
void drucke_eintrag(druckblatt& s, const vertretungsdruck& d, int tag, int stunde)
{
    const int x0 = zelle * tag;
    const int y0 = zelle * stunde;
    const vertretungstyp& eintrag = d.vertretung.eintrag(tag, stunde);
    s.text(12, x0 + 5, y0 + 1, eintrag.klasse.text());
    s.text(12, x0 + 35, y0 + 1, eintrag.fach.text());
    s.text(12, x0 + 65, y0 + 1, eintrag.raum.text());

    const std::string_view vertreter = eintrag.vertreter.text();
    if (vertreter == aufgeteilt) {
        s.text(16, x0 + 3, y0 + 35, text_aufgeteilt);
    } else if (vertreter == entfaellt) {
        s.text(16, x0 + 3, y0 + 35, text_entfaellt);
    } else if (!vertreter.empty()) {
        s.text(16, x0 + 30, y0 + 35, vertreter);
        s.text(10, x0 + 2, y0 + 80, vertretungsnotiz(d.plan, d.lehrertabelle, vertreter, tag, stunde));
    }
}

} // namespace

// Gathers every column in which the cover teaches at this slot and appends that column's class
// plus a space, cutting to 20 after each append. For example, classes 5a and 6b give "5a 6b ". If
// vertreter_frei holds, "statt " goes in front, giving "statt 5a 6b " (12 bytes); otherwise the
// cancellation text is appended, and the whole is cut to 20 again.
std::string vertretungsnotiz(const model::plantyp& plan, const model::lehrertabelle_t& lehrertabelle,
                             std::string_view vertreter, int tag, int stunde)
{
    std::string notiz;
    for (int spalte = 1; spalte <= model::spalten; ++spalte)
        if (plan.slot(tag, stunde, spalte).lehrer.text() == vertreter)
            notiz = gekuerzt(notiz + plan.klasse(model::klasse_der_spalte(spalte)).klasse.str() + " ", notizlaenge);
    if (notiz.empty())
        return notiz;
    if (vertreter_frei(plan, lehrertabelle, vertreter, tag, stunde))
        return gekuerzt("statt " + notiz, notizlaenge);
    return gekuerzt(notiz + std::string(text_faellt_aus), notizlaenge);
}

// begin_doc runs before the druckblatt is built on the printer, and end_doc runs after the last
// text, so the page is a single print job. The font is set only after the lines are drawn, and
// each text call then gives its own size.
void drucke_vertretung(ui::Printer& drucker, const vertretungsdruck& d)
{
    drucker.set_orientation(ui::Orientation::portrait);
    drucker.begin_doc();
    druckblatt s(drucker);
    zeichne_linien(s);

    ui::Canvas& c = s.canvas();
    c.font = d.schrift;
    c.font.color = ui::colors::black;
    beschrifte_raender(s, d);
    for (int stunde = 1; stunde <= model::stunden; ++stunde)
        for (int tag = 1; tag <= model::tage; ++tag)
            drucke_eintrag(s, d, tag, stunde);

    // The name appears twice: in the corner cell, and in the footer at y 1050, below the 1000-unit
    // frame, with the date at x 400.
    const std::string lehrer = gekuerzt(std::string(d.fehlender_lehrer), namenslaenge);
    s.text(12, 15, 15, lehrer);
    s.text(12, 15, 1050, "Vertretungsplan: " + lehrer);
    s.text(12, 400, 1050, "Stand: " + rtl::short_date(d.heute));
    // The pen goes back to width 1 so that the printer is left in the state the header promises.
    c.pen.width = 1;
    drucker.end_doc();
}

} // namespace substitution

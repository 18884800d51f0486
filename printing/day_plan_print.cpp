/*
 * Draws one day of the plan across a landscape page. drucke_plan checks the day, then draws the
 * grid, the class and period headers, and each visible class's cell for every period, and finally
 * the day name and the date line. A cell shows one lesson across its whole width or, when
 * model::ist_geteilt says so, its left and right columns in halves. Each lesson gets its underlays
 * first and its texts after, so the text stands on the colour; the text places come from
 * model::textplatz_von.
 */
#include "printing/day_plan_print.h"

#include "model/cell_layout.h"
#include "printing/print_conventions.h"

namespace printing {

using model::bandhoehe;
using model::bildbreite;
using model::bildhoehe;
using model::zellbreite;
using model::zellhoehe;

namespace {

constexpr int gross = 12;
constexpr int klein = 8;

// The part of a lesson cell that one lesson's underlays cover, from the
// cell's left edge: the whole cell, or its left or right half. The room's
// remedial patch covers only the lower right of the room band.
struct zellteil {
    // von and bis stay one unit inside the cell's lines at 0, 25 and 50, so the grid and the split
    // line stay visible over the colour.
    int von;
    int bis;
    // patch_von is the middle of the part: 25 for the whole cell, 12 and 38 for the halves, so the
    // patch covers the right half of that part.
    int patch_von;
};
constexpr zellteil ganze_zelle{1, 49, 25};
constexpr zellteil linke_haelfte{1, 24, 12};
constexpr zellteil rechte_haelfte{26, 49, 38};

void zeichne_gitter(druckblatt& b)
{
    b.stift(1);
    b.rahmen(0, 0, bildbreite, bildhoehe);
    // Pen 2 draws the 20 column lines and the 10 row lines; the bands and the header split that
    // follow go back to pen 1.
    b.stift(2);
    for (int i = 1; i <= 20; ++i)
        b.linie(zellbreite * i, 0, zellbreite * i, bildhoehe);
    for (int j = 1; j <= 10; ++j)
        b.linie(0, zellhoehe * j, bildbreite, zellhoehe * j);

    // The bands leave the left 15 units of the period column to the number.
    b.stift(1);
    for (int j = 1; j <= model::stunden; ++j) {
        b.linie(15, zellhoehe * j + bandhoehe, bildbreite, zellhoehe * j + bandhoehe);
        b.linie(15, zellhoehe * j + 2 * bandhoehe, bildbreite, zellhoehe * j + 2 * bandhoehe);
    }
    // The class header's lower part, from y 50, is split at 25 into class teacher and class room,
    // matching the texts at x + 4 and x + 29.
    for (int i = 1; i <= model::sichtbare_klassen; ++i)
        b.linie(zellbreite * i + 25, 50, zellbreite * i + 25, zellhoehe);
}

void zeichne_koepfe(druckblatt& b, const model::plantyp& plan, const model::optionen_t& optionen)
{
    for (int p = 1; p <= model::stunden; ++p)
        b.text(gross, 2, zellhoehe * p + 26, stundennummer(optionen, p));
    for (int k = 1; k <= model::sichtbare_klassen; ++k) {
        const model::klassentyp& klasse = plan.klasse(k);
        b.text(gross, zellbreite * k + 15, 15, klasse.klasse.text());
        b.text(klein, zellbreite * k + 4, 53, klasse.klassenlehrer.text());
        b.text(klein, zellbreite * k + 29, 53, klasse.klassenraum.text());
    }
    for (int p = 1; p <= model::stunden; ++p) {
        b.text(klein, 15, zellhoehe * p + 2, plan.zeit(p).beginn.text());
        b.text(klein, 15, zellhoehe * p + 52, plan.zeit(p).ende.text());
    }
}

// The underlays of one lesson in its part of the cell at (x, y), each test
// on its own: room "TU", room "SW", subject "FÖ", room "FÖ".
void unterlege(druckblatt& b, const model::optionen_t& optionen, const model::stundentyp& s, const zellteil& teil,
               int x, int y)
{
    // The bands lie at y + 1 to 24 (teacher), 26 to 49 (subject) and 51 to 74 (room), so each
    // colour stays clear of the band lines. The three codes differ, so a room matches at most one
    // room test. The subject test is separate and can add lime to the subject band of the same
    // lesson.
    const std::string_view raum = s.raum.text();
    if (turnhalle_unterlegen(optionen, raum))
        b.unterlage(ui::colors::yellow, x + teil.von, y + 51, x + teil.bis, y + 74);
    if (schwimmhalle_unterlegen(optionen, raum))
        b.unterlage(ui::colors::aqua, x + teil.von, y + 51, x + teil.bis, y + 74);
    if (foerderung_unterlegen(optionen, s.fach.text()))
        b.unterlage(ui::colors::lime, x + teil.von, y + 26, x + teil.bis, y + 49);
    if (foerderung_unterlegen(optionen, raum))
        b.unterlage(ui::colors::lime, x + teil.patch_von, y + 62, x + teil.bis, y + 74);
}

void schreibe_stunde(druckblatt& b, const model::stundentyp& s, int spalte, int stunde, bool geteilt)
{
    for (const model::band band : {model::band::lehrer, model::band::fach, model::band::raum}) {
        const model::textplatz platz = model::textplatz_von(spalte, stunde, band, geteilt);
        b.text(platz.groesse, platz.x, platz.y, model::bandtext(s, band));
    }
}

void zeichne_zelle(druckblatt& b, const model::plantyp& plan, const model::optionen_t& optionen, int tag, int stunde,
                   int k)
{
    const int x = zellbreite * k;
    const int y = zellhoehe * stunde;
    const int links = model::linke_spalte(k);
    const int rechts = model::rechte_spalte(k);
    // Both columns are read before the split test, but the right one is used only in a split cell.
    const model::stundentyp& linke = plan.slot(tag, stunde, links);
    const model::stundentyp& rechte = plan.slot(tag, stunde, rechts);
    if (!model::ist_geteilt(plan, tag, stunde, k)) {
        unterlege(b, optionen, linke, ganze_zelle, x, y);
        schreibe_stunde(b, linke, links, stunde, false);
        return;
    }
    unterlege(b, optionen, linke, linke_haelfte, x, y);
    schreibe_stunde(b, linke, links, stunde, true);
    unterlege(b, optionen, rechte, rechte_haelfte, x, y);
    schreibe_stunde(b, rechte, rechts, stunde, true);
    // The divider at the middle of a split cell runs the full row height, through all three bands.
    b.linie(x + 25, y, x + 25, y + zellhoehe);
}

} // namespace

void drucke_plan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                 const rtl::Clock& uhr, int tag)
{
    // A day outside 1 to model::tage prints nothing and starts no job.
    if (tag < 1 || tag > model::tage)
        return;
    drucke_blatt(drucker, ui::Orientation::landscape, [&](druckblatt& b) {
        zeichne_gitter(b);
        zeichne_koepfe(b, plan, optionen);
        for (int p = 1; p <= model::stunden; ++p)
            for (int k = 1; k <= model::sichtbare_klassen; ++k)
                zeichne_zelle(b, plan, optionen, tag, p, k);
        // The day's short name goes into the top-left header cell, and the date line goes at y
        // 780, below the 10 rows of 75.
        b.text(gross, 5, 15, model::tage_kurz[tag]);
        b.text(gross, 5, 780, stand_zeile(uhr));
    });
}

} // namespace printing

/*
 * Prints the overview of Monday to Friday on an upright page. drucke_uebersicht checks that the
 * block's periods fit the plan, then draws one block per school day and ends with the date line.
 * Each block gets its ruled grid first, then its row numbers and class names, then every cell. A
 * uebersicht_art fixes the rows, row height and first period, so the three drucke_kurzplan
 * variants differ only in the art they pass.
 */
#include "printing/overview_print.h"

#include "printing/print_conventions.h"

#include <string>

namespace printing {

namespace {

constexpr int gross = 12;
constexpr int klein = 8;
constexpr int spaltenbreite = 40;
constexpr int blattbreite = 800;
constexpr int blockabstand = 200;
constexpr int schultage = 5; // Saturday has no block

struct block {
    const uebersicht_art& art;
    int tag;
    int oben; // y0

    // Row 0 is the header, row j's top line is oben + zeilenhoehe j, and unten is the line below
    // the last row. For alle_stunden on Friday: oben 800, unten 800 + 18 x 10 = 980.
    int zeile(int j) const { return oben + art.zeilenhoehe * j; }
    int unten() const { return zeile(art.zeilen + 1); }
};

void zeichne_linien(druckblatt& b, const block& bl)
{
    b.stift(1);
    b.rahmen(0, bl.oben, blattbreite, bl.unten());
    b.stift(2);
    for (int i = 1; i <= 20; ++i)
        b.linie(spaltenbreite * i, bl.oben, spaltenbreite * i, bl.unten());
    for (int j = 1; j <= bl.art.zeilen; ++j)
        b.linie(0, bl.zeile(j), blattbreite, bl.zeile(j));
    // The pen goes back to thin for the split lines that the cells draw later.
    b.stift(1);
}

void zeichne_koepfe(druckblatt& b, const block& bl, const model::plantyp& plan, const model::optionen_t& optionen)
{
    for (int j = 1; j <= bl.art.zeilen; ++j) {
        // With nummern_nach_option the number follows Stunden081; otherwise rows count from 1, so
        // stunden_2_bis_7 labels period 2 as 1.
        const std::string nummer = bl.art.nummern_nach_option ? stundennummer(optionen, j) : std::to_string(j);
        b.text(bl.art.nummerngroesse, 5, bl.zeile(j) + bl.art.versatz, nummer);
    }
    for (int k = 1; k <= model::sichtbare_klassen; ++k)
        b.text(gross, spaltenbreite * k + 10, bl.oben + bl.art.versatz, plan.klasse(k).klasse.text());
}

// Only the left lesson is tested; sports hall and swimming colour the whole
// cell and exclude the remedial underlays.
void unterlege(druckblatt& b, const model::optionen_t& optionen, const model::stundentyp& linke, int x, int y,
               const uebersicht_art& art)
{
    // Every underlay stays one unit inside the cell's grid lines on each side.
    const int unten = y + art.zeilenhoehe - 1;
    const std::string_view raum = linke.raum.text();
    if (turnhalle_unterlegen(optionen, raum)) {
        b.unterlage(ui::colors::yellow, x + 1, y + 1, x + 39, unten);
        return;
    }
    if (schwimmhalle_unterlegen(optionen, raum)) {
        b.unterlage(ui::colors::aqua, x + 1, y + 1, x + 39, unten);
        return;
    }
    if (foerderung_unterlegen(optionen, linke.fach.text()))
        b.unterlage(ui::colors::lime, x + 1, y + 1, x + 39, unten);
    if (foerderung_unterlegen(optionen, raum))
        b.unterlage(ui::colors::lime, x + 21, y + art.patch_oben, x + 39, unten);
}

void zeichne_zelle(druckblatt& b, const block& bl, const model::plantyp& plan, const model::optionen_t& optionen,
                   int j, int k)
{
    const int x = spaltenbreite * k;
    const int y = bl.zeile(j);
    // Maps a row to its period: stunden_2_bis_7 has erste_stunde 2, so row 1 shows period 2 and
    // row 6 shows period 7.
    const int stunde = j + bl.art.erste_stunde - 1;
    const model::stundentyp& linke = plan.linke_stunde(bl.tag, stunde, k);
    const model::stundentyp& rechte = plan.rechte_stunde(bl.tag, stunde, k);
    unterlege(b, optionen, linke, x, y, bl.art);
    const int text_y = y + bl.art.versatz;
    // Whether a cell is split depends only on the right lesson's teacher, not on its other fields.
    if (rechte.lehrer.empty()) {
        b.text(gross, x + 10, text_y, linke.lehrer.text());
        return;
    }
    b.text(klein, x + 1, text_y, linke.lehrer.text());
    b.text(klein, x + 21, text_y, rechte.lehrer.text());
    b.linie(x + 20, y, x + 20, y + bl.art.zeilenhoehe);
}

void zeichne_block(druckblatt& b, const block& bl, const model::plantyp& plan, const model::optionen_t& optionen)
{
    zeichne_linien(b, bl);
    zeichne_koepfe(b, bl, plan, optionen);
    for (int j = 1; j <= bl.art.zeilen; ++j)
        for (int k = 1; k <= model::sichtbare_klassen; ++k)
            zeichne_zelle(b, bl, plan, optionen, j, k);
    b.text(gross, 5, bl.oben + bl.art.versatz, model::tage_kurz[bl.tag]);
}

} // namespace

void drucke_uebersicht(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                       const rtl::Clock& uhr, const uebersicht_art& art)
{
    // Every period of the block must lie within 1 to model::stunden, or nothing prints and no job
    // starts; stunden_2_bis_7 needs 2 + 6 - 1 = 7.
    if (art.zeilen < 1 || art.erste_stunde < 1 || art.erste_stunde + art.zeilen - 1 > model::stunden)
        return;
    drucke_blatt(drucker, ui::Orientation::portrait, [&](druckblatt& b) {
        for (int tag = 1; tag <= schultage; ++tag)
            zeichne_block(b, block{art, tag, blockabstand * (tag - 1)}, plan, optionen);
        b.text(gross, 5, 1050, stand_zeile(uhr));
    });
}

void drucke_kurzplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                     const rtl::Clock& uhr)
{
    drucke_uebersicht(drucker, plan, optionen, uhr, stunden_1_bis_6);
}

void drucke_kurzplan2(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                      const rtl::Clock& uhr)
{
    drucke_uebersicht(drucker, plan, optionen, uhr, alle_stunden);
}

void drucke_kurzplan3(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                      const rtl::Clock& uhr)
{
    drucke_uebersicht(drucker, plan, optionen, uhr, stunden_2_bis_7);
}

} // namespace printing

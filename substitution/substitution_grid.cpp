/*
 * Paints the substitution grid on a canvas and maps mouse positions back to its cells. A header
 * row holds day names and a header column period numbers. Each cell shows the planned class and
 * subject, or, once a cover is entered, his code coloured by vertreter_frei. The font is set
 * before any text, and the selection marks are drawn last so they lie on top.
 */
#include "substitution/substitution_grid.h"

#include "substitution/cover_check.h"

#include <string>

namespace substitution {

namespace {

constexpr int schriftgroesse = 9;
constexpr int gitter_rechts = (model::tage + 1) * feld_breite; // the last vertical line, x = 280

void zeichne_gitter(ui::Canvas& canvas)
{
    canvas.pen = ui::Pen{ui::colors::black, 1};
    canvas.brush = ui::Brush{ui::colors::white, false};
    canvas.rectangle(0, 0, raster_breite, raster_hoehe);
    // The rectangle draws the frame; these loops add one border line per day or period, vertical
    // ones ending at gitter_rechts.
    for (int x = feld_breite; x <= gitter_rechts; x += feld_breite)
        canvas.line(x, 0, x, raster_hoehe);
    for (int y = feld_hoehe; y <= raster_hoehe; y += feld_hoehe)
        canvas.line(0, y, gitter_rechts, y);
}

// An empty text paints nothing, so it is not drawn at all.
void schreibe(ui::Canvas& canvas, int x, int y, std::string_view text)
{
    if (!text.empty())
        canvas.text(x, y, text);
}

void beschrifte_kopf(ui::Canvas& canvas, const model::optionen_t& optionen)
{
    for (int stunde = 1; stunde <= model::stunden; ++stunde)
        schreibe(canvas, 2, feld_hoehe * stunde + 2, std::to_string(optionen.stundennummer(stunde)));
    for (int tag = 1; tag <= model::tage; ++tag)
        schreibe(canvas, feld_breite * tag + 10, 2, model::tage_kurz[static_cast<std::size_t>(tag)]);
}

void zeichne_feld(ui::Canvas& canvas, const raster_daten& daten, int tag, int stunde)
{
    const int x = feld_breite * tag;
    const int y = feld_hoehe * stunde;
    const std::string_view vertreter = daten.vertretung.eintrag(tag, stunde).vertreter.text();
    if (vertreter.empty()) {
        // texte is indexed from 0, while days and periods count from 1.
        const unterrichtstexte& t = daten.texte[tag - 1][stunde - 1];
        schreibe(canvas, x + 2, y + 1, t.klasse);
        schreibe(canvas, x + 20, y + 1, t.fach);
        return;
    }
    const bool frei = vertreter_frei(daten.plan, daten.lehrertabelle, vertreter, tag, stunde);
    // Green for a free cover, red for one that is blocked or has a fixed lesson then. Black is
    // restored so the next cell's texts keep their colour.
    canvas.font.color = frei ? frei_gruen : ui::colors::red;
    schreibe(canvas, x + 10, y + 1, vertreter);
    canvas.font.color = ui::colors::black;
}

} // namespace

void zeichne_vertretungsraster(ui::Canvas& canvas, const raster_daten& daten)
{
    zeichne_gitter(canvas);
    canvas.font = daten.schrift;
    canvas.font.size = schriftgroesse;
    canvas.font.color = ui::colors::black;
    beschrifte_kopf(canvas, daten.optionen);
    for (int stunde = 1; stunde <= model::stunden; ++stunde)
        for (int tag = 1; tag <= model::tage; ++tag)
            zeichne_feld(canvas, daten, tag, stunde);
    // Zero in either coordinate means no cell is selected.
    if (daten.wahl_tag != 0 && daten.wahl_stunde != 0)
        zeichne_wahlmarken(canvas, {daten.wahl_tag, daten.wahl_stunde}, ui::colors::red);
}

void zeichne_wahlmarken(ui::Canvas& canvas, rasterfeld feld, ui::Color farbe)
{
    const int x = feld_breite * feld.tag;
    const int y = feld_hoehe * feld.stunde;
    canvas.pen.color = farbe;
    // Two vertical strokes just inside the cell's left and right edges; the pen goes back to black
    // afterwards.
    canvas.line(x + 1, y + 1, x + 1, y + 19);
    canvas.line(x + 39, y + 1, x + 39, y + 19);
    canvas.pen.color = ui::colors::black;
}

std::optional<rasterfeld> feld_unter_maus(const vertretungstabelle& vertretung, int x, int y)
{
    if (x < 0 || y < 0)
        return std::nullopt;
    // Integer division maps pixels to cells: x from 2*feld_breite up to 3*feld_breite-1 gives day
    // 2. Index 0 is the header row or column and is rejected below.
    const rasterfeld feld{x / feld_breite, y / feld_hoehe};
    if (feld.tag < 1 || feld.tag > model::tage || feld.stunde < 1 || feld.stunde > model::stunden)
        return std::nullopt;
    // Only a cell whose entry holds a lesson can be picked.
    if (!vertretung.eintrag(feld.tag, feld.stunde).ist_stunde())
        return std::nullopt;
    return feld;
}

} // namespace substitution

/*
 * Draws a teacher card's grid of blocked periods and turns clicks on it into flips of those marks.
 * Both functions share one layout: day d covers x from 20·d to 20·d+19, period p covers y from
 * 15·p to 15·p+14, column 0 and row 0 hold the labels, and the card's gesperrt is indexed
 * [day-1][period-1].
 */
#include "cardindex/availability_grid.h"

#include "model/plan_model.h"

#include <string>

namespace cardindex {

namespace {

constexpr ui::Pen duenner_stift{ui::colors::black, 1};
constexpr ui::Pen kreuz_stift{ui::colors::red, 2};

// The font of the hidden label that the grid borrows: Arial, black, 13 pixels.
ui::Font raster_schrift()
{
    ui::Font font;
    font.name = "Arial";
    font.size = 8;
    font.color = ui::colors::black;
    font.bold = false;
    return font;
}

void zeichne_kreuz(ui::Canvas& canvas, int tag, int stunde)
{
    // Example: Tuesday, period 3 gives left 40 and top 45, so the two red strokes run between
    // (41,46) and (59,59), inside that cell.
    const int links = raster_spalte * tag;
    const int oben = raster_zeile * stunde;
    canvas.pen = kreuz_stift;
    canvas.line(links + 1, oben + 1, links + 19, oben + 14);
    canvas.line(links + 1, oben + 14, links + 19, oben + 1);
    // Puts the thin pen back so the drawing that follows the cross continues with it.
    canvas.pen = duenner_stift;
}

} // namespace

void zeichne_verfuegbarkeit(ui::Canvas& canvas, const karteikarte& karte, bool stunden_0_8)
{
    canvas.brush = ui::Brush{ui::colors::white, false};
    canvas.pen = duenner_stift;
    canvas.rectangle(0, 0, raster_breite, raster_hoehe);

    canvas.font = raster_schrift();
    for (int stunde = 1; stunde <= model::stunden; ++stunde)
        canvas.text(2, raster_zeile * stunde, std::to_string(stunden_0_8 ? stunde - 1 : stunde));
    for (int tag = 1; tag <= model::tage; ++tag)
        canvas.text(raster_spalte * tag + 3, 1, model::tage_kurz[static_cast<std::size_t>(tag)]);

    canvas.pen = duenner_stift;
    // The steps 20, 40, ... 140 and 15, 30, ... 150 include the right and bottom edges of the
    // grid.
    for (int x = raster_spalte; x <= raster_breite; x += raster_spalte)
        canvas.line(x, 0, x, raster_hoehe);
    for (int y = raster_zeile; y <= raster_hoehe; y += raster_zeile)
        canvas.line(0, y, raster_breite, y);

    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde)
            if (karte.gesperrt[tag - 1][stunde - 1] == 1)
                zeichne_kreuz(canvas, tag, stunde);
}

bool schalte_verfuegbarkeit(karteikarte& karte, int x, int y)
{
    if (x < 0 || y < 0)
        return false;
    // Example: a click at (45, 31) gives day 2, period 2, and flips gesperrt[1][1].
    const int tag = x / raster_spalte;
    const int stunde = y / raster_zeile;
    if (tag < 1 || tag > model::tage || stunde < 1 || stunde > model::stunden)
        return false;
    std::uint8_t& gesperrt = karte.gesperrt[tag - 1][stunde - 1];
    gesperrt = gesperrt == 1 ? 0 : 1;
    return true;
}

} // namespace cardindex

/*
 * Carries out druckblatt's drawing calls by converting each logical coordinate through druck_x and
 * druck_y and handing it to the printer's canvas. Pen, brush and font live on that canvas, so each
 * call sees what earlier calls set.
 */
#include "model/print_page.h"

#include "model/print_coordinates.h"

namespace model {

int druckblatt::x(int v) const { return druck_x(drucker_, v); }

int druckblatt::y(int v) const { return druck_y(drucker_, v); }

void druckblatt::stift(int breite) { canvas().pen = ui::Pen{ui::colors::black, breite}; }

void druckblatt::linie(int x1, int y1, int x2, int y2) { canvas().line(x(x1), y(y1), x(x2), y(y2)); }

void druckblatt::rechteck(int x1, int y1, int x2, int y2) { canvas().rectangle(x(x1), y(y1), x(x2), y(y2)); }

void druckblatt::rahmen(int x1, int y1, int x2, int y2)
{
    // Clearing the brush first makes the rectangle an outline only, and the brush stays clear
    // afterwards.
    canvas().brush.clear = true;
    rechteck(x1, y1, x2, y2);
}

void druckblatt::text(int x_links, int y_oben, std::string_view ansi_text)
{
    canvas().text(x(x_links), y(y_oben), ansi_text);
}

void druckblatt::text(int punkte, int x_links, int y_oben, std::string_view ansi_text)
{
    canvas().font.size = punkte;
    // The size is set before the test, so it holds for later texts even when this text is empty
    // and nothing is drawn.
    if (!ansi_text.empty())
        text(x_links, y_oben, ansi_text);
}

void druckblatt::unterlage(ui::Color farbe, int x1, int y1, int x2, int y2)
{
    ui::Canvas& c = canvas();
    // Only the pen is restored; the brush is left clear rather than restored, so a later rechteck
    // fills nothing until a brush is set again.
    const ui::Pen stift_vorher = c.pen;
    c.brush = ui::Brush{farbe, false};
    // An outline in the fill's own colour and one pixel wide lies on the
    // fill's border pixels: the rectangle is a plain fill.
    c.pen = ui::Pen{farbe, 1};
    rechteck(x1, y1, x2, y2);
    c.pen = stift_vorher;
    c.brush.clear = true;
}

} // namespace model

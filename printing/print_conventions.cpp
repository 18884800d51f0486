#include "printing/print_conventions.h"

#include "editor/day_grid.h"
#include "editor/print_coordinates.h"
#include "rtl/ansi.h"

namespace printing {

bool feld_ist(std::string_view feld, std::string_view kennung) { return rtl::ansi_upper(feld) == kennung; }

bool turnhalle_unterlegen(const editor::optionen_t& optionen, std::string_view raum)
{
    return optionen.Sporthalle1 && feld_ist(raum, turnhalle);
}

bool schwimmhalle_unterlegen(const editor::optionen_t& optionen, std::string_view raum)
{
    return optionen.Schwimmen1 && feld_ist(raum, schwimmhalle);
}

bool foerderung_unterlegen(const editor::optionen_t& optionen, std::string_view fach_oder_raum)
{
    return optionen.Foerder1 && feld_ist(fach_oder_raum, foerderung);
}

std::string stand_zeile(const rtl::Clock& uhr) { return "Stand: " + rtl::short_date(uhr()); }

std::string stundennummer(const editor::optionen_t& optionen, int stunde)
{
    return std::to_string(optionen.stundennummer(stunde));
}

ui::Font grundschrift(int punkte)
{
    ui::Font font = editor::grundschrift();
    font.size = punkte;
    return font;
}

int druckblatt::x(int v) const { return editor::druck_x(drucker_, v); }

int druckblatt::y(int v) const { return editor::druck_y(drucker_, v); }

void druckblatt::stift(int breite) { canvas().pen = ui::Pen{ui::colors::black, breite}; }

void druckblatt::rahmen(int x1, int y1, int x2, int y2)
{
    canvas().brush.clear = true;
    canvas().rectangle(x(x1), y(y1), x(x2), y(y2));
}

void druckblatt::linie(int x1, int y1, int x2, int y2) { canvas().line(x(x1), y(y1), x(x2), y(y2)); }

void druckblatt::text(int punkte, int x_links, int y_oben, std::string_view ansi_text)
{
    ui::Canvas& c = canvas();
    c.font.size = punkte;
    if (!ansi_text.empty())
        c.text(x(x_links), y(y_oben), ansi_text);
}

void druckblatt::unterlage(ui::Color farbe, int x1, int y1, int x2, int y2)
{
    ui::Canvas& c = canvas();
    const ui::Pen stift_vorher = c.pen;
    c.brush = ui::Brush{farbe, false};
    // An outline in the fill's own colour and one pixel wide lies on the
    // fill's border pixels: the rectangle is a plain fill.
    c.pen = ui::Pen{farbe, 1};
    c.rectangle(x(x1), y(y1), x(x2), y(y2));
    c.pen = stift_vorher;
    c.brush.clear = true;
}

void drucke_blatt(ui::Printer& drucker, ui::Orientation ausrichtung, const std::function<void(druckblatt&)>& seite)
{
    drucker.set_orientation(ausrichtung);
    drucker.begin_doc();
    ui::Canvas& c = drucker.canvas();
    c.font = editor::grundschrift();
    c.pen = ui::Pen{ui::colors::black, 1};
    c.brush.clear = true;
    druckblatt blatt(drucker);
    seite(blatt);
    c.pen.width = 1;
    c.brush.clear = true;
    drucker.end_doc();
}

} // namespace printing

/*
 * Implements the helpers every print shares. drucke_blatt is the frame each layout draws through:
 * it sets up the canvas, hands the page to the layout, then restores the canvas and ends the job.
 * The underlay tests compare codes after upper-casing the field.
 */
#include "printing/print_conventions.h"

#include "model/cell_layout.h"
#include "rtl/ansi.h"

namespace printing {

// Only the field is upper-cased and the code is compared as given, so every code must already be
// upper-case.
bool feld_ist(std::string_view feld, std::string_view kennung) { return rtl::ansi_upper(feld) == kennung; }

bool turnhalle_unterlegen(const model::optionen_t& optionen, std::string_view raum)
{
    return optionen.Sporthalle1 && feld_ist(raum, turnhalle);
}

bool schwimmhalle_unterlegen(const model::optionen_t& optionen, std::string_view raum)
{
    return optionen.Schwimmen1 && feld_ist(raum, schwimmhalle);
}

bool foerderung_unterlegen(const model::optionen_t& optionen, std::string_view fach_oder_raum)
{
    return optionen.Foerder1 && feld_ist(fach_oder_raum, foerderung);
}

std::string stand_zeile(const rtl::Clock& uhr) { return "Stand: " + rtl::short_date(uhr()); }

std::string stundennummer(const model::optionen_t& optionen, int stunde)
{
    return std::to_string(optionen.stundennummer(stunde));
}

ui::Font grundschrift(int punkte)
{
    ui::Font font = model::grundschrift();
    font.size = punkte;
    return font;
}

void drucke_blatt(ui::Printer& drucker, ui::Orientation ausrichtung, const std::function<void(druckblatt&)>& seite)
{
    drucker.set_orientation(ausrichtung);
    drucker.begin_doc();
    ui::Canvas& c = drucker.canvas();
    // The defaults are set on the canvas of the job just begun, before the layout draws anything.
    c.font = model::grundschrift();
    c.pen = ui::Pen{ui::colors::black, 1};
    c.brush.clear = true;
    druckblatt blatt(drucker);
    seite(blatt);
    // Pen width and brush are reset after the layout, whatever it left, so the next print finds
    // them in the same state.
    c.pen.width = 1;
    c.brush.clear = true;
    drucker.end_doc();
}

} // namespace printing

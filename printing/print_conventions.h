#pragma once

#include "model/options.h"
#include "model/print_page.h"
#include "rtl/date.h"
#include "ui/printer.h"

#include <functional>
#include <string>
#include <string_view>

// What every plan print has in common (the day plan, the overviews, the
// class, teacher and room plans, the absent teacher's week): one page per job
// in logical page units, the base font, black pens that end at width 1, the
// coloured underlays of sports hall, swimming and remedial lessons, the date
// line and the period numbers. A layout is a free function that draws its
// page through drucke_blatt and druckblatt.
namespace printing {

// The codes the underlays look for (Windows-1252: "FÖ" is "F\xD6").
inline constexpr std::string_view turnhalle = "TU";
inline constexpr std::string_view schwimmhalle = "SW";
inline constexpr std::string_view foerderung = "F\xD6";

// The field upper-cased by the system's rules equals the code exactly; blanks
// are not trimmed, so "tu" matches "TU" and "TU " does not.
bool feld_ist(std::string_view feld, std::string_view kennung);

// The three underlay tests, each only while its option item is ticked:
// room "TU" with Sporthalle1 (yellow), room "SW" with Schwimmen1 (aqua),
// subject or room "FÖ" with Foerder1 (lime).
bool turnhalle_unterlegen(const model::optionen_t& optionen, std::string_view raum);
bool schwimmhalle_unterlegen(const model::optionen_t& optionen, std::string_view raum);
bool foerderung_unterlegen(const model::optionen_t& optionen, std::string_view fach_oder_raum);

// "Stand: " and today's date in the short date format ("Stand: 14.12.2026").
std::string stand_zeile(const rtl::Clock& uhr);

// The number printed for period p: p, or p - 1 while Stunden081 is ticked.
std::string stundennummer(const model::optionen_t& optionen, int stunde);

// The base font of every print (the main window's hidden label: Arial,
// black, regular) at a size in points on the paper.
ui::Font grundschrift(int punkte);

// The page of the running job in logical units, shared with every other print.
using model::druckblatt;

// One print job of one page: sets the orientation (the printer error comes
// from here when there is no printer), begins the job, starts with the base
// font, a black pen of width 1 and a brush without filling, lets the layout
// draw, and ends the job with the pen at width 1 and the brush without
// filling, as the printer's canvas keeps them for the next print.
void drucke_blatt(ui::Printer& drucker, ui::Orientation ausrichtung, const std::function<void(druckblatt&)>& seite);

} // namespace printing

#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "ui/printer.h"

namespace printing {

// The overviews: the teachers of Monday to Friday on one upright page, one
// block per day at y = 200 (day - 1), each a grid of periods by classes 1 to
// 19 in columns of 40 with the class names in its header row. A cell shows
// the left lesson's teacher, or both teachers side by side when the right
// lesson has one; the left lesson's room and subject give the underlays.
struct uebersicht_art {
    int zeilen;                // periods per block, N
    int zeilenhoehe;           // r, the header row included
    int erste_stunde;          // the period of row 1
    bool nummern_nach_option;  // row j numbered j - 1 while Stunden081 is ticked
    int nummerngroesse;        // points of the row numbers
    int versatz;               // texts stand this far below a row's top line
    int patch_oben;            // top of the room "FÖ" patch below a row's top line
};

// "Übersichtsplan": all nine periods.
inline constexpr uebersicht_art alle_stunden{9, 18, 1, true, 11, 2, 12};
// "Übersichtsplan (1-6)" with periods numbered 1 to 9: periods 1 to 6.
inline constexpr uebersicht_art stunden_1_bis_6{6, 25, 1, false, 12, 5, 15};
// "Übersichtsplan (1-6)" with periods numbered 0 to 8: periods 2 to 7, numbered 1 to 6.
inline constexpr uebersicht_art stunden_2_bis_7{6, 25, 2, false, 12, 5, 15};

// One page as one job.
void drucke_uebersicht(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                       const rtl::Clock& uhr, const uebersicht_art& art);

void drucke_kurzplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                     const rtl::Clock& uhr);  // stunden_1_bis_6
void drucke_kurzplan2(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                      const rtl::Clock& uhr); // alle_stunden
void drucke_kurzplan3(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                      const rtl::Clock& uhr); // stunden_2_bis_7

} // namespace printing

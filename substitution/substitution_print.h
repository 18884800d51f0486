#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "substitution/substitution_table.h"
#include "ui/canvas.h"
#include "ui/printer.h"

#include <string>
#include <string_view>

namespace substitution {

struct vertretungsdruck {
    const vertretungstabelle& vertretung;
    std::string_view fehlender_lehrer;
    const model::plantyp& plan;
    const model::lehrertabelle_t& lehrertabelle;
    const model::optionen_t& optionen;
    ui::Font schrift; // the window's print font; each text sets its size
    rtl::Date heute;
};

// The substitution plan on one upright page, as one print job; the pen is at
// width 1 afterwards. Without a printer the printer's error is raised before
// anything is printed.
void drucke_vertretung(ui::Printer& drucker, const vertretungsdruck& daten);

// The note printed under a teacher code as cover in period (tag, stunde):
// the classes he teaches there, after "statt " when he is free, before
// "fällt aus" when he is not; empty when he teaches nothing there. Windows-1252.
std::string vertretungsnotiz(const model::plantyp& plan, const model::lehrertabelle_t& lehrertabelle,
                             std::string_view vertreter, int tag, int stunde);

} // namespace substitution

#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "ui/printer.h"

#include <string>
#include <string_view>

namespace printing {

// The lessons in one room in one period, merged over the 40 columns: a
// second, different value turns a text into its first two characters and "&".
struct raumstunde {
    std::string lehrer;
    std::string fach;
    std::string klasse;
};

raumstunde raum_in_stunde(const model::plantyp& plan, std::string_view raum, int tag, int stunde);

// "Raumplan": the week of one room on one upright page as one job.
void drucke_raumplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                     const rtl::Clock& uhr, std::string_view raum);

} // namespace printing

#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "ui/printer.h"

#include <cstdint>

namespace printing {

inline constexpr int gedruckte_plaetze = 15; // tally slots the count boxes show

// "Klassenplan": the week of class 1 to 20 on one upright page as one job.
void drucke_klassenplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                        const rtl::Clock& uhr, int klasse);

} // namespace printing

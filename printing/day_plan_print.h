#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "ui/printer.h"

namespace printing {

// "Gesamtplan": the lessons of one day (1 to 6) of classes 1 to 19 on one
// landscape page, in the geometry of the day grid (20 columns of 50 by 10
// rows of 75 logical units), with class and period headers, the underlays of
// sports hall, swimming and remedial lessons, and the date line. One job; a
// day outside 1 to 6 prints nothing.
void drucke_plan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                 const rtl::Clock& uhr, int tag);

} // namespace printing

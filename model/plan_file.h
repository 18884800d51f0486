#pragma once

#include "model/plan_model.h"

#include <string>

namespace model {

// Reads the first 37,340 bytes of a plan file into the plan; on any failure
// the plan is untouched and InOutError is raised.
void lade_plan(plantyp& plan, const std::string& name);

// Writes the plan as one record, replacing the file only once it is complete.
void speichere_plan(const plantyp& plan, const std::string& name);

} // namespace model

#pragma once

#include "model/plan_model.h"

#include <string>
#include <vector>

namespace substitution {

// The items of the teacher choice: every teacher code of the timetable once,
// sorted without regard to case. Codes that differ only in case are two
// items; of those the upper-case byte order comes first.
std::vector<std::string> lehrer_zur_wahl(const model::plantyp& plan);

} // namespace substitution

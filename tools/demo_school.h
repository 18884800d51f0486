#pragma once

#include <string>

namespace demo {

// The plan file of the demo school, beside its card file and name lists.
inline constexpr const char* plan_dateiname = "demoschule.vlm";

// Writes a small school of eight classes into the folder (ending in "/"):
// "adresslehrdat.int" with its teachers and staff, "faecherkrz.int",
// "raumkrz.int" and a full week from Monday to Friday in the plan file, all
// through the program's own writers. Fixed content, the same on every run.
void schreibe_demo_schule(const std::string& ordner);

} // namespace demo

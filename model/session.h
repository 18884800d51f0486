#pragma once

#include "model/options.h"
#include "model/plan_model.h"

#include <string>

namespace model {

// The data that the whole run shares: created once by the program block and
// handed by reference to every window that reads or changes it.
struct Sitzung {
    plantyp plan{};                     // every byte 0 at start
    lehrertabelle_t lehrertabelle{};    // every byte 0 at start
    optionen_t optionen;
    std::string programm_pfad;          // working directory + "/"

    std::string datei_im_programmpfad(const std::string& name) const { return programm_pfad + name; }
};

} // namespace model

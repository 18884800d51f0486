#pragma once

#include "cardindex/card_store.h"

#include <string>

namespace cardindex {

// Loads the cards when the card index window is created: the card file if it
// exists, else the older teacher file, else the older address file; with none
// of them the store stays empty. A file that exists but cannot be read raises
// rtl::InOutError. programm_pfad ends in "/". Returns how many records a full
// store did not take; card 1 is not made current.
int lade_kartei_beim_start(lehrertyp& kartei, const std::string& programm_pfad);

} // namespace cardindex

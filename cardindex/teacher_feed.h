#pragma once

#include "cardindex/card_store.h"
#include "model/plan_model.h"

#include <string>
#include <string_view>

namespace cardindex {

// Copies the first 40 cards in card order into the teacher table and empties
// the entries beyond the last card; card 1 is current afterwards.
void alle_lehrer(lehrertyp& kartei, model::lehrertabelle_t& tabelle);

// The surname of the first card with this timetable code, the part before a
// separating comma; "[code]" when that leaves nothing. Card 1 is current afterwards.
std::string lehrername(lehrertyp& kartei, std::string_view code);

// The statistics code of the first card with this timetable code, or the
// empty text. Card 1 is current afterwards.
std::string statistikkuerzel(lehrertyp& kartei, std::string_view code);

} // namespace cardindex

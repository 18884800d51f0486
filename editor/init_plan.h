#pragma once

#include "editor/model_vocabulary.h"
#include "model/card_index_link.h"
#include "model/session.h"

namespace editor {

inline constexpr const char* kartei_dateiname = "adresslehrdat.int";
inline constexpr const char* lehrdat_dateiname = "lehrdat.int";

// Empties the plan and the teacher table for "Neu", makes sure a card file
// exists (converting the old teacher file), reloads the cards and refills the
// teacher table. Left-over bytes behind the emptied texts stay.
void init_plan(Sitzung& sitzung, kartei_anbindung& kartei);

// Neither the card file nor the old teacher file exists in the program
// folder: a school whose cards are still only those in the store (none, or
// those taken from "lehrer.int" at start-up).
bool ohne_lehrerdatei(const Sitzung& sitzung);

// Steps 1 to 4 alone: the plan and the teacher table emptied.
void leere_plan(plantyp& plan, lehrertabelle_t& lehrertabelle);

} // namespace editor

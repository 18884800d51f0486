#pragma once

#include "editor/model_vocabulary.h"
#include "model/options.h"
#include "model/plan_model.h"

#include <cstdint>
#include <string>

namespace editor {

// The field of the selected lesson cell that lesson edit 1 to 6 writes:
// teacher, subject, room of the left lesson, then of the right one.
ShortString<4>& stundenfeld(plantyp& plan, int tag, int stunde, int klasse, int edit_nummer);

// One period further down the day: after period 9 to period 1 of the next
// class; period 9 of the last visible class stays.
void naechste_stunde(std::uint16_t& stunde, std::uint16_t& klasse);

// The scroll position that brings a cell starting at anfang into view with
// one cell before it, or the position as it was when the cell is in view.
int scroll_position(int position, int sichtbar, int anfang, int zellgroesse);

// Status bar texts: "3. Stunde" (2 with the periods numbered from 0), "Klasse: 5a".
std::string stundentext(const optionen_t& optionen, int stunde);
std::string klassentext(const plantyp& plan, int klasse);

} // namespace editor

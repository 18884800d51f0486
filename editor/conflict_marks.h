#pragma once

#include "editor/model_vocabulary.h"
#include "model/options.h"
#include "model/plan_model.h"
#include "ui/canvas.h"

#include <array>

namespace editor {

// One value per plan column of a period row; index i - 1 holds column i.
template <class T>
using spaltenwerte = std::array<T, spalten>;

// Text colours of the teachers of one period row: red for a teacher placed
// twice in the row (all 40 columns, class 20 included) or blocked in the
// period by any teacher table entry with the code, purple for a code that no
// entry holds, black otherwise. Codes compare exactly, case included; an
// empty code is never a conflict.
spaltenwerte<ui::Color> lehrer_farben(const plantyp& plan, const lehrertabelle_t& tabelle, int tag, int stunde);

// Text colours of the rooms of one period row: red for a room used twice,
// black otherwise. Rooms are not looked up anywhere.
spaltenwerte<ui::Color> raum_farben(const plantyp& plan, int tag, int stunde);

// Background of the redrawn texts: yellow for both columns of klasse while it
// is being marked as selected, white for every other column.
spaltenwerte<ui::Color> hintergrund_farben(int klasse, bool markiert);

// Redraw the teacher (check_1) or room (check_2) texts of all 40 columns of
// one period row in their conflict colours, while the option is ticked.
// Class 20 is drawn right of the image, where nothing shows.
void check_1(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt, int tag,
             int stunde, int klasse, bool markiert);
void check_2(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt, int tag,
             int stunde, int klasse, bool markiert);

} // namespace editor

#pragma once

#include "editor/day_grid.h"
#include "editor/model_vocabulary.h"
#include "model/options.h"
#include "model/plan_model.h"
#include "ui/canvas.h"

#include <string_view>

namespace editor {

// What stands in one period of the week of a teacher or room code (feld is
// band::lehrer or band::raum): the name of the class of the first column
// whose field equals the code exactly, "##" once a second column holds it.
// A first match in a class without a name leaves the text empty, so that a
// second match shows its own class. The text points into the plan or at "##".
std::string_view wochentext(const plantyp& plan, band feld, std::string_view code, int tag, int stunde);

// The first entry of the table (1 to 40) with the code, or nullptr.
const lehrereintrag* erster_eintrag(const lehrertabelle_t& tabelle, std::string_view kuerzel);

// The week of one teacher (Image2, Image3): the class of every period and a
// red cross over each period in which the first table entry with the code is
// not available.
void zeichne_lehrerwoche(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt,
                         std::string_view kuerzel);

// The week of one room (Image4, Image5), without crosses.
void zeichne_raumwoche(ui::Canvas& c, const plantyp& plan, const optionen_t& opt, std::string_view raum);

// The week of class k (1 to 20) on Image7: teacher and subject of a period
// with one lesson, the two teachers side by side when the right-hand column
// has a teacher.
void zeichne_klassenwoche(ui::Canvas& c, const plantyp& plan, const optionen_t& opt, int klasse);

} // namespace editor

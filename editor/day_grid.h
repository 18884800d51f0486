#pragma once

#include "editor/model_vocabulary.h"
#include "model/cell_layout.h"
#include "model/options.h"
#include "model/plan_model.h"
#include "ui/canvas.h"

namespace editor {

// The empty grid with the class and period headers (no lessons, corner empty).
void zeichne_raster(ui::Canvas& c, const plantyp& plan, const optionen_t& opt);

// Every lesson of one day into the empty grid, with the conflict marks of each
// period row and the day in the corner. Dispensable lessons get no square here.
void zeichne_tag(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt, int tag);

// Redraws one cell (stunde 0..9, klasse 0..19), yellow when markiert. A lesson
// cell also shows its dispensable squares and re-runs the conflict marks of
// its period row; the side views are the caller's.
void zeichne_feld(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt, int tag,
                  int stunde, int klasse, bool markiert);

} // namespace editor

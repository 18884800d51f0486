#pragma once

#include "editor/model_vocabulary.h"
#include "model/class_tally.h"
#include "ui/canvas.h"

namespace editor {

// One tally on Image8 or Image9: two display columns of ten slots each.
void zeichne_strichliste(ui::Canvas& c, const strichliste& liste);

} // namespace editor

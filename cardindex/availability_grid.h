#pragma once

#include "cardindex/karteikarte.h"
#include "ui/canvas.h"

namespace cardindex {

// The small grid of a teacher's blocked periods on the card window: 140 x 150
// pixels, one column of 20 pixels per day (Mo to Sa) and one row of 15 pixels
// per period behind a label column and a label row.
inline constexpr int raster_breite = 140;
inline constexpr int raster_hoehe = 150;
inline constexpr int raster_spalte = 20;
inline constexpr int raster_zeile = 15;

// Draws the whole grid for the card; stunden_0_8 numbers the periods 0 to 8.
// Leaves the pen at width 1, black.
void zeichne_verfuegbarkeit(ui::Canvas& canvas, const karteikarte& karte, bool stunden_0_8);

// A click at (x, y) of the grid: flips the blocked mark of the cell under it
// (1 becomes 0, any other value 1). Clicks on the label column or row, or
// outside the six days and nine periods, change nothing. True when it flipped.
bool schalte_verfuegbarkeit(karteikarte& karte, int x, int y);

} // namespace cardindex

#include "model/print_coordinates.h"

#include <cmath>

namespace model {

namespace {

int auf_geraet(int v, int pixel, int einheiten)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(v) * pixel / einheiten));
}

bool hochkant(const ui::Printer& drucker) { return drucker.orientation() == ui::Orientation::portrait; }

} // namespace

int druck_x(const ui::Printer& drucker, int v) { return auf_geraet(v, drucker.page_width(), hochkant(drucker) ? 800 : 1100); }

int druck_y(const ui::Printer& drucker, int v) { return auf_geraet(v, drucker.page_height(), hochkant(drucker) ? 1100 : 800); }

} // namespace model

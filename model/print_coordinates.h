#pragma once

#include "ui/printer.h"

namespace model {

// Logical page units to printer pixels: the page is 800 x 1100 units upright
// and 1100 x 800 across, stretched onto the printable area. The orientation is
// read at every call; halves round to the even neighbour.
int druck_x(const ui::Printer& drucker, int v);
int druck_y(const ui::Printer& drucker, int v);

} // namespace model

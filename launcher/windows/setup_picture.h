#pragma once

#include <QPixmap>

namespace setupm1 {

// The launcher's picture: an installation disc in front of its box.
QPixmap setup_bild();

} // namespace setupm1

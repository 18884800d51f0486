#pragma once

#include <QFont>

namespace ui::qt {

// A window font by its character height in pixels, as the windows were laid
// out. Where a face is missing ("MS Sans Serif" on most systems), Arial's
// metrics (Liberation Sans) keep the texts within the room they have.
QFont pixel_font(const char* family, int pixels, bool bold = false);

// The windows' own font: MS Sans Serif, 13 pixels high.
inline QFont form_font(bool bold = false) { return pixel_font("MS Sans Serif", 13, bold); }

} // namespace ui::qt

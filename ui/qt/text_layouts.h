#pragma once

#include "ui/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <string>
#include <string_view>
#include <unordered_map>

class QPaintDevice;

namespace ui::qt {

// Texts laid out once per font and characters: shaping a text costs several
// microseconds, and the screen pictures draw the same short codes and numbers
// hundreds of times on every keystroke. Whoever outlives the canvases (a
// picture's state) keeps it; it is emptied when it grows past a bound.
class TextLayouts {
public:
    struct Laid {
        QList<QGlyphRun> runs; // positioned for a top left corner at (0, 0)
        int advance;
    };
    const Laid& laid(const Font& font, const QFont& qfont, const QFontMetrics& metrics, QPaintDevice* device,
                     std::string_view ansi_text);

private:
    static constexpr std::size_t most = 4096;
    std::unordered_map<std::string, Laid> laid_;
};

} // namespace ui::qt

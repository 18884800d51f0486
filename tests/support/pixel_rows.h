#pragma once

// Reading pictures back in the tests of the canvases: a pixel as a colour of
// the canvas, and rows of pixels as characters that a test can compare at a glance.

#include "ui/canvas.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::test {

inline ui::Color colour_at(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// '.' white, 'k' black, 'r' red, 'y' yellow, '?' any other colour.
inline char pixel_letter(ui::Color c)
{
    namespace colors = ui::colors;
    return c == colors::white ? '.' : c == colors::black ? 'k' : c == colors::red ? 'r' : c == colors::yellow ? 'y' : '?';
}

// The pixels x1..x2 of row y.
inline std::string pixel_row(const QImage& image, int y, int x1, int x2)
{
    std::string result;
    for (int x = x1; x <= x2; ++x)
        result += pixel_letter(colour_at(image, x, y));
    return result;
}

// The pixels y1..y2 of column x.
inline std::string pixel_column(const QImage& image, int x, int y1, int y2)
{
    std::string result;
    for (int y = y1; y <= y2; ++y)
        result += pixel_letter(colour_at(image, x, y));
    return result;
}

// The rows y1..y2 of the pixels x1..x2.
inline std::vector<std::string> pixel_rows(const QImage& image, int x1, int y1, int x2, int y2)
{
    std::vector<std::string> result;
    for (int y = y1; y <= y2; ++y)
        result.push_back(pixel_row(image, y, x1, x2));
    return result;
}

// How many pixels of the picture have the colour.
inline int count_pixels(const QImage& image, ui::Color colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += colour_at(image, x, y) == colour ? 1 : 0;
    return n;
}

} // namespace velmora::test

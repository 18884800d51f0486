#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

struct Color {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color lime{0, 255, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color purple{128, 0, 128};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color aqua{0, 255, 255};
inline constexpr Color silver{192, 192, 192};
inline constexpr Color gray{128, 128, 128};
} // namespace colors

struct Pen {
    Color color = colors::black;
    int width = 1;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Color color = colors::white;
    bool clear = false; // no fill at all (texts without a box, hollow rectangles)
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string name = "Arial";
    int size = 8; // points; screen images are 96 dots per inch
    Color color = colors::black;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// A drawing surface that keeps its state: pen, brush and font are set by the
// drawing code and stay until it sets them again, so a routine draws with
// what the one before it left.
//  - rectangle(x1, y1, x2, y2) fills with the brush and outlines with the pen,
//    covering x1..x2-1 and y1..y2-1;
//  - line(x1, y1, x2, y2) leaves out its end point;
//  - text(x, y, t) places t by its top left corner; on screen its box (advance
//    width by font height) is filled with the brush colour first.
// Texts are Windows-1252 bytes.
class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void text(int x, int y, std::string_view ansi_text) = 0;
    virtual int text_width(std::string_view ansi_text) = 0;
    virtual int text_height(std::string_view ansi_text) = 0;
};

// Pixel height of a font of the given points on a 96-dpi screen, rounded to
// the nearest pixel (points * dpi / 72, halves away from zero), so that the
// texts keep the heights the layouts are measured for.
int points_to_pixels(int points, int dots_per_inch = 96);

} // namespace ui

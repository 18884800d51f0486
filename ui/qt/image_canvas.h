#pragma once

#include "ui/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <optional>
#include <vector>

class QImage;

namespace ui::qt {

// A canvas on a QImage (screen pictures: 96 dpi, texts opaque) for as long
// as it lives. The pen, brush and font start from state and are written back
// to it at the end, so a picture keeps its canvas state between drawings.
class ImageCanvas : public Canvas {
public:
    struct State {
        Pen pen;
        Brush brush;
        Font font;
    };

    ImageCanvas(QImage& image, State& state);
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    void rectangle(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, std::string_view ansi_text) override;
    int text_width(std::string_view ansi_text) override;
    int text_height(std::string_view ansi_text) override;

private:
    const QFontMetrics& metrics();
    void use_pen();

    QPainter painter_;
    State& state_;
    Font metrics_font_;
    std::optional<QFontMetrics> metrics_;
    QFont qfont_;
};

// The Qt font of a canvas font: pixel size from points at 96 dpi.
QFont qt_font(const Font& font);
QColor qt_color(Color color);

// The pixels of a one-pixel line from (x1, y1) to (x2, y2) without the end
// point (Bresenham), in drawing order.
std::vector<QPoint> line_pixels(int x1, int y1, int x2, int y2);

} // namespace ui::qt

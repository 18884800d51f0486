#pragma once

#include "ui/qt/painter_canvas.h"

#include <QFont>
#include <vector>

class QImage;

namespace ui::qt {

// A canvas on a QImage (screen pictures: 96 dpi, texts opaque) for as long
// as it lives. The pen, brush and font start from state and are written back
// to it at the end, so a picture keeps its canvas state between drawings.
class ImageCanvas : public PainterCanvas {
public:
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        TextLayouts layouts;
    };

    ImageCanvas(QImage& image, State& state);
    ~ImageCanvas() override;

    void line(int x1, int y1, int x2, int y2) override;

protected:
    QFont device_font(const Font& canvas_font) const override;
    void outline(int x1, int y1, int x2, int y2) override;

private:
    void use_pen();

    State& state_;
};

// The Qt font of a canvas font: pixel size from points at 96 dpi.
QFont qt_font(const Font& font);

// The pixels of a one-pixel line from (x1, y1) to (x2, y2) without the end
// point (Bresenham), in drawing order.
std::vector<QPoint> line_pixels(int x1, int y1, int x2, int y2);

} // namespace ui::qt

#include "ui/qt/image_canvas.h"

#include <QImage>
#include <cstdlib>
#include <vector>

namespace ui::qt {

std::vector<QPoint> line_pixels(int x1, int y1, int x2, int y2)
{
    std::vector<QPoint> pixels;
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int step_x = x1 < x2 ? 1 : -1;
    const int step_y = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    pixels.reserve(static_cast<std::size_t>(std::max(dx, -dy)));
    while (x != x2 || y != y2) {
        pixels.emplace_back(x, y);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            y += step_y;
        }
    }
    return pixels;
}

QFont qt_font(const Font& font)
{
    QFont result(QString::fromStdString(font.name));
    result.setPixelSize(std::max(1, points_to_pixels(font.size)));
    result.setBold(font.bold);
    result.setStyleStrategy(QFont::PreferDefault);
    return result;
}

ImageCanvas::ImageCanvas(QImage& image, State& state)
    : PainterCanvas(image, TextBox::brush, &state.layouts), state_(state)
{
    pen = state.pen;
    brush = state.brush;
    font = state.font;
    begin();
    painter().setRenderHint(QPainter::Antialiasing, false);
}

ImageCanvas::~ImageCanvas()
{
    end();
    state_.pen = pen;
    state_.brush = brush;
    state_.font = font;
}

QFont ImageCanvas::device_font(const Font& canvas_font) const { return qt_font(canvas_font); }

void ImageCanvas::use_pen()
{
    QPen qpen(qt_color(pen.color));
    qpen.setWidth(pen.width <= 1 ? 0 : pen.width); // 0: the cosmetic one-pixel pen
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter().setPen(qpen);
}

void ImageCanvas::outline(int x1, int y1, int x2, int y2)
{
    use_pen();
    painter().setBrush(Qt::NoBrush);
    const int inset = pen.width > 1 ? pen.width / 2 : 0;
    painter().drawRect(QRect(x1 + inset, y1 + inset, x2 - x1 - 1 - 2 * inset, y2 - y1 - 1 - 2 * inset));
}

void ImageCanvas::line(int x1, int y1, int x2, int y2)
{
    if (pen.width <= 1 && (x1 == x2 || y1 == y2)) {
        // Upright and level lines, the grids of every picture: the same
        // pixels as below, filled at once.
        const QColor colour = qt_color(pen.color);
        if (x1 == x2 && y1 != y2)
            painter().fillRect(x1, std::min(y1, y2 + 1), 1, std::abs(y2 - y1), colour);
        else if (y1 == y2 && x1 != x2)
            painter().fillRect(std::min(x1, x2 + 1), y1, std::abs(x2 - x1), 1, colour);
        return;
    }
    use_pen();
    if (pen.width <= 1) {
        // Qt's own one-pixel lines leave out one end or the other depending
        // on their direction; these pixels leave out the end point always.
        const std::vector<QPoint> pixels = line_pixels(x1, y1, x2, y2);
        painter().drawPoints(pixels.data(), static_cast<int>(pixels.size()));
        return;
    }
    if (x1 == x2 && y1 == y2)
        return;
    // Wide pens: a band of the pen's width, centred on the line's pixels.
    painter().drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

} // namespace ui::qt

#include "ui/qt/image_canvas.h"

#include "ui/qt/text.h"

#include <QImage>
#include <cstdlib>
#include <vector>

namespace ui::qt {

QColor qt_color(Color color) { return QColor(color.r, color.g, color.b); }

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

ImageCanvas::ImageCanvas(QImage& image, State& state) : painter_(&image), state_(state)
{
    pen = state.pen;
    brush = state.brush;
    font = state.font;
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

ImageCanvas::~ImageCanvas()
{
    state_.pen = pen;
    state_.brush = brush;
    state_.font = font;
}

const QFontMetrics& ImageCanvas::metrics()
{
    if (!metrics_ || !(metrics_font_ == font)) {
        metrics_font_ = font;
        qfont_ = qt_font(font);
        metrics_.emplace(qfont_);
    }
    return *metrics_;
}

void ImageCanvas::use_pen()
{
    QPen qpen(qt_color(pen.color));
    qpen.setWidth(pen.width <= 1 ? 0 : pen.width); // 0: the cosmetic one-pixel pen
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(qpen);
}

void ImageCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    if (!brush.clear)
        painter_.fillRect(x1, y1, x2 - x1, y2 - y1, qt_color(brush.color));
    use_pen();
    painter_.setBrush(Qt::NoBrush);
    const int inset = pen.width > 1 ? pen.width / 2 : 0;
    painter_.drawRect(QRect(x1 + inset, y1 + inset, x2 - x1 - 1 - 2 * inset, y2 - y1 - 1 - 2 * inset));
}

void ImageCanvas::line(int x1, int y1, int x2, int y2)
{
    use_pen();
    if (pen.width <= 1) {
        // Qt's own one-pixel lines leave out one end or the other depending
        // on their direction; these pixels leave out the end point always.
        const std::vector<QPoint> pixels = line_pixels(x1, y1, x2, y2);
        painter_.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
        return;
    }
    if (x1 == x2 && y1 == y2)
        return;
    // Wide pens: a band of the pen's width, centred on the line as Windows does.
    painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void ImageCanvas::text(int x, int y, std::string_view ansi_text)
{
    if (ansi_text.empty())
        return;
    const QString text = from_ansi(ansi_text);
    const QFontMetrics& fm = metrics();
    if (!brush.clear)
        painter_.fillRect(x, y, fm.horizontalAdvance(text), fm.height(), qt_color(brush.color));
    painter_.setFont(qfont_);
    painter_.setPen(qt_color(font.color));
    painter_.drawText(x, y + fm.ascent(), text);
}

int ImageCanvas::text_width(std::string_view ansi_text) { return metrics().horizontalAdvance(from_ansi(ansi_text)); }

int ImageCanvas::text_height(std::string_view) { return metrics().height(); }

} // namespace ui::qt

/*
 * Drives one QPainter on one paint device and caches the Qt font and metrics for the current
 * canvas font. rectangle and text draw nothing unless the painter is active. text either draws
 * glyph runs shaped once by the TextLayouts store or converts the text and draws it directly. In
 * both cases y is the top of the text, and on a brush text box the text stands on the brush
 * colour.
 */
#include "ui/qt/painter_canvas.h"

#include "ui/qt/text.h"

#include <QPaintDevice>
#include <utility>

namespace ui::qt {

QColor qt_color(Color color) { return QColor(color.r, color.g, color.b); }

PainterCanvas::PainterCanvas(QPaintDevice& device, TextBox text_box, TextLayouts* layouts)
    : device_(&device), text_box_(text_box), layouts_(layouts)
{
}

PainterCanvas::~PainterCanvas() = default;

bool PainterCanvas::begin() { return painter_.begin(device_); }

void PainterCanvas::end()
{
    if (painter_.isActive())
        painter_.end();
}

const QFontMetrics& PainterCanvas::metrics()
{
    // The cache is rebuilt when the font changes or after forget_metrics reset it. qfont_ is
    // rebuilt together with the metrics.
    if (!metrics_ || !(metrics_font_ == font)) {
        metrics_font_ = font;
        qfont_ = device_font(font);
        metrics_.emplace(qfont_, device_);
    }
    return *metrics_;
}

void PainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!drawing())
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // Once the corners are ordered, an empty rectangle such as (5, 5, 5, 9) draws nothing. This
    // gives outline its promised x2 > x1 and y2 > y1.
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    if (!brush.clear)
        painter_.fillRect(x1, y1, x2 - x1, y2 - y1, qt_color(brush.color));
    outline(x1, y1, x2, y2);
}

void PainterCanvas::text(int x, int y, std::string_view ansi_text)
{
    if (ansi_text.empty() || !drawing())
        return;
    if (layouts_) {
        const QFontMetrics& fm = metrics();
        const TextLayouts::Laid& laid = layouts_->laid(font, qfont_, fm, device_, ansi_text);
        if (text_box_ == TextBox::brush && !brush.clear)
            painter_.fillRect(x, y, laid.advance, fm.height(), qt_color(brush.color));
        painter_.setPen(qt_color(font.color));
        for (const QGlyphRun& run : laid.runs)
            painter_.drawGlyphRun(QPointF(x, y), run);
        return;
    }
    const QString text = from_ansi(ansi_text);
    const QFontMetrics& fm = metrics();
    if (text_box_ == TextBox::brush && !brush.clear)
        painter_.fillRect(x, y, fm.horizontalAdvance(text), fm.height(), qt_color(brush.color));
    painter_.setFont(qfont_);
    painter_.setPen(qt_color(font.color));
    // drawText takes the baseline; adding the ascent puts the top of the text at y.
    painter_.drawText(x, y + fm.ascent(), text);
}

int PainterCanvas::text_width(std::string_view ansi_text) { return metrics().horizontalAdvance(from_ansi(ansi_text)); }

// The height depends only on the font, never on the text.
int PainterCanvas::text_height(std::string_view) { return metrics().height(); }

} // namespace ui::qt

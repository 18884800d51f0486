#pragma once

#include "ui/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include "ui/qt/text_layouts.h"

#include <QPainter>
#include <optional>

class QPaintDevice;

namespace ui::qt {

// What the picture on screen and the printer's page share: a canvas drawn
// with a QPainter on one paint device. Rectangles fill with the brush (unless
// it is clear) and are then outlined; texts stand by their top left corner,
// on screen opaque on the brush colour, on paper without a box. The two kinds
// differ in how they turn a font into a Qt font and how they lay lines and
// outlines onto their pixels.
class PainterCanvas : public Canvas {
public:
    enum class TextBox { brush, none };

    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void rectangle(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, std::string_view ansi_text) override;
    int text_width(std::string_view ansi_text) override;
    int text_height(std::string_view ansi_text) override;

protected:
    // Texts are measured for the device; nothing is drawn until begin().
    // With layouts, texts are shaped once and drawn from the store.
    PainterCanvas(QPaintDevice& device, TextBox text_box, TextLayouts* layouts = nullptr);

    bool begin();
    void end();
    bool drawing() const { return painter_.isActive(); }
    QPainter& painter() { return painter_; }

    // Fonts scale otherwise after the device's resolution changed.
    void forget_metrics() { metrics_.reset(); }
    // Draws and measures on another device from the next begin() on.
    void set_device(QPaintDevice& device)
    {
        device_ = &device;
        forget_metrics();
    }

    virtual QFont device_font(const Font& canvas_font) const = 0;
    // The pen's outline of the rectangle covering x1..x2-1, y1..y2-1 (never empty).
    virtual void outline(int x1, int y1, int x2, int y2) = 0;

private:
    const QFontMetrics& metrics();

    QPainter painter_;
    QPaintDevice* device_;
    TextBox text_box_;
    TextLayouts* layouts_;
    Font metrics_font_;
    std::optional<QFontMetrics> metrics_;
    QFont qfont_;
};

QColor qt_color(Color color);

} // namespace ui::qt

/*
 * Keeps a fixed-size RGB32 bitmap at 96 dpi, filled white, and paints only the damaged part of it,
 * but only once the widget has a picture. Until then paintEvent draws nothing and the widget is
 * not marked opaque, so the parent shows through. take_picture switches this state once. Mouse
 * positions become whole pixels and reach the handlers through the application's guard.
 */
#include "ui/qt/image_widget.h"

#include "ui/qt/application.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui::qt {

namespace {
// 96 dots per inch divided by 0.0254 metres per inch is about 3779.5, rounded to 3780.
constexpr int dots_per_meter_96_dpi = 3780;
}

ImageWidget::ImageWidget(int width, int height, QWidget* parent, Start start)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32)
{
    image_.setDotsPerMeterX(dots_per_meter_96_dpi);
    image_.setDotsPerMeterY(dots_per_meter_96_dpi);
    image_.fill(Qt::white);
    setFixedSize(width, height);
    setMouseTracking(true);
    has_picture_ = start == Start::white;
    // Opaque only with a picture; without one, Qt must paint the parent behind the widget.
    setAttribute(Qt::WA_OpaquePaintEvent, has_picture_);
}

bool ImageWidget::take_picture()
{
    if (has_picture_)
        return false;
    has_picture_ = true;
    setAttribute(Qt::WA_OpaquePaintEvent);
    return true;
}

void ImageWidget::paintEvent(QPaintEvent* event)
{
    if (!has_picture_)
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (on_mouse_down)
        Application::instance().guard([&] { on_mouse_down(event->button(), at.x(), at.y()); });
}

void ImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (on_mouse_move)
        Application::instance().guard([&] { on_mouse_move(at.x(), at.y()); });
}

} // namespace ui::qt

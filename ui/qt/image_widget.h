#pragma once

#include "ui/qt/image_canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace ui::qt {

// An image control: a bitmap of fixed size that keeps what was drawn on it,
// with mouse handlers in image pixels.
class ImageWidget : public QWidget {
public:
    ImageWidget(int width, int height, QWidget* parent = nullptr);

    // Draw through the canvas while it lives; the widget repaints afterwards.
    class Drawing {
    public:
        explicit Drawing(ImageWidget& widget) : widget_(widget), canvas_(widget.image_, widget.state_) {}
        ~Drawing() { widget_.update(); }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        Canvas& canvas() { return canvas_; }

    private:
        ImageWidget& widget_;
        ImageCanvas canvas_;
    };

    const QImage& image() const { return image_; }
    const ImageCanvas::State& canvas_state() const { return state_; }

    std::function<void(Qt::MouseButton, int x, int y)> on_mouse_down;
    std::function<void(int x, int y)> on_mouse_move;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
    ImageCanvas::State state_;
};

} // namespace ui::qt

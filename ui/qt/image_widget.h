#pragma once

#include "ui/qt/image_canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace ui::qt {

// An image control: a bitmap of fixed size that keeps what was drawn on it,
// with mouse handlers in image pixels. An image may start without a picture:
// it then shows nothing (the parent shines through) until it is first drawn
// on; its bitmap starts white either way.
class ImageWidget : public QWidget {
public:
    enum class Start { white, no_picture };

    ImageWidget(int width, int height, QWidget* parent = nullptr, Start start = Start::white);

    // Draw through the canvas while it lives; the widget repaints afterwards.
    class Drawing {
    public:
        explicit Drawing(ImageWidget& widget) : widget_(widget), canvas_(widget.image_, widget.state_)
        {
            widget.take_picture();
        }
        ~Drawing() { widget_.update(); }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        Canvas& canvas() { return canvas_; }

    private:
        ImageWidget& widget_;
        ImageCanvas canvas_;
    };

    const QImage& image() const { return image_; }
    bool has_picture() const { return has_picture_; }
    const ImageCanvas::State& canvas_state() const { return state_; }

    std::function<void(Qt::MouseButton, int x, int y)> on_mouse_down;
    std::function<void(int x, int y)> on_mouse_move;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void take_picture();

    QImage image_;
    bool has_picture_ = true;
    ImageCanvas::State state_;
};

} // namespace ui::qt

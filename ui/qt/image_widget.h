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

    // Draw through the canvas while it lives; the widget repaints afterwards,
    // all of it or only the rectangle the drawing changed.
    class Drawing {
    public:
        explicit Drawing(ImageWidget& widget) : Drawing(widget, widget.rect()) {}
        Drawing(ImageWidget& widget, const QRect& changed)
            : widget_(widget), changed_(changed), canvas_(widget.image_, widget.state_)
        {
            // The first picture replaces what showed through: all of it is new.
            if (widget.take_picture())
                changed_ = widget.rect();
        }
        ~Drawing() { widget_.update(changed_); }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        Canvas& canvas() { return canvas_; }

    private:
        ImageWidget& widget_;
        QRect changed_;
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
    bool take_picture(); // true when the widget had no picture before

    QImage image_;
    bool has_picture_ = true;
    ImageCanvas::State state_;
};

} // namespace ui::qt

#pragma once

#include "ui/canvas.h"

#include <string>
#include <vector>

namespace ui {

// One drawing step with the canvas state at that moment.
struct DrawOp {
    enum class Kind { rectangle, line, text };
    Kind kind;
    int x1, y1, x2, y2; // for texts: x1, y1 the place, x2, y2 unused
    std::string text;   // Windows-1252
    Pen pen;
    Brush brush;
    Font font;
};

// A canvas that records what is drawn, for tests of drawing code. Text widths
// are estimated from the font size so that layouts that measure texts work.
class RecordingCanvas : public Canvas {
public:
    std::vector<DrawOp> ops;

    void rectangle(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, std::string_view ansi_text) override;
    int text_width(std::string_view ansi_text) override;
    int text_height(std::string_view ansi_text) override;

    std::vector<DrawOp> texts() const;
    std::vector<DrawOp> texts_at(int x, int y) const;
    std::vector<DrawOp> lines() const;
    std::vector<DrawOp> rectangles() const;
    void clear() { ops.clear(); }

private:
    void record(DrawOp::Kind kind, int x1, int y1, int x2, int y2, std::string_view text);
    std::vector<DrawOp> of_kind(DrawOp::Kind kind) const;
};

} // namespace ui

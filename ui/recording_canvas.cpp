/*
 * Records each drawing call as a DrawOp together with the pen, brush and font in effect. Text
 * measurements are estimates from the font size, not real metrics. The queries filter the recorded
 * list by kind or by text position and return copies in drawing order.
 */
#include "ui/recording_canvas.h"

namespace ui {

void RecordingCanvas::record(DrawOp::Kind kind, int x1, int y1, int x2, int y2, std::string_view text)
{
    ops.push_back(DrawOp{kind, x1, y1, x2, y2, std::string(text), pen, brush, font});
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) { record(DrawOp::Kind::rectangle, x1, y1, x2, y2, {}); }
void RecordingCanvas::line(int x1, int y1, int x2, int y2) { record(DrawOp::Kind::line, x1, y1, x2, y2, {}); }
void RecordingCanvas::text(int x, int y, std::string_view ansi_text) { record(DrawOp::Kind::text, x, y, 0, 0, ansi_text); }

int RecordingCanvas::text_width(std::string_view ansi_text)
{
    // Each character counts as 0.6 of the font's pixel size: if points_to_pixels gives 20, "ab" is
    // 2 * 20 * 6 / 10 = 24.
    return static_cast<int>(ansi_text.size()) * points_to_pixels(font.size) * 6 / 10;
}

// One line is 1.15 of the pixel size, whatever the text: a pixel size of 20 gives 23.
int RecordingCanvas::text_height(std::string_view) { return points_to_pixels(font.size) * 115 / 100; }

std::vector<DrawOp> RecordingCanvas::of_kind(DrawOp::Kind kind) const
{
    std::vector<DrawOp> result;
    for (const auto& op : ops)
        if (op.kind == kind)
            result.push_back(op);
    return result;
}

std::vector<DrawOp> RecordingCanvas::texts() const { return of_kind(DrawOp::Kind::text); }
std::vector<DrawOp> RecordingCanvas::lines() const { return of_kind(DrawOp::Kind::line); }
std::vector<DrawOp> RecordingCanvas::rectangles() const { return of_kind(DrawOp::Kind::rectangle); }

std::vector<DrawOp> RecordingCanvas::texts_at(int x, int y) const
{
    std::vector<DrawOp> result;
    // Only an exact place matches, so a text drawn one pixel off is not found.
    for (const auto& op : ops)
        if (op.kind == DrawOp::Kind::text && op.x1 == x && op.y1 == y)
            result.push_back(op);
    return result;
}

} // namespace ui

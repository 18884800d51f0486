/*
 * Checks RecordingCanvas and the conversion from points to pixels. The canvas records each drawing
 * call as a DrawOp holding the pen, brush and font of that moment. It filters the record by kind
 * and place, and it measures text without recording anything.
 */
#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using ui::DrawOp;

TEST(PointsToPixels, RoundedAsOnTheScreen)
{
    const struct {
        int points, pixels;
    } cases[] = {{8, 11}, {10, 13}, {12, 16}, {9, 12}, {14, 19}, {18, 24}, {0, 0}, {-8, -11}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::points_to_pixels(c.points), c.pixels) << c.points << " pt";
    // At 600 dpi, 10 × 600 / 72 = 83.33, so 83.
    EXPECT_EQ(ui::points_to_pixels(10, 600), 83);
}

TEST(RecordingCanvas, EachOpCarriesTheStateOfItsMoment)
{
    ui::RecordingCanvas canvas;
    canvas.pen.color = ui::colors::red;
    canvas.brush.color = ui::colors::yellow;
    canvas.rectangle(1, 2, 30, 40);
    canvas.pen.width = 3;
    canvas.line(5, 6, 7, 8);
    canvas.brush.clear = true;
    canvas.font.size = 12;
    canvas.font.bold = true;
    canvas.text(9, 10, "Mo\xe4");

    ASSERT_EQ(canvas.ops.size(), 3u);
    const DrawOp& rect = canvas.ops[0];
    EXPECT_EQ(rect.kind, DrawOp::Kind::rectangle);
    EXPECT_EQ((std::array{rect.x1, rect.y1, rect.x2, rect.y2}), (std::array{1, 2, 30, 40}));
    // The pen width that was never set comes out as 1.
    EXPECT_EQ(rect.pen, (ui::Pen{ui::colors::red, 1}));
    EXPECT_EQ(rect.brush, (ui::Brush{ui::colors::yellow, false}));

    const DrawOp& line = canvas.ops[1];
    EXPECT_EQ(line.kind, DrawOp::Kind::line);
    EXPECT_EQ(line.pen.width, 3);
    // The line was drawn before the brush turned clear.
    EXPECT_FALSE(line.brush.clear);

    const DrawOp& text = canvas.ops[2];
    EXPECT_EQ(text.kind, DrawOp::Kind::text);
    EXPECT_EQ(text.text, "Mo\xe4");
    EXPECT_EQ(text.x1, 9);
    EXPECT_EQ(text.y1, 10);
    EXPECT_TRUE(text.brush.clear);
    EXPECT_EQ(text.font.size, 12);
    EXPECT_TRUE(text.font.bold);
    EXPECT_EQ(text.font.name, "Arial");
}

TEST(RecordingCanvas, FiltersByKindAndPlace)
{
    ui::RecordingCanvas canvas;
    canvas.text(1, 1, "a");
    canvas.line(0, 0, 5, 0);
    canvas.text(2, 2, "b");
    canvas.text(1, 1, "c");
    canvas.rectangle(0, 0, 3, 3);

    EXPECT_EQ(canvas.texts().size(), 3u);
    EXPECT_EQ(canvas.lines().size(), 1u);
    EXPECT_EQ(canvas.rectangles().size(), 1u);
    // texts_at keeps the order of recording.
    const auto at = canvas.texts_at(1, 1);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0].text, "a");
    EXPECT_EQ(at[1].text, "c");
    canvas.clear();
    EXPECT_TRUE(canvas.ops.empty());
}

TEST(RecordingCanvas, MeasuresTextsByFontSize)
{
    ui::RecordingCanvas canvas;
    canvas.font.size = 10;
    const int small_width = canvas.text_width("ABCD");
    const int small_height = canvas.text_height("ABCD");
    EXPECT_GT(small_width, 0);
    EXPECT_EQ(canvas.text_width(""), 0);
    // Width grows in proportion to the number of characters.
    EXPECT_EQ(canvas.text_width("ABCDABCD"), 2 * small_width);
    canvas.font.size = 20;
    EXPECT_GT(canvas.text_width("ABCD"), small_width);
    EXPECT_GT(canvas.text_height("ABCD"), small_height);
    EXPECT_TRUE(canvas.ops.empty()) << "measuring draws nothing";
}

} // namespace

/*
 * Checks the Qt image canvas pixel by pixel on a 60×40 white picture. Rectangles fill and outline
 * without their right and bottom edge, and lines leave out their end point. Text sits on an opaque
 * box in the brush colour unless the brush is clear, and larger fonts measure larger. Pen, brush
 * and font carry from one canvas to the next through a shared State. Most tests draw inside an
 * inner scope and inspect the image only after the canvas is gone, when it has written its state
 * back.
 */
#include "ui/qt/image_canvas.h"
#include "tests/support/pixel_rows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

namespace {

using ui::Color;
namespace colors = ui::colors;

// A white screen picture and the canvas state that it keeps between drawings.
class ImageCanvasTest : public ::testing::Test {
protected:
    // SetUp fills it white before each test, which the '.' cells and the white probes rely on.
    QImage image{60, 40, QImage::Format_RGB32};
    // Persists across canvases within one test; the fixture is rebuilt for every test, so each
    // starts from a default state.
    ui::qt::ImageCanvas::State state;

    void SetUp() override { image.fill(Qt::white); }

    Color at(int x, int y) const { return velmora::test::colour_at(image, x, y); }
    std::vector<std::string> rows(int x1, int y1, int x2, int y2) const
    {
        return velmora::test::pixel_rows(image, x1, y1, x2, y2);
    }
    int count(Color color) const { return velmora::test::count_pixels(image, color); }
};

TEST_F(ImageCanvasTest, RectangleFillsAndOutlinesWithoutItsRightAndBottomEdge)
{
    {
        ui::qt::ImageCanvas canvas(image, state);
        canvas.pen.color = colors::red;
        canvas.brush.color = colors::yellow;
        // Covers x 2–7 and y 3–6, six columns by four rows. The window from (1,2) to (9,8) is
        // inclusive, so a blank first row and column frame it.
        canvas.rectangle(2, 3, 8, 7);
    }
    EXPECT_EQ(rows(1, 2, 9, 8), (std::vector<std::string>{
                                    ".........",
                                    ".rrrrrr..",
                                    ".ryyyyr..",
                                    ".ryyyyr..",
                                    ".rrrrrr..",
                                    ".........",
                                    ".........",
                                }));
}

TEST_F(ImageCanvasTest, RectangleWithClearBrushIsOnlyOutlined)
{
    // A blue background makes an unfilled inside distinguishable from white.
    image.fill(QColor(0, 0, 255));
    {
        ui::qt::ImageCanvas canvas(image, state);
        canvas.brush.clear = true;
        canvas.rectangle(0, 0, 5, 4);
    }
    EXPECT_EQ(at(0, 0), colors::black);
    EXPECT_EQ(at(4, 3), colors::black);
    EXPECT_EQ(at(2, 2), colors::blue) << "the inside keeps what was there";
    // The corner (5,4) lies on the excluded right and bottom edge, so it keeps the background.
    EXPECT_EQ(at(5, 4), colors::blue);
}

TEST_F(ImageCanvasTest, WidePenStillCoversTheRectangleOnly)
{
    {
        ui::qt::ImageCanvas canvas(image, state);
        canvas.pen = {colors::red, 3};
        canvas.brush.color = colors::yellow;
        canvas.rectangle(2, 2, 12, 10);
    }
    const auto picture = rows(1, 1, 13, 11);
    EXPECT_EQ(picture.front(), std::string(13, '.'));
    EXPECT_EQ(picture.back(), std::string(13, '.'));
    EXPECT_EQ(picture[1], "." + std::string(10, 'r') + "..");
    // The 3-pixel pen grows inward: row y 6 is red at x 2–4 and 9–11 with yellow between, and
    // nothing spills past x 11 or y 9.
    EXPECT_EQ(picture[5], ".rrryyyyrrr..");
}

TEST_F(ImageCanvasTest, LinesLeaveOutTheirEndPoint)
{
    const struct {
        int x1, y1, x2, y2;
        int pixels;
    } cases[] = {
        {2, 5, 10, 5, 8},  // horizontal
        {10, 5, 2, 5, 8},  // right to left
        {4, 1, 4, 9, 8},   // vertical
        {4, 9, 4, 1, 8},   // bottom to top
        {1, 1, 8, 8, 7},   // diagonal
        {8, 1, 1, 8, 7},   // the other diagonal
        {0, 0, 10, 3, 10}, // steep enough to need steps
        {3, 3, 3, 3, 0},   // a point is no line
    };
    for (const auto& c : cases) {
        // Refilled for each case, because the black pixels would otherwise accumulate across
        // lines.
        image.fill(Qt::white);
        {
            ui::qt::ImageCanvas canvas(image, state);
            canvas.line(c.x1, c.y1, c.x2, c.y2);
        }
        const std::string name = std::to_string(c.x1) + "," + std::to_string(c.y1) + " to " + std::to_string(c.x2)
            + "," + std::to_string(c.y2);
        // The default pen draws black, one pixel per step along the longer axis: 8 for 2,5 to
        // 10,5, and 10 for 0,0 to 10,3.
        EXPECT_EQ(count(colors::black), c.pixels) << name;
        if (c.pixels > 0) {
            EXPECT_EQ(at(c.x1, c.y1), colors::black) << name;
            EXPECT_EQ(at(c.x2, c.y2), colors::white) << name;
        }
    }
}

TEST_F(ImageCanvasTest, TextIsOpaqueOnTheBrushColour)
{
    int width = 0;
    int height = 0;
    {
        ui::qt::ImageCanvas canvas(image, state);
        canvas.brush.color = colors::yellow;
        canvas.font.size = 10;
        canvas.text(5, 5, "Ab");
        width = canvas.text_width("Ab");
        height = canvas.text_height("Ab");
    }
    ASSERT_GT(width, 5);
    // Size 10 becomes a 13-pixel font (see PixelSizeFromPoints), so the box is at least 13 rows
    // high.
    ASSERT_GE(height, 13);
    EXPECT_EQ(at(5, 5), colors::yellow);
    EXPECT_EQ(at(5 + width - 1, 5), colors::yellow);
    EXPECT_EQ(at(5 + width, 5), colors::white);
    EXPECT_EQ(at(4, 5), colors::white);
    EXPECT_EQ(at(5, 5 + height), colors::white);
    int ink = 0;
    int outside = 0;
    // Inside the measured box, every non-yellow pixel counts as ink; outside it, every pixel must
    // still be white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool in_box = x >= 5 && x < 5 + width && y >= 5 && y < 5 + height;
            if (in_box)
                ink += at(x, y) != colors::yellow;
            else
                outside += at(x, y) != colors::white;
        }
    EXPECT_GT(ink, 10) << "the letters are drawn inside the box";
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the box";
}

TEST_F(ImageCanvasTest, TextWithClearBrushHasNoBox)
{
    {
        ui::qt::ImageCanvas canvas(image, state);
        canvas.brush.clear = true;
        canvas.brush.color = colors::yellow;
        canvas.font.color = colors::red;
        canvas.text(5, 5, "Ab");
    }
    // With a clear brush no yellow box appears, but the red letters are drawn.
    EXPECT_EQ(count(colors::yellow), 0);
    EXPECT_GT(image.width() * image.height() - count(colors::white), 10) << "the letters are drawn";
}

TEST_F(ImageCanvasTest, WiderFontsMeasureWider)
{
    ui::qt::ImageCanvas canvas(image, state);
    canvas.font.size = 8;
    const int small = canvas.text_width("Montag");
    const int small_height = canvas.text_height("Montag");
    canvas.font.size = 16;
    // Doubling the size from 8 to 16 must grow both width and height by more than half.
    EXPECT_GT(canvas.text_width("Montag"), small * 3 / 2);
    EXPECT_GT(canvas.text_height("Montag"), small_height * 3 / 2);
    canvas.font.bold = true;
    canvas.font.size = 8;
    // Bold at the same size is never narrower, and an empty string measures zero.
    EXPECT_GE(canvas.text_width("Montag"), small);
    EXPECT_EQ(canvas.text_width(""), 0);
}

TEST_F(ImageCanvasTest, StateTravelsFromOneCanvasToTheNext)
{
    {
        ui::qt::ImageCanvas canvas(image, state);
        canvas.pen = {colors::red, 2};
        canvas.brush = {colors::aqua, true};
        canvas.font.size = 12;
        canvas.font.bold = true;
    }
    // Settings made on the first canvas are written back into state when it ends.
    EXPECT_EQ(state.pen, (ui::Pen{colors::red, 2}));
    EXPECT_EQ(state.brush, (ui::Brush{colors::aqua, true}));
    EXPECT_EQ(state.font.size, 12);
    EXPECT_TRUE(state.font.bold);

    ui::qt::ImageCanvas next(image, state);
    // A new canvas on the same state starts with those settings.
    EXPECT_EQ(next.pen, state.pen);
    EXPECT_EQ(next.brush, state.brush);
    EXPECT_EQ(next.font, state.font);
}

TEST(QtFont, PixelSizeFromPoints)
{
    ui::Font font;
    font.size = 10;
    font.bold = true;
    const QFont qfont = ui::qt::qt_font(font);
    // 10 points must come out as 13 pixels, the height the text test relies on.
    EXPECT_EQ(qfont.pixelSize(), 13);
    EXPECT_TRUE(qfont.bold());
    EXPECT_EQ(qfont.family(), "Arial");
}

} // namespace

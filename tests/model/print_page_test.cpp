// The page in logical units that every print draws through.
#include "model/print_page.h"

#include "ui/recording_printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using ui::DrawOp;

// Portrait 2 x 3 device pixels per unit.
class PrintPageTest : public ::testing::Test {
protected:
    ui::RecordingPrinter drucker{1600, 3300};

    const std::vector<DrawOp>& drucke(const std::function<void(model::druckblatt&)>& zeichne)
    {
        drucker.begin_doc();
        model::druckblatt blatt(drucker);
        zeichne(blatt);
        drucker.end_doc();
        return drucker.jobs.at(0).pages.at(0);
    }
};

TEST_F(PrintPageTest, AnUnderlayIsAPlainSolidFillAndTheBrushIsLeftWithoutFilling)
{
    const auto& seite = drucke([](model::druckblatt& b) {
        b.stift(2);
        b.unterlage(ui::colors::lime, 41, 19, 79, 35);
        b.linie(0, 0, 10, 0);
    });
    const DrawOp& fill = seite[0];
    EXPECT_EQ(fill.kind, DrawOp::Kind::rectangle);
    EXPECT_EQ((std::vector<int>{fill.x1, fill.y1, fill.x2, fill.y2}), (std::vector<int>{82, 57, 158, 105}));
    EXPECT_EQ(fill.brush, (ui::Brush{ui::colors::lime, false}));
    EXPECT_EQ(fill.pen, (ui::Pen{ui::colors::lime, 1})); // no black outline
    const DrawOp& danach = seite[1];
    EXPECT_EQ(danach.pen, (ui::Pen{ui::colors::black, 2}));
    EXPECT_TRUE(danach.brush.clear);
}

TEST_F(PrintPageTest, AnEmptyTextPrintsNothing)
{
    const auto& seite = drucke([](model::druckblatt& b) { b.text(12, 5, 5, ""); });
    EXPECT_TRUE(seite.empty());
    EXPECT_EQ(drucker.canvas().font.size, 12);
}

// The card prints hand every text to the canvas in the font they set, an
// empty value too; the plan prints name the size and skip empty texts.
TEST_F(PrintPageTest, ATextWithoutSizeKeepsTheFontAndGoesOutEvenWhenEmpty)
{
    drucker.canvas().font.size = 9;
    const auto& seite = drucke([](model::druckblatt& b) {
        b.text(5, 10, "");
        b.text(14, 5, 10, "a");
    });
    ASSERT_EQ(seite.size(), 2u);
    EXPECT_EQ((std::vector<int>{seite[0].x1, seite[0].y1, seite[0].font.size}), (std::vector<int>{10, 30, 9}));
    EXPECT_EQ(seite[0].text, "");
    EXPECT_EQ((std::vector<int>{seite[1].x1, seite[1].y1, seite[1].font.size}), (std::vector<int>{10, 30, 14}));
}

// The substitution plan draws its frame with the brush it set; the plan
// prints' frames are hollow.
TEST_F(PrintPageTest, ARectangleKeepsTheBrushAFrameClearsIt)
{
    drucker.canvas().brush = ui::Brush{ui::colors::white, false};
    const auto& seite = drucke([](model::druckblatt& b) {
        b.rechteck(0, 0, 700, 1000);
        b.rahmen(0, 0, 800, 1100);
    });
    ASSERT_EQ(seite.size(), 2u);
    EXPECT_EQ(seite[0].brush, (ui::Brush{ui::colors::white, false}));
    EXPECT_EQ((std::vector<int>{seite[0].x2, seite[0].y2}), (std::vector<int>{1400, 3000}));
    EXPECT_TRUE(seite[1].brush.clear);
    EXPECT_EQ((std::vector<int>{seite[1].x2, seite[1].y2}), (std::vector<int>{1600, 3300}));
}

} // namespace

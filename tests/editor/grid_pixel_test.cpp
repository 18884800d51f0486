// The day grid on the real image of the main window: what a user sees.
#include "editor/day_grid.h"

#include "ui/qt/image_widget.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <memory>

namespace editor {
namespace {

// Draws onto a Qt image widget and reads back pixel colours, so outlines, fills and glyphs are
// checked as they end up in the image and not as recorded calls.
class GridPixelTest : public ::testing::Test {
protected:
    std::unique_ptr<plantyp> plan = std::make_unique<plantyp>();
    lehrertabelle_t tabelle{};
    optionen_t opt;
    ui::qt::ImageWidget bild{bildbreite, bildhoehe};

    void SetUp() override
    {
        // The teacher table knows the abbreviations that the tests put into the slots.
        tabelle[1].kuerzel.assign("Ab");
        tabelle[2].kuerzel.assign("Cd");
    }

    void setze(int spalte, std::string_view lehrer, std::string_view fach, std::string_view raum,
               bool verzichtbar = false)
    {
        // Every lesson goes into day 1, period 2, so class k's cell starts at (50k, 150).
        stundentyp& s = plan->slot(1, 2, spalte);
        s.lehrer.assign(lehrer);
        s.fach.assign(fach);
        s.raum.assign(raum);
        s.verzichtbar.assign(verzichtbar ? "v" : "");
    }

    void zeichne_tag_neu()
    {
        // Each Drawing scope opens a canvas on the widget; the tests read the pixels through
        // image() after the scope has ended.
        ui::qt::ImageWidget::Drawing d(bild);
        zeichne_raster(d.canvas(), *plan, opt);
        zeichne_tag(d.canvas(), *plan, tabelle, opt, 1);
    }

    void feld(int stunde, int klasse, bool markiert)
    {
        ui::qt::ImageWidget::Drawing d(bild);
        zeichne_feld(d.canvas(), *plan, tabelle, opt, 1, stunde, klasse, markiert);
    }

    QColor pixel(int x, int y) const { return bild.image().pixelColor(x, y); }

    int zaehle(int x1, int y1, int x2, int y2, bool (*passt)(const QColor&)) const
    {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += passt(pixel(x, y)) ? 1 : 0;
        return n;
    }

    // Glyph pixels of the large teacher text of a single lesson in period 2.
    int dunkle_lehrerpixel(int klasse) const
    {
        const int x = zellbreite * klasse;
        // A single lesson's teacher text starts at x+15, y+1 of the period 2 row, so x+15..x+44 by
        // 151..169 holds its glyphs. A pixel counts as dark when its lightness is below 100.
        return zaehle(x + 15, 151, x + 45, 170, [](const QColor& p) { return p.lightness() < 100; });
    }

    int gelbe_pixel(int klasse, int stunde) const
    {
        const int x = zellbreite * klasse;
        const int y = zellhoehe * stunde;
        // Counts only the interior, one pixel inside the outline on each side, so the black frame
        // is not counted.
        return zaehle(x + 1, y + 1, x + 49, y + 74, [](const QColor& p) { return p == QColor(255, 255, 0); });
    }
};

const QColor weiss(255, 255, 255);
const QColor gelb(255, 255, 0);
const QColor schwarz(0, 0, 0);
const QColor lime(0, 255, 0);

TEST_F(GridPixelTest, SelectingAnotherCellLeavesTheFirstWhiteWithItsTexts)
{
    setze(5, "Ab", "M", "101");
    setze(7, "Cd", "D", "102");
    zeichne_tag_neu();
    EXPECT_EQ(gelbe_pixel(3, 2), 0);
    EXPECT_GT(dunkle_lehrerpixel(3), 10);

    feld(2, 3, true);
    // Together with the next line, shows that the outline covers pixels 150 and 199 of the cell.
    EXPECT_EQ(pixel(195, 190), gelb);
    EXPECT_EQ(pixel(150, 190), schwarz) << "left outline of the cell";
    EXPECT_EQ(pixel(199, 190), schwarz) << "right outline of the cell";
    EXPECT_EQ(pixel(170, 175), schwarz) << "band line";
    EXPECT_EQ(pixel(200, 190).lightness() < 128, true) << "grid line of the next column";
    EXPECT_EQ(pixel(245, 190), weiss);
    EXPECT_GT(dunkle_lehrerpixel(3), 10);

    feld(2, 3, false);
    // Deselecting class 3 before selecting class 4 must repaint class 3 white and draw its texts
    // again.
    feld(2, 4, true);
    EXPECT_EQ(gelbe_pixel(3, 2), 0);
    EXPECT_EQ(pixel(195, 190), weiss);
    EXPECT_GT(dunkle_lehrerpixel(3), 10) << "the texts of the old cell are drawn again";
    EXPECT_EQ(pixel(245, 190), gelb);
    EXPECT_GT(dunkle_lehrerpixel(4), 10);
}

TEST_F(GridPixelTest, DispensableSquareCoversItsRectangleExactly)
{
    setze(5, "Ab", "M", "101", true);
    zeichne_tag_neu();
    EXPECT_EQ(pixel(194, 170), weiss) << "no square after a redraw of the day";

    feld(2, 3, false);
    // The square's offsets 40..49 and 16..25 from the cell corner (150, 150) fill pixels 190..198
    // by 166..174. Pixels 199 and 175 remain the outline and the band line.
    EXPECT_EQ(pixel(190, 166), lime);
    EXPECT_EQ(pixel(198, 174), lime);
    EXPECT_EQ(pixel(189, 170), weiss);
    EXPECT_EQ(pixel(194, 165), weiss);
    EXPECT_EQ(pixel(194, 175), schwarz) << "the band line below the square";
    EXPECT_EQ(pixel(199, 170), schwarz) << "the cell outline right of the square";
}

TEST_F(GridPixelTest, DoubleBookedTeachersShowRed)
{
    setze(5, "Ab", "M", "101");
    setze(7, "Ab", "D", "102");
    zeichne_tag_neu();
    // Red means a strong red component with weak green and blue, so edge pixels of a glyph that
    // are mixed with white do not count.
    const auto rot = [](const QColor& p) { return p.red() > 180 && p.green() < 100 && p.blue() < 100; };
    EXPECT_GT(zaehle(165, 151, 195, 170, rot), 10);
    EXPECT_GT(zaehle(215, 151, 245, 170, rot), 10);
    EXPECT_EQ(zaehle(165, 178, 195, 195, rot), 0) << "subjects stay black";
}

} // namespace
} // namespace editor

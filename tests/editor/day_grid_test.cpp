/*
 * Checks the day grid routines zeichne_raster, zeichne_tag and zeichne_feld against a recording
 * canvas. The checks use the position, size, colour and font of the recorded operations rather
 * than pixels. Each test fills a plantyp through setze, draws, and then searches the recorded
 * texts, lines and rectangles with the fixture's helpers. The coordinates follow a grid of 50 by
 * 75 pixel cells: column 0 holds period labels and times, row 0 holds class headers, and class k
 * spans slot columns 2k-1 and 2k. Tests that draw more than once clear the canvas in between,
 * because the helpers look at everything recorded so far.
 */
#include "editor/day_grid.h"

#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace editor {
namespace {

using ui::DrawOp;

class DayGridTest : public ::testing::Test {
protected:
    plantyp plan{};
    lehrertabelle_t tabelle{};
    optionen_t opt;
    ui::RecordingCanvas c;

    // Fills one slot column of a period: an odd column is a class's left part and the next even
    // column its right part, as the cases in DayShowsSingleAndSplitCells use them.
    void setze(int tag, int stunde, int spalte, std::string_view lehrer, std::string_view fach, std::string_view raum,
               bool verzichtbar = false)
    {
        stundentyp& s = plan.slot(tag, stunde, spalte);
        s.lehrer.assign(lehrer);
        s.fach.assign(fach);
        s.raum.assign(raum);
        // Only the text "v" marks a lesson as dispensable; the empty text leaves it a normal
        // lesson.
        s.verzichtbar.assign(verzichtbar ? "v" : "");
    }

    // The text that stays visible at a place: the last one drawn there (an
    // empty text leaves nothing, so a single lesson keeps its left texts
    // although the empty right column is drawn at the same place).
    DrawOp letzter_text(int x, int y) const
    {
        const auto texte = c.texts_at(x, y);
        for (auto t = texte.rbegin(); t != texte.rend(); ++t)
            if (!t->text.empty())
                return *t;
        // On a miss the test is failed but goes on with an empty DrawOp, so the expectations that
        // follow report a mismatch instead of reading past the vector.
        ADD_FAILURE() << "no text at " << x << "," << y;
        return DrawOp{};
    }

    bool hat_linie(int x1, int y1, int x2, int y2) const
    {
        const auto linien = c.lines();
        return std::any_of(linien.begin(), linien.end(), [&](const DrawOp& l) {
            // Only an exact match of both end points counts, so a line drawn in the other
            // direction, or a longer one, is not found.
            return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
        });
    }

    std::vector<DrawOp> sichtbare_texte_in_zelle(int k, int p) const
    {
        std::vector<DrawOp> result;
        // A text belongs to cell (k, p) when its anchor lies in the half-open box; for k = 3 and p
        // = 2 that is x 150..199 and y 150..224. Empty texts are left out, as in letzter_text.
        for (const auto& t : c.texts())
            if (!t.text.empty() && t.x1 >= zellbreite * k && t.x1 < zellbreite * (k + 1) && t.y1 >= zellhoehe * p &&
                t.y1 < zellhoehe * (p + 1))
                result.push_back(t);
        return result;
    }

    std::vector<DrawOp> lime_rechtecke() const
    {
        std::vector<DrawOp> result;
        for (const auto& r : c.rectangles())
            if (r.brush.color == ui::colors::lime)
                result.push_back(r);
        return result;
    }

    // A canvas state that no routine of the grid may rely on or leave behind.
    void verstelle_zustand()
    {
        c.pen = ui::Pen{ui::colors::red, 3};
        c.brush = ui::Brush{ui::colors::yellow, true};
        c.font.color = ui::colors::purple;
    }
};

void erwarte_text(const DrawOp& t, std::string_view text, int groesse)
{
    // The text goes into the size check's message, so a failing size can be matched to its text.
    EXPECT_EQ(t.text, text);
    EXPECT_EQ(t.font.size, groesse) << text;
}

TEST_F(DayGridTest, RasterFramesTheImageAndDrawsWideGridAndThinBandLines)
{
    zeichne_raster(c, plan, opt);

    const DrawOp rahmen = c.ops.front();
    EXPECT_EQ(rahmen.kind, DrawOp::Kind::rectangle);
    // The frame covers the whole 1000 by 750 image: 20 columns of 50 and 10 rows of 75.
    EXPECT_EQ((std::vector<int>{rahmen.x1, rahmen.y1, rahmen.x2, rahmen.y2}), (std::vector<int>{0, 0, 1000, 750}));
    EXPECT_EQ(rahmen.brush, (ui::Brush{ui::colors::white, false}));
    EXPECT_EQ(rahmen.pen, (ui::Pen{ui::colors::black, 1}));

    // Counts the width 2 lines, which are the grid lines. Every width 1 line must be either a band
    // line in the lesson rows (y from 75) or the short divider in the middle of a class header's
    // lower band (x = 50k + 25, y 50..75).
    int breite = 0;
    for (const auto& l : c.lines()) {
        EXPECT_EQ(l.pen.color, ui::colors::black);
        if (l.pen.width == 2)
            ++breite;
        else
            EXPECT_TRUE(l.y1 >= 75 || (l.y1 == 50 && l.y2 == 75 && l.x1 % 50 == 25))
                << "a thin line in the class header row other than a divider at " << l.x1 << "," << l.y1;
    }
    EXPECT_EQ(breite, 30);
    EXPECT_TRUE(hat_linie(1000, 0, 1000, 750));
    EXPECT_TRUE(hat_linie(0, 750, 1000, 750));
    // Band lines start at x 15, which leaves the period label strip free, and split each period
    // row into three 25 pixel bands. The line at 100 is the first one of period 1, and the line at
    // 725 is the second one of period 9.
    EXPECT_TRUE(hat_linie(15, 100, 1000, 100));
    EXPECT_TRUE(hat_linie(15, 725, 1000, 725));
    EXPECT_TRUE(hat_linie(75, 50, 75, 75));
    EXPECT_TRUE(hat_linie(975, 50, 975, 75));
    // The header divider of class 20 would lie at 1025, outside the image, and it is not drawn.
    EXPECT_FALSE(hat_linie(1025, 50, 1025, 75));
}

TEST_F(DayGridTest, RasterShowsClassHeadersAndPeriodTimesInTheBaseFont)
{
    plan.klasse(3).klasse.assign("5a");
    plan.klasse(3).klassenlehrer.assign("Mü");
    plan.klasse(3).klassenraum.assign("R1");
    plan.klasse(3).wochenstunden.assign("30");
    plan.zeit(2).beginn.assign("08:45");
    plan.zeit(2).ende.assign("09:30");

    zeichne_raster(c, plan, opt);

    // Header texts for class 3 (x 150): the class name at x+15 in the upper band, and the class
    // teacher and room at x+4 and x+29 in the lower band.
    erwarte_text(letzter_text(165, 15), "5a", 12);
    erwarte_text(letzter_text(154, 53), "Mü", 8);
    erwarte_text(letzter_text(179, 53), "R1", 8);
    // Period 2 (row top 150) shows its start 2 pixels below the row top and its end 52 pixels
    // below it.
    erwarte_text(letzter_text(15, 152), "08:45", 8);
    erwarte_text(letzter_text(15, 202), "09:30", 8);
    for (const auto& t : c.texts()) {
        EXPECT_NE(t.text, "30") << "weekly hours are not shown";
        EXPECT_EQ(t.font.name, "Arial");
        EXPECT_EQ(t.font.color, ui::colors::black);
        EXPECT_FALSE(t.font.bold);
    }
    EXPECT_TRUE(c.texts_at(5, 15).empty()) << "the corner stays empty";
}

TEST_F(DayGridTest, PeriodLabelsFollowTheNumberingOption)
{
    for (const bool ab_null : {false, true}) {
        // Stunden081 shifts only the label: when it is set, period p is labelled p - 1, so the
        // rows read 0..8 instead of 1..9.
        opt.Stunden081 = ab_null;
        // Clearing keeps the labels of the first pass out of the second pass's search.
        c.clear();
        zeichne_raster(c, plan, opt);
        for (int p = 1; p <= 9; ++p)
            erwarte_text(letzter_text(2, 75 * p + 26), std::to_string(ab_null ? p - 1 : p), 12);
    }
}

TEST_F(DayGridTest, DayShowsSingleAndSplitCells)
{
    setze(2, 3, 7, "AB", "M", "101");           // class 4: single
    setze(2, 3, 9, "CD", "D", "");              // class 5: split
    setze(2, 3, 10, "EF", "E", "102");
    setze(2, 3, 11, "GH", "Ku", "103");         // class 6: right slot holds only a room
    setze(2, 3, 12, "", "", "R9");
    setze(2, 3, 14, "IJ", "Sp", "tu");          // class 7: left slot empty

    zeichne_tag(c, plan, tabelle, opt, 2);

    // A single lesson (right slot empty) draws its teacher at x+15 in 12 point, and its subject
    // and room in 10 point, one per 25 pixel band. No divider is drawn in the cell.
    erwarte_text(letzter_text(215, 226), "AB", 12);
    erwarte_text(letzter_text(215, 253), "M", 10);
    erwarte_text(letzter_text(215, 278), "101", 10);
    EXPECT_FALSE(hat_linie(225, 225, 225, 300));

    // A split cell draws both parts in 8 point, the left at x+4 and the right at x+29 (class 5
    // starts at 250), with a divider at x+25.
    erwarte_text(letzter_text(254, 229), "CD", 8);
    erwarte_text(letzter_text(254, 254), "D", 8);
    erwarte_text(letzter_text(279, 229), "EF", 8);
    erwarte_text(letzter_text(279, 254), "E", 8);
    erwarte_text(letzter_text(279, 279), "102", 8);
    EXPECT_TRUE(hat_linie(275, 225, 275, 300));

    // A right slot that holds only a room still counts as occupied and splits the cell.
    erwarte_text(letzter_text(304, 229), "GH", 8);
    erwarte_text(letzter_text(304, 279), "103", 8);
    erwarte_text(letzter_text(329, 279), "R9", 8);
    EXPECT_TRUE(hat_linie(325, 225, 325, 300));

    // Class 7's left slot is empty, so only the right column at x 379 shows text, while the
    // divider is drawn anyway.
    const auto texte = sichtbare_texte_in_zelle(7, 3);
    ASSERT_FALSE(texte.empty());
    for (const auto& t : texte)
        EXPECT_EQ(t.x1, 379) << "only right texts in class 7, found " << t.text;
    EXPECT_TRUE(hat_linie(375, 225, 375, 300));

    // zeichne_tag also fills the corner with the day's short name; day 2 gives "Di".
    erwarte_text(letzter_text(5, 15), "Di", 12);
}

TEST_F(DayGridTest, DayChecksEveryPeriodRowWithoutHighlight)
{
    // Classes 1 and 2 share both the teacher and the room in period 5 of day 4.
    setze(4, 5, 1, "Mü", "M", "101");
    setze(4, 5, 3, "Mü", "D", "101");

    zeichne_tag(c, plan, tabelle, opt, 4);

    // In class 1 the teacher text (y 376) and the room text (y 428) are drawn red.
    EXPECT_EQ(letzter_text(65, 376).font.color, ui::colors::red);
    EXPECT_EQ(letzter_text(65, 428).font.color, ui::colors::red);
    for (int p = 1; p <= 9; ++p) {
        // Class 20 lies right of the image; its texts show that the row was checked.
        EXPECT_FALSE(c.texts_at(1015, 75 * p + 1).empty()) << p;
        EXPECT_FALSE(c.texts_at(1015, 75 * p + 53).empty()) << p;
    }
    // zeichne_tag never highlights: every text it draws, empty ones included, has a white brush.
    for (const auto& t : c.texts())
        EXPECT_EQ(t.brush.color, ui::colors::white);
}

TEST_F(DayGridTest, DispensableSquaresOnlyInCellsDrawnOneByOne)
{
    // Each case gives the left and right slot of class 3 in period 2 of day 1. It also gives the
    // expected lime squares as x1, y1, x2, y2 offsets from the cell corner (150, 150).
    struct Fall {
        const char* name;
        bool links_verzichtbar;
        bool rechts_belegt;
        bool rechts_verzichtbar;
        std::vector<std::vector<int>> quadrate; // relative to the cell
    };
    const Fall faelle[] = {
        {"single", true, false, false, {{40, 16, 49, 25}}},
        {"single, right slot dispensable but empty", false, false, true, {}},
        {"split left", true, true, false, {{15, 16, 25, 25}}},
        {"split right", false, true, true, {{39, 16, 49, 25}}},
        {"split both", true, true, true, {{15, 16, 25, 25}, {39, 16, 49, 25}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh plan per case keeps a right slot from an earlier case from lingering.
        plan = plantyp{};
        setze(1, 2, 5, "AB", "M", "101", f.links_verzichtbar);
        setze(1, 2, 6, f.rechts_belegt ? "CD" : "", "", "", f.rechts_verzichtbar);

        c.clear();
        zeichne_tag(c, plan, tabelle, opt, 1);
        // A full day redraw shows no squares; only zeichne_feld draws them, marked or not.
        EXPECT_TRUE(lime_rechtecke().empty());

        for (const bool markiert : {false, true}) {
            c.clear();
            zeichne_feld(c, plan, tabelle, opt, 1, 2, 3, markiert);
            const auto quadrate = lime_rechtecke();
            ASSERT_EQ(quadrate.size(), f.quadrate.size());
            for (std::size_t i = 0; i < quadrate.size(); ++i) {
                const DrawOp& q = quadrate[i];
                // A single lesson's square sits at the right edge of the cell (40..49). A split
                // cell's left square sits at 15..25 and its right square at 39..49, all of them in
                // rows 16..25.
                EXPECT_EQ((std::vector<int>{q.x1 - 150, q.y1 - 150, q.x2 - 150, q.y2 - 150}), f.quadrate[i]);
                EXPECT_EQ(q.pen.color, ui::colors::lime);
            }
            const ui::Color zellfarbe = markiert ? ui::colors::yellow : ui::colors::white;
            // Texts in other colours are skipped. Every black text drawn after a square must use
            // the cell's brush again: yellow when the cell is marked, white otherwise.
            for (const auto& t : sichtbare_texte_in_zelle(3, 2)) {
                if (t.font.color != ui::colors::black)
                    continue;
                EXPECT_EQ(t.brush.color, zellfarbe) << "the cell colour comes back after a square: " << t.text;
            }
        }
    }
}

TEST_F(DayGridTest, SelectedLessonCellIsYellowWithItsClassTextsHighlighted)
{
    setze(3, 4, 5, "AB", "M", "101");
    setze(3, 4, 7, "CD", "D", "102");

    zeichne_feld(c, plan, tabelle, opt, 3, 4, 3, true);

    // The first operation is the cell background with a black outline; the two band lines at 325
    // and 350 follow.
    const DrawOp zelle = c.ops.front();
    EXPECT_EQ(zelle.kind, DrawOp::Kind::rectangle);
    EXPECT_EQ((std::vector<int>{zelle.x1, zelle.y1, zelle.x2, zelle.y2}), (std::vector<int>{150, 300, 200, 375}));
    EXPECT_EQ(zelle.brush.color, ui::colors::yellow);
    EXPECT_EQ(zelle.pen, (ui::Pen{ui::colors::black, 1}));
    EXPECT_TRUE(hat_linie(150, 325, 200, 325));
    EXPECT_TRUE(hat_linie(150, 350, 200, 350));

    erwarte_text(letzter_text(165, 301), "AB", 12);
    erwarte_text(letzter_text(165, 328), "M", 10);
    EXPECT_EQ(letzter_text(165, 301).brush.color, ui::colors::yellow);
    EXPECT_EQ(letzter_text(165, 353).brush.color, ui::colors::yellow);
    // The same call also redraws class 4's texts in that row, but with a white brush, so only the
    // selected class carries yellow.
    EXPECT_EQ(letzter_text(215, 301).brush.color, ui::colors::white);
    EXPECT_EQ(letzter_text(215, 353).brush.color, ui::colors::white);
}

TEST_F(DayGridTest, HeaderAndCornerCellsRedrawOnlyThemselves)
{
    plan.klasse(2).klasse.assign("6b");
    plan.klasse(2).klassenlehrer.assign("Ab");
    plan.klasse(2).klassenraum.assign("12");
    plan.zeit(3).beginn.assign("09:40");
    plan.zeit(3).ende.assign("10:25");
    setze(5, 3, 3, "XY", "M", "101");
    // With Stunden081 set, period 3 is labelled 2 further down.
    opt.Stunden081 = true;

    // Period 0 addresses a class header. Only its background, its divider and its three texts are
    // drawn, and not class 2's lesson set for period 3.
    zeichne_feld(c, plan, tabelle, opt, 5, 0, 2, true);
    EXPECT_EQ(c.ops.front().brush.color, ui::colors::yellow);
    EXPECT_TRUE(hat_linie(125, 50, 125, 75));
    erwarte_text(letzter_text(115, 15), "6b", 12);
    erwarte_text(letzter_text(104, 53), "Ab", 8);
    erwarte_text(letzter_text(129, 53), "12", 8);
    EXPECT_EQ(c.texts().size(), 3u) << "no lesson row is touched";

    c.clear();
    // Class 0 addresses a period's label cell: the background, two band lines from x 15, the two
    // times and the label.
    zeichne_feld(c, plan, tabelle, opt, 5, 3, 0, true);
    const DrawOp zelle = c.ops.front();
    EXPECT_EQ((std::vector<int>{zelle.x1, zelle.y1, zelle.x2, zelle.y2}), (std::vector<int>{0, 225, 50, 300}));
    EXPECT_TRUE(hat_linie(15, 250, 50, 250));
    EXPECT_TRUE(hat_linie(15, 275, 50, 275));
    erwarte_text(letzter_text(15, 227), "09:40", 8);
    erwarte_text(letzter_text(15, 277), "10:25", 8);
    erwarte_text(letzter_text(2, 251), "2", 12);
    EXPECT_EQ(c.texts().size(), 3u);

    c.clear();
    // Period 0 with class 0 is the corner: just the background and the day name, two operations.
    zeichne_feld(c, plan, tabelle, opt, 5, 0, 0, false);
    EXPECT_EQ(c.ops.size(), 2u);
    EXPECT_EQ(c.ops.front().brush.color, ui::colors::white);
    erwarte_text(letzter_text(5, 15), "Fr", 12);
}

TEST_F(DayGridTest, CellsOutsideTheGridDrawNothing)
{
    // Class 20, period 10, day 0 and day 7 lie outside what zeichne_feld accepts, and day 0 lies
    // outside what zeichne_tag accepts. None of these calls records anything.
    zeichne_feld(c, plan, tabelle, opt, 1, 1, 20, true);
    zeichne_feld(c, plan, tabelle, opt, 1, 10, 1, true);
    zeichne_feld(c, plan, tabelle, opt, 0, 1, 1, true);
    zeichne_feld(c, plan, tabelle, opt, 7, 1, 1, true);
    zeichne_tag(c, plan, tabelle, opt, 0);
    EXPECT_TRUE(c.ops.empty());
}

TEST_F(DayGridTest, EveryRoutineLeavesBlackPenWhiteBrushAndBlackFont)
{
    // Both halves of class 1 carry teacher AB and the dispensable mark. The drawing therefore
    // passes through red texts and lime squares before it has to restore the canvas.
    setze(1, 1, 1, "AB", "M", "101", true);
    setze(1, 1, 2, "AB", "D", "101", true); // red marks on the way
    const ui::Pen schwarz{ui::colors::black, 1};
    const ui::Brush weiss{ui::colors::white, false};

    verstelle_zustand();
    zeichne_raster(c, plan, opt);
    EXPECT_EQ(c.pen, schwarz);
    EXPECT_EQ(c.brush, weiss);
    EXPECT_EQ(c.font.color, ui::colors::black);
    // After the raster, the font name is also back to that of the base font.
    EXPECT_EQ(c.font.name, grundschrift().name);

    const struct {
        int stunde, klasse;
    } zellen[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto z : zellen) {
        verstelle_zustand();
        zeichne_feld(c, plan, tabelle, opt, 1, z.stunde, z.klasse, true);
        EXPECT_EQ(c.pen, schwarz) << z.stunde << "," << z.klasse;
        EXPECT_EQ(c.brush, weiss) << z.stunde << "," << z.klasse;
        EXPECT_EQ(c.font.color, ui::colors::black) << z.stunde << "," << z.klasse;
    }

    verstelle_zustand();
    zeichne_tag(c, plan, tabelle, opt, 1);
    EXPECT_EQ(c.pen, schwarz);
    EXPECT_EQ(c.brush, weiss);
    EXPECT_EQ(c.font.color, ui::colors::black);
}

} // namespace
} // namespace editor

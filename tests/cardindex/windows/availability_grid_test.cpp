/*
 * Checks a card's availability picture: 20-pixel columns, one per day after a label column, and
 * 15-pixel rows, one per period after a label row, inside a 140 by 150 frame.
 * schalte_verfuegbarkeit maps a click to one gesperrt byte and flips it, returning false outside
 * the cells. zeichne_verfuegbarkeit draws the frame, labels, grid lines and a red cross per
 * blocked period onto a recording canvas without changing the card.
 */
#include "cardindex/availability_grid.h"
#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace cardindex {
namespace {

struct Klick {
    int x, y;
    // Expected day and period, each counted from 1, or none when the click must be ignored and
    // return false.
    std::optional<std::pair<int, int>> zelle; // day, period; none: ignored
};

// Prints a click as its coordinates so a failing parameter is readable in the test output.
std::ostream& operator<<(std::ostream& out, const Klick& klick)
{
    return out << "(" << klick.x << ", " << klick.y << ")";
}

class SchalteVerfuegbarkeit : public ::testing::TestWithParam<Klick> {};

TEST_P(SchalteVerfuegbarkeit, TogglesTheCellUnderTheClickOnly)
{
    const Klick klick = GetParam();
    // A zeroed card and its copy; the expected cell is set in the copy, and the whole-object
    // compare shows any other byte that changed.
    karteikarte karte{};
    karteikarte vorher = karte;

    EXPECT_EQ(schalte_verfuegbarkeit(karte, klick.x, klick.y), klick.zelle.has_value());
    if (klick.zelle) {
        const auto [tag, stunde] = *klick.zelle;
        EXPECT_EQ(karte.gesperrt[tag - 1][stunde - 1], 1);
        vorher.gesperrt[tag - 1][stunde - 1] = 1;
    }
    EXPECT_EQ(std::memcmp(&karte, &vorher, sizeof karte), 0) << "another byte changed";
}

INSTANTIATE_TEST_SUITE_P(
    Grid, SchalteVerfuegbarkeit,
    ::testing::Values(Klick{20, 15, {{1, 1}}},   // the grid lines belong to the cell right and below
                      Klick{39, 29, {{1, 1}}},   // the last pixel of a cell
                      Klick{40, 30, {{2, 2}}},
                      Klick{139, 149, {{6, 9}}}, // the last pixel of the picture
                      Klick{70, 100, {{3, 6}}},
                      Klick{19, 60, std::nullopt},  // label column
                      Klick{0, 0, std::nullopt},    // corner
                      Klick{60, 14, std::nullopt},  // label row
                      Klick{140, 60, std::nullopt}, // beyond Saturday
                      Klick{60, 150, std::nullopt}, // beyond period 9
                      Klick{-25, 60, std::nullopt}, Klick{60, -20, std::nullopt}));

TEST(SchalteVerfuegbarkeitWerte, OneBecomesZeroAndAnyOtherValueOne)
{
    for (const auto& [vorher, nachher] : {std::pair<int, int>{1, 0}, {0, 1}, {2, 1}, {255, 1}}) {
        karteikarte karte{};
        karte.gesperrt[3][4] = static_cast<std::uint8_t>(vorher);
        // Pixel (85, 80) is day 4, period 5, so gesperrt[3][4] flips.
        ASSERT_TRUE(schalte_verfuegbarkeit(karte, 20 * 4 + 5, 15 * 5 + 5));
        EXPECT_EQ(karte.gesperrt[3][4], nachher) << "from " << vorher;
    }
}

class ZeichneVerfuegbarkeit : public ::testing::Test {
protected:
    ui::RecordingCanvas canvas;
    karteikarte karte{};
};

TEST_F(ZeichneVerfuegbarkeit, FrameLabelsAndGridLines)
{
    // The canvas starts with a thick blue pen and a yellow brush, so the checks show that the
    // drawing sets its own white brush and thin black pen.
    canvas.pen = ui::Pen{ui::colors::blue, 3};
    canvas.brush = ui::Brush{ui::colors::yellow, true};
    zeichne_verfuegbarkeit(canvas, karte, false);

    const auto rahmen = canvas.rectangles();
    ASSERT_EQ(rahmen.size(), 1u);
    EXPECT_EQ(std::tie(rahmen[0].x1, rahmen[0].y1, rahmen[0].x2, rahmen[0].y2), std::make_tuple(0, 0, 140, 150));
    EXPECT_EQ(rahmen[0].brush, (ui::Brush{ui::colors::white, false}));
    EXPECT_EQ(rahmen[0].pen, (ui::Pen{ui::colors::black, 1}));

    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (int tag = 1; tag <= 6; ++tag) {
        // Each day label sits 3 pixels into its column at y 1.
        const auto texte = canvas.texts_at(20 * tag + 3, 1);
        ASSERT_EQ(texte.size(), 1u) << "day " << tag;
        EXPECT_EQ(texte[0].text, tage[tag - 1]);
        EXPECT_EQ(texte[0].font.name, "Arial");
        EXPECT_EQ(texte[0].font.size, 8);
        EXPECT_EQ(texte[0].font.color, ui::colors::black);
    }

    const auto linien = canvas.lines();
    // Seven vertical lines at x 20 to 140 come first, then ten horizontal ones at y 15 to 150, all
    // thin black.
    ASSERT_EQ(linien.size(), 7u + 10u);
    for (int i = 0; i < 7; ++i) {
        const auto& l = linien[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2), std::make_tuple(20 * (i + 1), 0, 20 * (i + 1), 150));
    }
    for (int i = 0; i < 10; ++i) {
        const auto& l = linien[static_cast<std::size_t>(7 + i)];
        EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2), std::make_tuple(0, 15 * (i + 1), 140, 15 * (i + 1)));
    }
    for (const auto& l : linien)
        EXPECT_EQ(l.pen, (ui::Pen{ui::colors::black, 1}));
}

TEST_F(ZeichneVerfuegbarkeit, PeriodLabelsFollowStunden081AndTheCardStaysUnchanged)
{
    karte.gesperrt[0][0] = 1;
    const karteikarte vorher = karte;
    // With stunden_0_8 the period labels at (2, 15 * period) read 0 to 8 instead of 1 to 9;
    // drawing never writes to the card.
    for (const bool stunden_0_8 : {false, true}) {
        canvas.clear();
        zeichne_verfuegbarkeit(canvas, karte, stunden_0_8);
        for (int stunde = 1; stunde <= 9; ++stunde) {
            const auto texte = canvas.texts_at(2, 15 * stunde);
            ASSERT_EQ(texte.size(), 1u) << "period " << stunde;
            EXPECT_EQ(texte[0].text, std::to_string(stunden_0_8 ? stunde - 1 : stunde));
        }
    }
    EXPECT_EQ(std::memcmp(&karte, &vorher, sizeof karte), 0);
}

TEST_F(ZeichneVerfuegbarkeit, BlockedPeriodsGetRedCrossesAndThePenReturnsToThinBlack)
{
    karte.gesperrt[1][2] = 1; // Tuesday, period 3
    karte.gesperrt[5][8] = 1; // Saturday, period 9
    // Only a value of 1 draws a cross; 2 draws none.
    karte.gesperrt[0][0] = 2; // only 1 means blocked
    zeichne_verfuegbarkeit(canvas, karte, false);

    std::vector<ui::DrawOp> kreuze;
    for (const auto& l : canvas.lines())
        if (l.pen == ui::Pen{ui::colors::red, 2})
            kreuze.push_back(l);
    ASSERT_EQ(kreuze.size(), 4u);
    // Tuesday period 3 spans x 40 to 60 and y 45 to 60. The cross runs from one pixel inside the
    // top left corner to one pixel short of the next grid lines, first downward, then upward.
    // Afterwards the pen is back to thin black.
    EXPECT_EQ(std::tie(kreuze[0].x1, kreuze[0].y1, kreuze[0].x2, kreuze[0].y2), std::make_tuple(41, 46, 59, 59));
    EXPECT_EQ(std::tie(kreuze[1].x1, kreuze[1].y1, kreuze[1].x2, kreuze[1].y2), std::make_tuple(41, 59, 59, 46));
    EXPECT_EQ(std::tie(kreuze[2].x1, kreuze[2].y1, kreuze[2].x2, kreuze[2].y2), std::make_tuple(121, 136, 139, 149));
    EXPECT_EQ(std::tie(kreuze[3].x1, kreuze[3].y1, kreuze[3].x2, kreuze[3].y2), std::make_tuple(121, 149, 139, 136));
    EXPECT_EQ(canvas.pen, (ui::Pen{ui::colors::black, 1}));
}

} // namespace
} // namespace cardindex

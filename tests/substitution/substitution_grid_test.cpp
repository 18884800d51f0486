/*
 * Tests drawing the substitution grid onto a recording canvas and mapping mouse positions back to
 * slots. The fixture builds a school where MEI teaches, derives the week's texts with
 * baue_vertretung and passes them with the table, plan, teacher table, options, font and selected
 * slot to zeichne_vertretungsraster. The canvas records every operation and keeps its final pen
 * and font, which the tests compare. The expected values give cells 40 wide and 20 high: a head
 * column and six days, a head row and nine periods.
 */
#include "substitution/substitution_grid.h"
#include "tests/substitution/substitution_test_support.h"
#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace substitution {
namespace {

using test::Schule;

class VertretungsrasterTest : public ::testing::Test {
protected:
    VertretungsrasterTest()
    {
        schule.klasse(1, "5a").klasse(2, "6b");
        schule.stunde(1, 1, 1, "MEI", "D", "R1").stunde(1, 1, 3, "MEI", "M", "R1");
        schule.stunde(2, 2, 1, "MEI", "E", "R1");
    }

    // Defaults 0, 0 select no slot; the table and options are read at each call, so a test changes
    // them before drawing.
    void zeichne(int wahl_tag = 0, int wahl_stunde = 0)
    {
        const wochentexte texte = baue_vertretung(vertretung, schule.plan(), "MEI");
        zeichne_vertretungsraster(canvas, {vertretung, texte, schule.plan(), schule.lehrertabelle(), optionen,
                                           ui::Font{"Arial", 12, ui::colors::black, false}, wahl_tag, wahl_stunde});
    }

    // The texts drawn at (x, y).
    std::vector<std::string> texte_bei(int x, int y) const
    {
        std::vector<std::string> t;
        for (const ui::DrawOp& op : canvas.texts_at(x, y))
            t.push_back(op.text);
        return t;
    }

    // at(0) throws when nothing is drawn at the point, so a missing text fails the test instead of
    // reading past the vector.
    ui::Color farbe_bei(int x, int y) const { return canvas.texts_at(x, y).at(0).font.color; }

    Schule schule;
    vertretungstabelle vertretung{};
    model::optionen_t optionen;
    ui::RecordingCanvas canvas;
};

TEST_F(VertretungsrasterTest, WipesThePictureAndDrawsTheGridAndItsHeads)
{
    zeichne();
    // The first operation wipes the picture: a white rectangle with a black 1-pixel pen from 0,0
    // to 281,200, one pixel beyond the last vertical line at 280.
    const ui::DrawOp& rahmen = canvas.ops.at(0);
    EXPECT_EQ(rahmen.kind, ui::DrawOp::Kind::rectangle);
    EXPECT_EQ(std::vector<int>({rahmen.x1, rahmen.y1, rahmen.x2, rahmen.y2}), std::vector<int>({0, 0, 281, 200}));
    EXPECT_EQ(rahmen.pen, (ui::Pen{ui::colors::black, 1}));
    EXPECT_EQ(rahmen.brush, (ui::Brush{ui::colors::white, false}));

    std::vector<std::vector<int>> linien;
    for (const ui::DrawOp& op : canvas.lines())
        linien.push_back({op.x1, op.y1, op.x2, op.y2});
    std::vector<std::vector<int>> erwartet;
    // Vertical lines every 40 pixels from 40 to 280, then horizontal lines every 20 from 20 to
    // 200, in that order and no others.
    for (int x = 40; x <= 280; x += 40)
        erwartet.push_back({x, 0, x, 200});
    for (int y = 20; y <= 200; y += 20)
        erwartet.push_back({0, y, 280, y});
    EXPECT_EQ(linien, erwartet);

    // Heads sit 2 pixels inside their cell: period numbers at x 2, day names at y 2; (50,2) is
    // Monday's head, (250,2) Saturday's.
    EXPECT_EQ(texte_bei(2, 22), std::vector<std::string>{"1"});
    EXPECT_EQ(texte_bei(2, 182), std::vector<std::string>{"9"});
    EXPECT_EQ(texte_bei(50, 2), std::vector<std::string>{"Mo"});
    EXPECT_EQ(texte_bei(250, 2), std::vector<std::string>{"Sa"});
    // The heads are drawn in 9-point Arial although the font passed in is 12-point.
    const ui::DrawOp kopf = canvas.texts().at(0);
    EXPECT_EQ(kopf.font, (ui::Font{"Arial", 9, ui::colors::black, false}));
    EXPECT_EQ(kopf.brush, (ui::Brush{ui::colors::white, false})); // opaque on white
}

TEST_F(VertretungsrasterTest, NumbersThePeriodsFromZeroWhileTheOptionIsTicked)
{
    // With Stunden081 ticked the same nine rows are labelled 0 to 8.
    optionen.Stunden081 = true;
    zeichne();
    EXPECT_EQ(texte_bei(2, 22), std::vector<std::string>{"0"});
    EXPECT_EQ(texte_bei(2, 182), std::vector<std::string>{"8"});
}

TEST_F(VertretungsrasterTest, ShowsClassAndSubjectUncutWhereNoCoverIsChosen)
{
    zeichne();
    EXPECT_EQ(texte_bei(42, 21), std::vector<std::string>{"5a&"});
    EXPECT_EQ(texte_bei(60, 21), std::vector<std::string>{"##"});
    EXPECT_EQ(texte_bei(82, 41), std::vector<std::string>{"5a"});
    EXPECT_EQ(texte_bei(100, 41), std::vector<std::string>{"E"});
    // 9 period numbers, 6 day names and class and subject in each of the two lesson cells: 19
    // texts and nothing else.
    EXPECT_EQ(canvas.texts().size(), 9u + 6u + 4u);
}

struct CoverFall {
    const char* name;
    const char* vertreter;
    bool gesperrt;
    bool stunde_dort;
    bool verzichtbar;
    ui::Color farbe;
};

class VertreterFarbe : public ::testing::TestWithParam<CoverFall> {};

TEST_P(VertreterFarbe, GreenWhenFreeRedWhenBlockedOrBusy)
{
    const CoverFall& f = GetParam();
    Schule schule;
    schule.klasse(1, "5a").stunde(1, 1, 1, "MEI", "D", "R1").lehrer(1, "AB");
    // Blocks entry 1, AB, on Monday period 1, the slot AB covers.
    if (f.gesperrt)
        schule.gesperrt(1, 1, 1);
    if (f.stunde_dort)
        schule.stunde(1, 1, 5, "AB", "M", "R2", f.verzichtbar);
    vertretungstabelle vertretung{};
    vertretung.eintrag(1, 1).vertreter.assign(f.vertreter);
    const wochentexte texte = baue_vertretung(vertretung, schule.plan(), "MEI");
    ui::RecordingCanvas canvas;
    const model::optionen_t optionen;
    zeichne_vertretungsraster(canvas, {vertretung, texte, schule.plan(), schule.lehrertabelle(), optionen,
                                       ui::Font{}, 0, 0});

    const std::vector<ui::DrawOp> cover = canvas.texts_at(50, 21);
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_EQ(cover[0].text, f.vertreter);
    EXPECT_EQ(cover[0].font.color, f.farbe);
    EXPECT_TRUE(canvas.texts_at(42, 21).empty()); // the class gives way to the cover
    // The canvas font is black again after drawing, so a coloured cover does not carry over to
    // later text.
    EXPECT_EQ(canvas.font.color, ui::colors::black);
}

// The name generator gives each instance its case name, so a failure reads like ".../gesperrt".
INSTANTIATE_TEST_SUITE_P(
    Faelle, VertreterFarbe,
    ::testing::Values(CoverFall{"frei", "AB", false, false, false, frei_gruen},
                      CoverFall{"gesperrt", "AB", true, false, false, ui::colors::red},
                      CoverFall{"feste_Stunde", "AB", false, true, false, ui::colors::red},
                      CoverFall{"nur_verzichtbar", "AB", false, true, true, frei_gruen},
                      CoverFall{"aufgeteilt", "##", false, false, false, frei_gruen},
                      CoverFall{"entfaellt", "XX", false, false, false, frei_gruen}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(VertretungsrasterTest, MarksTheSelectionInRedAndLeavesThePenBlack)
{
    // Tuesday period 2 is the cell 80 to 120, 40 to 60; its marks are the last two lines, one
    // pixel inside its left and right edge from y 41 to 59, red, while the pen ends black.
    zeichne(2, 2);
    const std::vector<ui::DrawOp> linien = canvas.lines();
    ASSERT_GE(linien.size(), 2u);
    const ui::DrawOp& links = linien[linien.size() - 2];
    const ui::DrawOp& rechts = linien.back();
    EXPECT_EQ(std::vector<int>({links.x1, links.y1, links.x2, links.y2}), std::vector<int>({81, 41, 81, 59}));
    EXPECT_EQ(std::vector<int>({rechts.x1, rechts.y1, rechts.x2, rechts.y2}), std::vector<int>({119, 41, 119, 59}));
    EXPECT_EQ(rechts.pen.color, ui::colors::red);
    EXPECT_EQ(canvas.pen.color, ui::colors::black);
}

TEST(Wahlmarken, DrawOverInTheGivenColour)
{
    ui::RecordingCanvas canvas;
    // Slot {6, 9} is Saturday period 9, the cell 240 to 280, 180 to 200; only two lines are drawn,
    // at x 241 and 279 from y 181 to 199, in the colour given.
    zeichne_wahlmarken(canvas, {6, 9}, ui::colors::white);
    ASSERT_EQ(canvas.ops.size(), 2u);
    EXPECT_EQ(canvas.ops[0].x1, 241);
    EXPECT_EQ(canvas.ops[1].x1, 279);
    EXPECT_EQ(canvas.ops[1].y1, 181);
    EXPECT_EQ(canvas.ops[1].y2, 199);
    EXPECT_EQ(canvas.ops[0].pen.color, ui::colors::white);
}

TEST(FeldUnterMaus, OnlyLessonSlotsInsideTheWeekCount)
{
    vertretungstabelle vertretung{};
    vertretung.eintrag(1, 1).klasse.assign("5a");
    vertretung.eintrag(6, 9).klasse.assign("6b");
    vertretung.eintrag(3, 3).vertreter.assign("AB"); // a cover without a lesson cannot be selected

    // (40,20) is the first pixel of Monday period 1 and (279,199) the last of Saturday period 9;
    // both slots hold a class.
    EXPECT_EQ(feld_unter_maus(vertretung, 40, 20), (rasterfeld{1, 1}));
    EXPECT_EQ(feld_unter_maus(vertretung, 279, 199), (rasterfeld{6, 9}));
    // Misses: the head column, the head row, x 280 and y 200 just past the grid, Wednesday period
    // 3 with only a cover, empty Monday period 2, and a negative x.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {39, 25}, {45, 19}, {280, 190}, {250, 200}, {130, 70}, {50, 45}, {-1, 25}})
        EXPECT_EQ(feld_unter_maus(vertretung, x, y), std::nullopt) << x << ", " << y;
}

} // namespace
} // namespace substitution

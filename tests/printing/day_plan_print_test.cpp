/*
 * Drives the landscape day plan print through a recording printer and checks its first page op by
 * op in logical units. The fixture prints one day of the plan and reads the recorded ops through
 * the shared week-print helpers. It adds three views of those ops: all texts in drawing order, the
 * underlays with their colours, and the position of an op. The grid is 1000 by 750 units, with one
 * 50-unit column per class and one 75-unit row per period, so class k, period p has its cell at
 * (50k, 75p).
 */
#include "printing/day_plan_print.h"

#include "week_print_test_support.h"

#include <algorithm>
#include <tuple>

namespace {

using ui::DrawOp;

class DayPlanPrintTest : public WeekPrintTest {
protected:
    // Day numbers run 1 to 6, where 2 prints "Di" and 6 prints "Sa"; days 0 and 7 start no job.
    void drucke(int tag = 1) { printing::drucke_plan(drucker, *plan, optionen, uhr, tag); }

    // Texts come in the order they were drawn, so a test can compare the whole sequence and not
    // only positions.
    std::vector<std::string> alle_texte() const
    {
        std::vector<std::string> result;
        for (const auto& op : von_art(seite(), DrawOp::Kind::text))
            result.push_back(op.text);
        return result;
    }

    // The underlays as (x1, y1, x2, y2) in logical units with their colour.
    struct Unterlage {
        int x1, y1, x2, y2;
        ui::Color farbe;
        friend bool operator==(const Unterlage&, const Unterlage&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Unterlage& u)
        {
            return out << "(" << u.x1 << "," << u.y1 << ")-(" << u.x2 << "," << u.y2 << ") rgb " << int(u.farbe.r)
                       << "," << int(u.farbe.g) << "," << int(u.farbe.b);
        }
    };
    // Device coordinates are divided by the fixture's scale to get back to logical units; integer
    // division truncates, so a rectangle off whole units would not match.
    std::vector<Unterlage> farben() const
    {
        std::vector<Unterlage> result;
        for (const auto& op : unterlagen())
            result.push_back({op.x1 / skala, op.y1 / skala, op.x2 / skala, op.y2 / skala, op.brush.color});
        return result;
    }

    // Position of the first op drawn at the device point of the logical (x, y).
    std::size_t stelle(DrawOp::Kind art, int x, int y) const
    {
        // Returns the page index of the first op of that kind whose start point is the device
        // point of (x, y); when none matches it returns the page size, which sorts after every
        // drawn op.
        const auto& ops = seite();
        const auto it = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
            return op.kind == art && op.x1 == x * skala && op.y1 == y * skala;
        });
        return static_cast<std::size_t>(it - ops.begin());
    }
};

TEST_F(DayPlanPrintTest, AnEmptyPlanPrintsTheWholeGridWithNumbersDayAndDate)
{
    // Even an empty plan prints the whole grid.
    drucke(2);
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::landscape);
    EXPECT_TRUE(rechteck(0, 0, 1000, 750));
    EXPECT_TRUE(unterlagen().empty());

    // There are 20 thick column lines, the last at x = 1000, and 10 thick row lines, the last at y
    // = 750; each is drawn in one op of width 2.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(linienbreiten(50 * i, 0, 50 * i, 750), std::vector<int>{2}) << i;
    for (int j = 1; j <= 10; ++j)
        EXPECT_EQ(linienbreiten(0, 75 * j, 1000, 75 * j), std::vector<int>{2}) << j;
    // Each period row is cut into thirds by thin lines at +25 and +50. They start at x = 15, which
    // leaves the period-number column open, so nine rows give 18 lines.
    for (int j = 1; j <= 9; ++j) {
        EXPECT_EQ(linienbreiten(15, 75 * j + 25, 1000, 75 * j + 25), std::vector<int>{1}) << j;
        EXPECT_EQ(linienbreiten(15, 75 * j + 50, 1000, 75 * j + 50), std::vector<int>{1}) << j;
    }
    // The header band from y = 50 to 75 is halved in every class column, giving 19 lines at x =
    // 75, 125 … 975.
    for (int i = 1; i <= 19; ++i)
        EXPECT_EQ(linienbreiten(50 * i + 25, 50, 50 * i + 25, 75), std::vector<int>{1}) << i;
    // The total is 20 + 10 + 18 + 19 = 67 lines, so no line may be drawn twice or added anywhere
    // else.
    EXPECT_EQ(von_art(seite(), DrawOp::Kind::line).size(), 20u + 10u + 18u + 19u);

    // Only the nine period numbers, the short day name and the date line appear; unnamed classes
    // add no header text.
    EXPECT_EQ(alle_texte(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "Di",
                                                      "Stand: 14.12.2026"}));
    // Period numbers sit at x = 2, y = 75p + 26, which is 701 for period 9.
    EXPECT_EQ(groesse_bei(2, 75 * 9 + 26), 12);
    EXPECT_EQ(text_bei(5, 15), "Di");
    EXPECT_EQ(groesse_bei(5, 15), 12);
    EXPECT_EQ(text_bei(5, 780), "Stand: 14.12.2026");
    EXPECT_EQ(groesse_bei(5, 780), 12);
    erwarte_aufgeraeumt();
}

TEST_F(DayPlanPrintTest, TheFrameComesFirstWithPenOneThenTheThickLines)
{
    drucke();
    const auto& ops = seite();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::rectangle);
    EXPECT_EQ(ops[0].pen.width, 1);
    EXPECT_TRUE(ops[0].brush.clear);
    // Thick lines are drawn columns first: the line at x = 50 precedes the first row line at y =
    // 75, and the last row line at 750 precedes the first thin line at (15, 100).
    EXPECT_LT(stelle(DrawOp::Kind::line, 50, 0), stelle(DrawOp::Kind::line, 0, 75));
    EXPECT_LT(stelle(DrawOp::Kind::line, 0, 750), stelle(DrawOp::Kind::line, 15, 100));
}

TEST_F(DayPlanPrintTest, HeadersOfClassesAndPeriods)
{
    klasse(1, "5a", "M\xDC", "101");
    klasse(19, "13", "XY", "R2");
    klasse(20, "20a", "ZZ", "R9"); // class 20 is never printed
    plan->zeit(1).beginn.assign("7:45");
    plan->zeit(1).ende.assign("8:30");
    plan->zeit(9).beginn.assign("15:00");
    drucke();
    // A header puts the class name at (50k + 15, 15) in size 12 and the two further values in size
    // 8 at x = 50k + 4 and 50k + 29, y = 53.
    EXPECT_EQ(text_bei(65, 15), "5a");
    EXPECT_EQ(groesse_bei(65, 15), 12);
    EXPECT_EQ(text_bei(54, 53), "M\xDC");
    EXPECT_EQ(groesse_bei(54, 53), 8);
    EXPECT_EQ(text_bei(79, 53), "101");
    EXPECT_EQ(text_bei(965, 15), "13");
    // Begin times sit at y = 75p + 2 and end times at 75p + 52, both at x = 15 in size 8; period 1
    // gives 77 and 127, and period 9 begins at 677.
    EXPECT_EQ(text_bei(15, 77), "7:45");
    EXPECT_EQ(groesse_bei(15, 77), 8);
    EXPECT_EQ(text_bei(15, 127), "8:30");
    EXPECT_EQ(text_bei(15, 677), "15:00");
    const auto texte = alle_texte();
    // Class 20 was set up like the others, yet none of its values appear.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "20a"), 0);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "ZZ"), 0);
}

TEST_F(DayPlanPrintTest, PeriodsCountFromZeroWhileTheOptionIsTicked)
{
    optionen.Stunden081 = true;
    plan->zeit(1).beginn.assign("7:45");
    unterricht(1, 1, 1, "AB");
    drucke();
    // The option changes only the printed numbers, to 0 to 8; times and lessons stay in their
    // rows.
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(text_bei(2, 75 * p + 26), std::to_string(p - 1));
    EXPECT_EQ(text_bei(15, 77), "7:45");
    EXPECT_EQ(text_bei(65, 76), "AB");
}

TEST_F(DayPlanPrintTest, ASingleLessonStandsLargeAndAlone)
{
    unterricht(1, 2, 3, "AB", "MA", "101"); // class 2, period 2: cell at (100, 150)
    drucke();
    // A lesson alone in its cell writes its three fields at x + 15, at y + 1, + 28 and + 53, in
    // sizes 12, 10 and 10, and no halving line is drawn at x + 25.
    EXPECT_EQ(text_bei(115, 151), "AB");
    EXPECT_EQ(groesse_bei(115, 151), 12);
    EXPECT_EQ(text_bei(115, 178), "MA");
    EXPECT_EQ(groesse_bei(115, 178), 10);
    EXPECT_EQ(text_bei(115, 203), "101");
    EXPECT_EQ(groesse_bei(115, 203), 10);
    EXPECT_TRUE(linienbreiten(125, 150, 125, 225).empty());
}

TEST_F(DayPlanPrintTest, ARightLessonWithOnlyARoomSplitsTheCell)
{
    unterricht(1, 2, 3, "AB", "MA", "101");
    unterricht(1, 2, 4, "", "", "102");
    drucke();
    // A right lesson that has only a room already halves the cell. Both lessons move to size 8 at
    // x + 4 and x + 29, on rows y + 4, + 29 and + 54, and a thin line splits the cell at x + 25.
    EXPECT_EQ(text_bei(104, 154), "AB");
    EXPECT_EQ(groesse_bei(104, 154), 8);
    EXPECT_EQ(text_bei(104, 179), "MA");
    EXPECT_EQ(text_bei(104, 204), "101");
    EXPECT_EQ(text_bei(129, 154), "");
    EXPECT_EQ(text_bei(129, 179), "");
    EXPECT_EQ(text_bei(129, 204), "102");
    EXPECT_EQ(groesse_bei(129, 204), 8);
    EXPECT_EQ(linienbreiten(125, 150, 125, 225), std::vector<int>{1});
}

TEST_F(DayPlanPrintTest, AnEmptyLeftLessonLeavesTheLeftHalfEmpty)
{
    unterricht(1, 1, 2, "CD"); // class 1, period 1: cell at (50, 75)
    drucke();
    // With only the right lesson filled, the cell is still split: the left half stays blank and
    // nothing is drawn at the single-lesson place (65, 76).
    EXPECT_EQ(text_bei(79, 79), "CD");
    EXPECT_EQ(text_bei(54, 79), "");
    EXPECT_EQ(text_bei(65, 76), "");
    EXPECT_EQ(linienbreiten(75, 75, 75, 150), std::vector<int>{1});
}

TEST_F(DayPlanPrintTest, SaturdayPrintsLikeAnyDayAndClassTwentyNever)
{
    // Lessons of day 1 and of class 20 (columns 39 and 40) must stay off the Saturday page. Column
    // 37 is the left lesson of class 19, which lands in the last printed column at x = 950.
    unterricht(6, 9, 37, "SA", "SP", "TU"); // class 19
    unterricht(6, 9, 39, "ZW", "ZF", "ZR");
    unterricht(6, 9, 40, "ZX");
    unterricht(1, 9, 37, "MO");
    drucke(6);
    EXPECT_EQ(text_bei(5, 15), "Sa");
    EXPECT_EQ(text_bei(965, 676), "SA");
    const auto texte = alle_texte();
    for (const char* nie : {"ZW", "ZF", "ZR", "ZX", "MO"})
        EXPECT_EQ(std::count(texte.begin(), texte.end(), nie), 0) << nie;
}

TEST_F(DayPlanPrintTest, DaysOutsideTheWeekPrintNothing)
{
    // Days 0 and 7 lie outside 1 to 6 and must not begin a job.
    printing::drucke_plan(drucker, *plan, optionen, uhr, 0);
    printing::drucke_plan(drucker, *plan, optionen, uhr, 7);
    EXPECT_TRUE(drucker.jobs.empty());
}

// One underlay case holds the fields of the left lesson, the fields of the right lesson, and the
// expected rectangles in logical units.
struct UnterlagenFall {
    const char* name;
    std::string links_fach, links_raum; // lesson L of class 1, period 1 (cell at 50, 75)
    std::string rechts_lehrer, rechts_raum;
    std::vector<std::tuple<int, int, int, int, ui::Color>> erwartet;
};

TEST_F(DayPlanPrintTest, UnderlaysOfSingleAndSplitCells)
{
    const ui::Color gelb = ui::colors::yellow, blau = ui::colors::aqua, gruen = ui::colors::lime;
    // For the cell at (50, 75), the room row spans y 126 to 149 and the subject row 101 to 124,
    // one unit inside the lines. The halves of a split cell end at x = 74 or start at 76. A
    // remedial room only gets a patch in the lower right of its room field, for example 75 to 99
    // by 137 to 149 for a single lesson.
    const std::vector<UnterlagenFall> faelle = {
        {"gym any case", "SP", "tu", "", "", {{51, 126, 99, 149, gelb}}},
        {"gym with a blank", "SP", "TU ", "", "", {}},
        {"swimming", "SP", "SW", "", "", {{51, 126, 99, 149, blau}}},
        {"remedial subject and room",
         "f\xF6",
         "F\xD6",
         "",
         "",
         {{51, 101, 99, 124, gruen}, {75, 137, 99, 149, gruen}}},
        {"remedial subject in the gym", "F\xD6", "TU", "", "", {{51, 126, 99, 149, gelb}, {51, 101, 99, 124, gruen}}},
        {"right half swimming", "MA", "101", "XY", "SW", {{76, 126, 99, 149, blau}}},
        {"left half gym", "SP", "TU", "XY", "102", {{51, 126, 74, 149, gelb}}},
        {"left and right remedial rooms",
         "MA",
         "F\xD6",
         "XY",
         "f\xF6",
         {{62, 137, 74, 149, gruen}, {88, 137, 99, 149, gruen}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from no jobs and a fresh plan, so only its own page is read.
        drucker.jobs.clear();
        *plan = model::plantyp{};
        unterricht(1, 1, 1, "AB", f.links_fach, f.links_raum);
        // The right lesson never gets a subject, so its room alone decides its underlay.
        unterricht(1, 1, 2, f.rechts_lehrer, "", f.rechts_raum);
        drucke();
        std::vector<Unterlage> erwartet;
        for (const auto& [x1, y1, x2, y2, farbe] : f.erwartet)
            erwartet.push_back({x1, y1, x2, y2, farbe});
        EXPECT_EQ(farben(), erwartet);
    }
}

TEST_F(DayPlanPrintTest, UnderlaysLieUnderTheirTextsAndFollowTheirOptions)
{
    unterricht(1, 1, 1, "AB", "F\xD6", "TU");
    unterricht(1, 2, 1, "CD", "MA", "SW");
    drucke();
    // The room underlay and the subject underlay are both drawn before the lesson's first text, so
    // they lie under it.
    EXPECT_LT(stelle(DrawOp::Kind::rectangle, 51, 126), stelle(DrawOp::Kind::text, 65, 76));
    EXPECT_LT(stelle(DrawOp::Kind::rectangle, 51, 101), stelle(DrawOp::Kind::text, 65, 76));

    // With all three options off, the same plan prints with no underlay at all.
    optionen.Sporthalle1 = false;
    optionen.Schwimmen1 = false;
    optionen.Foerder1 = false;
    drucker.jobs.clear();
    drucke();
    EXPECT_TRUE(unterlagen().empty());
    erwarte_aufgeraeumt();
}

} // namespace

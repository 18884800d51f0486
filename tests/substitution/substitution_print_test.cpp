/*
 * Prints substitution plans onto a recording printer and checks the recorded drawing operations.
 * Each fixture test fills a small school, and drucke builds the table for the absent teacher from
 * the plan, prints it with a fixed font and date, and returns the only recorded page. texte_bei
 * then finds texts by their exact anchor point in logical units. Day columns and period rows are
 * each 100 units wide from 100 on, with the heading row and time column before them and the foot
 * line below the frame at 1000. A parameterized suite checks vertretungsnotiz, the note printed
 * under a cover teacher's code.
 */
#include "substitution/substitution_print.h"
#include "tests/substitution/substitution_test_support.h"
#include "ui/recording_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace substitution {
namespace {

using test::Schule;

// The recording printer's upright page is 4800 x 6600 pixels: six pixels per logical unit.
constexpr int px(int v) { return 6 * v; }

class VertretungsdruckTest : public ::testing::Test {
protected:
    // Class 1 is "5a" and class 2 is "6b"; lessons in columns 1 and 2 belong to the first, columns
    // 3 and 4 to the second.
    VertretungsdruckTest() { schule.klasse(1, "5a").klasse(2, "6b"); }

    // The table is rebuilt from the plan on every call, so covers set on vertretung beforehand are
    // kept while its lesson texts follow the plan. The returned reference points into drucker.jobs
    // and lives as long as the fixture.
    const std::vector<ui::DrawOp>& drucke(std::string_view fehlender = "MEI")
    {
        baue_vertretung(vertretung, schule.plan(), fehlender);
        drucke_vertretung(drucker, {vertretung, fehlender, schule.plan(), schule.lehrertabelle(), optionen,
                                    ui::Font{"Arial", 12, ui::colors::black, false}, rtl::Date{2026, 12, 14}});
        // EXPECT_EQ does not stop the test, so the at() calls below throw on a missing job or page
        // instead of reading past the end.
        EXPECT_EQ(drucker.jobs.size(), 1u);
        EXPECT_EQ(drucker.jobs.at(0).pages.size(), 1u);
        return drucker.jobs.at(0).pages.at(0);
    }

    // The texts at a logical point, with their sizes.
    std::vector<std::pair<std::string, int>> texte_bei(const std::vector<ui::DrawOp>& seite, int x, int y) const
    {
        std::vector<std::pair<std::string, int>> t;
        // Only exact anchor matches count: a text drawn one pixel off is not found, and several
        // texts at one point come back in drawing order.
        for (const ui::DrawOp& op : seite)
            if (op.kind == ui::DrawOp::Kind::text && op.x1 == px(x) && op.y1 == px(y))
                t.emplace_back(op.text, op.font.size);
        return t;
    }

    using T = std::vector<std::pair<std::string, int>>;

    Schule schule;
    vertretungstabelle vertretung{};
    model::optionen_t optionen;
    ui::RecordingPrinter drucker;
};

TEST_F(VertretungsdruckTest, OneUprightPageWithFrameThickGridAndThinBands)
{
    // Landscape and a 7-pixel pen are set first to show that the print still comes out upright and
    // draws with its own pens.
    drucker.set_orientation(ui::Orientation::landscape);
    drucker.canvas().pen.width = 7;
    const std::vector<ui::DrawOp>& seite = drucke();
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);

    // The frame must be the very first operation: a clear-brush rectangle over 700 x 1000 logical
    // units, that is 4200 x 6000 pixels.
    const ui::DrawOp& rahmen = seite.at(0);
    EXPECT_EQ(rahmen.kind, ui::DrawOp::Kind::rectangle);
    EXPECT_EQ(std::vector<int>({rahmen.x1, rahmen.y1, rahmen.x2, rahmen.y2}), std::vector<int>({0, 0, px(700), px(1000)}));
    EXPECT_EQ(rahmen.pen.width, 1);
    EXPECT_TRUE(rahmen.brush.clear);

    // Lines are sorted by pen width: width 2 is the grid, any other width a thin band.
    std::vector<std::vector<int>> dick, duenn;
    for (const ui::DrawOp& op : seite)
        if (op.kind == ui::DrawOp::Kind::line)
            (op.pen.width == 2 ? dick : duenn).push_back({op.x1, op.y1, op.x2, op.y2});
    // Whole vectors are compared, so order matters: seven verticals at x = 100..700, then ten
    // horizontals at y = 100..1000, then the bands in period order.
    std::vector<std::vector<int>> erwartet_dick, erwartet_duenn;
    for (int x = 100; x <= 700; x += 100)
        erwartet_dick.push_back({px(x), 0, px(x), px(1000)});
    for (int y = 100; y <= 1000; y += 100)
        erwartet_dick.push_back({0, px(y), px(700), px(y)});
    // Each of the nine period rows gets two thin lines, a quarter and three quarters down, from x
    // = 15 to the right edge; period 1 gives y = 125 and 175, pixels 750 and 1050.
    for (int p = 1; p <= 9; ++p) {
        erwartet_duenn.push_back({px(15), px(100 * p + 25), px(700), px(100 * p + 25)});
        erwartet_duenn.push_back({px(15), px(100 * p + 75), px(700), px(100 * p + 75)});
    }
    EXPECT_EQ(dick, erwartet_dick);
    EXPECT_EQ(duenn, erwartet_duenn);
    // After printing, the canvas pen width is 1, not the 7 set before.
    EXPECT_EQ(drucker.canvas().pen.width, 1);
}

TEST_F(VertretungsdruckTest, WithoutAbsentTeacherPrintsHeadsTimesAndTheFootLine)
{
    // Only the start of period 1 and the end of period 9 have times, so only these two times are
    // printed.
    schule.plan().zeit(1).beginn.assign("7.45");
    schule.plan().zeit(9).ende.assign("15.10");
    // With Stunden081 the nine rows are labelled 0 to 8, as the checks at y = 145 and 945 show.
    optionen.Stunden081 = true;
    const std::vector<ui::DrawOp>& seite = drucke("");

    EXPECT_EQ(texte_bei(seite, 2, 145), (T{{"0", 12}}));
    EXPECT_EQ(texte_bei(seite, 2, 945), (T{{"8", 12}}));
    EXPECT_EQ(texte_bei(seite, 140, 15), (T{{"Mo", 12}}));
    EXPECT_EQ(texte_bei(seite, 640, 15), (T{{"Sa", 12}}));
    EXPECT_EQ(texte_bei(seite, 15, 102), (T{{"7.45", 8}}));
    EXPECT_EQ(texte_bei(seite, 15, 977), (T{{"15.10", 8}}));
    // An empty absent teacher leaves nothing after the colon of the foot line, while its date part
    // comes from the fixed date given in drucke.
    EXPECT_EQ(texte_bei(seite, 15, 1050), (T{{"Vertretungsplan: ", 12}}));
    EXPECT_EQ(texte_bei(seite, 400, 1050), (T{{"Stand: 14.12.2026", 12}}));
    int texte = 0;
    for (const ui::DrawOp& op : seite)
        texte += op.kind == ui::DrawOp::Kind::text;
    // Nine period numbers, six day heads, two times and two foot texts; any further text, such as
    // a lesson for the empty code, would raise the count.
    EXPECT_EQ(texte, 9 + 6 + 2 + 2);
    // The last operation still uses the font passed in, Arial in black.
    EXPECT_EQ(seite.back().font.name, "Arial");
    EXPECT_EQ(seite.back().font.color, ui::colors::black);
}

TEST_F(VertretungsdruckTest, PrintsTheStoredTextsAndTheCovers)
{
    // MEI teaches 5a in column 1 and 6b in column 3 on Monday period 1 with different subjects and
    // rooms, so both come out as "##".
    schule.stunde(1, 1, 1, "MEI", "D", "R1").stunde(1, 1, 3, "MEI", "M", "R2");
    vertretung.eintrag(1, 1).vertreter.assign("##");
    vertretung.eintrag(1, 2).vertreter.assign("XX");
    vertretung.eintrag(3, 4).vertreter.assign("AB"); // a cover where the absent teacher has no lesson
    const std::vector<ui::DrawOp>& seite = drucke();

    // Inside a cell the class, subject and room stand 5, 35 and 65 units from the left edge, one
    // unit below the top.
    EXPECT_EQ(texte_bei(seite, 105, 101), (T{{"5a", 12}}));
    EXPECT_EQ(texte_bei(seite, 135, 101), (T{{"##", 12}}));
    EXPECT_EQ(texte_bei(seite, 165, 101), (T{{"##", 12}}));
    // The stored covers "##" and "XX" are printed as the words "aufgeteilt" and "entfällt" in size
    // 16, while any other code, like AB at x 330, is printed as it stands.
    EXPECT_EQ(texte_bei(seite, 103, 135), (T{{"aufgeteilt", 16}}));
    EXPECT_EQ(texte_bei(seite, 103, 235), (T{{"entf\xe4llt", 16}}));
    EXPECT_EQ(texte_bei(seite, 330, 435), (T{{"AB", 16}}));
    EXPECT_TRUE(texte_bei(seite, 302, 480).empty()); // no lesson of his there: no note
    // The absent teacher's code heads the top-left corner and is repeated in the foot line.
    EXPECT_EQ(texte_bei(seite, 15, 15), (T{{"MEI", 12}}));
    EXPECT_EQ(texte_bei(seite, 15, 1050), (T{{"Vertretungsplan: MEI", 12}}));
}

TEST_F(VertretungsdruckTest, TheNoteIsPrintedUnderATeacherCode)
{
    // AB is entry 1 of the teacher table and has a dispensable lesson with 5a on Tuesday period 3,
    // so covering that slot frees him and the note reads "statt 5a ".
    schule.lehrer(1, "AB").stunde(2, 3, 1, "AB", "M", "R1", true);
    vertretung.eintrag(2, 3).vertreter.assign("AB");
    const std::vector<ui::DrawOp>& seite = drucke();
    // The note sits 2 units right of the cell's left edge and 80 below its top, in size 10.
    EXPECT_EQ(texte_bei(seite, 202, 380), (T{{"statt 5a ", 10}}));
}

TEST(Vertretungsdrucker, WithoutAPrinterNothingIsPrinted)
{
    Schule schule;
    vertretungstabelle vertretung{};
    const model::optionen_t optionen;
    ui::RecordingPrinter drucker;
    // A printer reporting itself unavailable makes drucke_vertretung throw ui::PrinterError before
    // any job is recorded.
    drucker.available = false;
    EXPECT_THROW(drucke_vertretung(drucker, {vertretung, "MEI", schule.plan(), schule.lehrertabelle(), optionen,
                                             ui::Font{}, rtl::Date{2026, 1, 1}}),
                 ui::PrinterError);
    EXPECT_TRUE(drucker.jobs.empty());
}

// One note case; its name also names the generated test, and gesperrt blocks teacher entry 2 on
// Monday period 1.
struct NotizFall {
    const char* name;
    std::vector<std::pair<int, bool>> spalten; // columns of AB on Monday, period 1, and whether dispensable
    bool gesperrt;
    std::string notiz;
};

class Vertretungsnotiz : public ::testing::TestWithParam<NotizFall> {};

TEST_P(Vertretungsnotiz, FollowsTheRule)
{
    const NotizFall& f = GetParam();
    Schule schule;
    // Six classes fill columns 1 to 12, two per class, so columns 9 to 12 hold "10ab" and "10cd".
    schule.klasse(1, "5a").klasse(2, "6b").klasse(3, "7c").klasse(4, "8d").klasse(5, "10ab").klasse(6, "10cd");
    schule.lehrer(1, "XY").lehrer(2, "AB").lehrer(3, "AB").gesperrt(3, 1, 1); // only the first AB counts
    if (f.gesperrt)
        schule.gesperrt(2, 1, 1);
    for (const auto& [spalte, verzichtbar] : f.spalten)
        schule.stunde(1, 1, spalte, "AB", "M", "R1", verzichtbar);
    // The note is asked for code AB on day 1, period 1.
    EXPECT_EQ(vertretungsnotiz(schule.plan(), schule.lehrertabelle(), "AB", 1, 1), f.notiz);
}

// The cases give the rule: no lesson means no note even when blocked; all lessons dispensable and
// no block gives "statt " and each class with a space; any lesson not dispensable, or a block,
// gives the classes and "fällt aus"; each column counts, so two columns of one class list it
// twice; the note is cut to 20 characters, as in "5a 6b 7c 8d fällt au". Case names use only
// letters, digits and underscores, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Vertretungsnotiz,
    ::testing::Values(NotizFall{"keine_Stunde", {}, false, ""},
                      NotizFall{"gesperrt_ohne_Stunde", {}, true, ""},
                      NotizFall{"frei_durch_verzichtbare", {{1, true}}, false, "statt 5a "},
                      NotizFall{"besetzt", {{1, false}}, false, "5a f\xe4llt aus"},
                      NotizFall{"gesperrt_mit_verzichtbarer", {{1, true}}, true, "5a f\xe4llt aus"},
                      NotizFall{"beide_Spalten_einer_Klasse", {{1, true}, {2, true}}, false, "statt 5a 5a "},
                      NotizFall{"einmal_nicht_verzichtbar", {{1, true}, {3, false}}, false, "5a 6b f\xe4llt aus"},
                      NotizFall{"statt_gekuerzt", {{9, true}, {10, true}, {11, true}, {12, true}}, false,
                                "statt 10ab 10ab 10cd"},
                      NotizFall{"faellt_aus_gekuerzt", {{1, false}, {3, false}, {5, false}, {7, false}}, false,
                                "5a 6b 7c 8d f\xe4llt au"},
                      NotizFall{"notiz_selbst_gekuerzt",
                                {{1, false}, {9, false}, {10, false}, {11, false}, {12, false}}, false,
                                "5a 10ab 10ab 10cd 10"}),
    [](const auto& fall) { return std::string(fall.param.name); });

} // namespace
} // namespace substitution

/*
 * Tests zeichne_wochenplanseite, which draws the empty week frame. The main grid runs from x 0 to
 * 350, with a time column and six day columns 50 wide, a day row of 75 and nine period rows of 75
 * split into bands. Two small grids run from x 400 to 750 with rows 25 high. The helper draws
 * inside drucke_blatt and checks the pen and font the page leaves behind. CellTexts tests the two
 * merge functions used for cell texts.
 */
#include "printing/week_plan_page.h"
#include "week_print_test_support.h"

namespace {

class WeekPlanPage : public WeekPrintTest {
protected:
    void zeichne(std::string_view ecktext)
    {
        printing::drucke_blatt(drucker, ui::Orientation::portrait, [&](printing::druckblatt& blatt) {
            printing::zeichne_wochenplanseite(blatt, *plan, optionen, ecktext);
            // Checked inside the callback, while the page is still open, so the state is the one
            // the page drawing left.
            EXPECT_EQ(drucker.canvas().pen.width, 1);
            EXPECT_EQ(drucker.canvas().font, (ui::Font{"Arial", 12, ui::colors::black, false}));
        });
    }
};

TEST_F(WeekPlanPage, FramesThinThenGridLinesThickThenBandLinesThin)
{
    zeichne("5a");
    const auto& ops = seite();

    // The first three operations are the frames of the three grids, drawn as thin outlines before
    // any line.
    ASSERT_GE(ops.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ops[i].kind, ui::DrawOp::Kind::rectangle);
        EXPECT_EQ(ops[i].pen.width, 1);
        EXPECT_TRUE(ops[i].brush.clear) << "frames are outlines";
    }
    EXPECT_TRUE(rechteck(0, 0, 350, 750));
    EXPECT_TRUE(rechteck(400, 0, 750, 250));
    EXPECT_TRUE(rechteck(400, 500, 750, 750));

    const auto linien = von_art(ops, ui::DrawOp::Kind::line);
    // The 18 band lines are two per period in the main grid, at y 100 and 125 for period 1 up to
    // 725 for period 9; the rest are the column and row lines of the three grids.
    EXPECT_EQ(linien.size(), 3u * 7 + 3u * 10 + 18u);
    // Grid lines such as the main grid's right and bottom edges use pen width 2, and each is drawn
    // once.
    EXPECT_EQ(linienbreiten(350, 0, 350, 750), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(750, 500, 750, 750), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(0, 750, 350, 750), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(400, 250, 750, 250), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(400, 525, 750, 525), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(15, 100, 350, 100), std::vector<int>{1}); // band lines of period 1
    EXPECT_EQ(linienbreiten(15, 125, 350, 125), std::vector<int>{1});
    EXPECT_EQ(linienbreiten(15, 725, 350, 725), std::vector<int>{1}); // period 9
    EXPECT_TRUE(linienbreiten(15, 50, 350, 50).empty()) << "the day row has no bands";

}

TEST_F(WeekPlanPage, PeriodNumbersFollowTheNumberingInAllThreeGrids)
{
    struct Fall {
        bool stunden_0_8;
        const char* erste;
        const char* letzte;
    };
    // Stunden081 renumbers the periods 0 to 8. Each case clears the jobs so that seite finds a
    // single job.
    for (const Fall fall : {Fall{false, "1", "9"}, Fall{true, "0", "8"}}) {
        drucker.jobs.clear();
        optionen.Stunden081 = fall.stunden_0_8;
        zeichne("");
        SCOPED_TRACE(fall.erste);
        // Period numbers stand at x 2 in the main grid and at x 415 in the small grids; the first
        // period is at y 101, 26 and 526.
        EXPECT_EQ(text_bei(2, 101), fall.erste);
        EXPECT_EQ(text_bei(415, 26), fall.erste);
        EXPECT_EQ(text_bei(415, 526), fall.erste);
        EXPECT_EQ(text_bei(2, 701), fall.letzte);
        EXPECT_EQ(text_bei(415, 226), fall.letzte);
        EXPECT_EQ(text_bei(415, 726), fall.letzte);
        EXPECT_EQ(groesse_bei(2, 701), 12);
    }
}

TEST_F(WeekPlanPage, DaysTimesAndCornerText)
{
    // Only three times are set, so every other time place prints nothing.
    plan->zeit(1).beginn.assign("7.45");
    plan->zeit(1).ende.assign("8.30");
    plan->zeit(9).beginn.assign("15.00");
    zeichne("M\xDCL");

    EXPECT_EQ(text_bei(65, 15), "Mo");
    EXPECT_EQ(text_bei(465, 5), "Mo");
    EXPECT_EQ(text_bei(715, 505), "Sa");
    // A period's begin time stands at the top of its row and its end time 50 lower in 8 pt; period
    // 1 starts at y 75, hence 77 and 127.
    EXPECT_EQ(text_bei(15, 77), "7.45");
    EXPECT_EQ(text_bei(15, 127), "8.30");
    EXPECT_EQ(groesse_bei(15, 127), 8);
    EXPECT_EQ(text_bei(15, 677), "15.00");
    EXPECT_EQ(text_bei(15, 727), "") << "a period without an end time prints none";
    EXPECT_EQ(text_bei(15, 152), "");
    // The corner text appears unchanged in the top left cell of all three grids.
    EXPECT_EQ(text_bei(15, 15), "M\xDCL");
    EXPECT_EQ(text_bei(415, 5), "M\xDCL");
    EXPECT_EQ(text_bei(415, 505), "M\xDCL");
    EXPECT_EQ(groesse_bei(415, 505), 12);
}

TEST_F(WeekPlanPage, AnEmptyCornerTextLeavesTheCornersEmpty)
{
    zeichne("");
    EXPECT_TRUE(texte_bei(15, 15).empty());
    EXPECT_TRUE(texte_bei(415, 5).empty());
    EXPECT_TRUE(texte_bei(415, 505).empty());
    // An empty corner text removes no line.
    EXPECT_EQ(von_art(seite(), ui::DrawOp::Kind::line).size(), 3u * 7 + 3u * 10 + 18u);
}

TEST(CellTexts, MergeRules)
{
    struct Fall {
        std::vector<std::string> werte;
        std::string mit_und;
        std::string mit_rauten;
    };
    const Fall faelle[] = {
        {{"5a"}, "5a", "5a"},
        {{"5a", "5a"}, "5a", "5a"},
        {{"5a", "6b"}, "5a&", "##"},
        {{"5a", "6b", "7c"}, "5a&", "##"},
        {{"5", "6"}, "5&", "##"},
        {{"", "De"}, "De", "De"}, // an empty text takes the next value
        {{"De", ""}, "De&", "##"},
        {{"", ""}, "", ""},
    };
    // Both merges get the same values one by one, each starting from an empty text.
    for (const Fall& fall : faelle) {
        std::string und, rauten;
        for (const auto& wert : fall.werte) {
            printing::verschmelze_mit_und(und, wert);
            printing::verschmelze_mit_rauten(rauten, wert);
        }
        EXPECT_EQ(und, fall.mit_und) << fall.werte.front();
        EXPECT_EQ(rauten, fall.mit_rauten) << fall.werte.front();
    }
}

} // namespace

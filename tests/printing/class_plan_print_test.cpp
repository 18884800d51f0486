/*
 * Tests the portrait class plan of one class. drucke_klassenplan draws the week grid, two small
 * grids of teachers and of subjects, a heading block, tally boxes for teachers and subjects and
 * the total of taught periods. zaehle_klasse and iststunden_der_klasse give those tallies and that
 * total, and one test checks them directly before printing.
 */
#include "printing/class_plan_print.h"
#include "week_print_test_support.h"

#include "model/class_tally.h"

namespace {

class ClassPlanPrint : public WeekPrintTest {
protected:
    // Class 3 owns the columns 5 (left) and 6 (right).
    static constexpr int k = 3, l = 5, r = 6;

    // Class 3 is named 5a, with teacher ME and room R12, before every test.
    void SetUp() override { klasse(k, "5a", "ME", "R12"); }

    void drucke() { printing::drucke_klassenplan(drucker, *plan, optionen, uhr, k); }
};

TEST_F(ClassPlanPrint, OneUprightJobOfOnePageWithTheHeadings)
{
    drucker.set_orientation(ui::Orientation::landscape);
    drucke();

    ASSERT_EQ(drucker.jobs.size(), 1u);
    // A landscape setting left on the printer is replaced by portrait.
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);
    EXPECT_EQ(drucker.jobs[0].pages.size(), 1u);
    erwarte_aufgeraeumt();

    EXPECT_EQ(text_bei(15, 15), "5a"); // corner text of the week page
    EXPECT_EQ(text_bei(4, 53), "ME");
    EXPECT_EQ(text_bei(29, 53), "R12");
    EXPECT_EQ(groesse_bei(29, 53), 8);
    // A short line at x 25 divides teacher and room in the corner's second row.
    EXPECT_EQ(linienbreiten(25, 50, 25, 75), std::vector<int>{1});
    EXPECT_EQ(text_bei(500, 320), "Klasse: 5a");
    EXPECT_EQ(groesse_bei(500, 320), 20);
    EXPECT_EQ(text_bei(500, 380), "Lehrer: ME");
    EXPECT_EQ(text_bei(500, 410), "Stand: 14.12.2026");
    EXPECT_EQ(groesse_bei(500, 410), 12);
    EXPECT_EQ(text_bei(15, 1004), "Gesamtstundenzahl: 0");
    EXPECT_TRUE(rechteck(0, 800, 750, 850));
    EXPECT_TRUE(rechteck(0, 900, 750, 950));
    EXPECT_TRUE(rechteck(0, 1000, 750, 1025));
    EXPECT_TRUE(unterlagen().empty());
}

TEST_F(ClassPlanPrint, SingleLayoutWritesTheLeftLessonIntoGridAndMiniGrids)
{
    unterricht(2, 3, l, "AB", "De", "101"); // Tuesday, period 3
    drucke();

    // Day columns are 50 wide from x 50 and period rows 75 high from y 75, so Tuesday period 3
    // starts at (100, 225); the single layout writes teacher, subject and room at +1, +28 and +53.
    EXPECT_EQ(text_bei(115, 226), "AB");
    EXPECT_EQ(groesse_bei(115, 226), 12);
    // The mini grids have 50 by 25 cells from (450, 25) for teachers and (450, 525) for subjects,
    // so Tuesday period 3 starts at (500, 75) and (500, 575).
    EXPECT_EQ(text_bei(515, 76), "AB");
    EXPECT_EQ(text_bei(515, 576), "De");
    EXPECT_EQ(groesse_bei(515, 576), 12);
    EXPECT_EQ(text_bei(115, 253), "De");
    EXPECT_EQ(groesse_bei(115, 253), 10);
    EXPECT_EQ(text_bei(115, 278), "101");
    EXPECT_TRUE(linienbreiten(125, 225, 125, 300).empty()) << "no dividing line";
}

TEST_F(ClassPlanPrint, ARightLessonWithOnlyARoomSplitsThePeriod)
{
    unterricht(1, 1, l, "AB", "De", "101");
    unterricht(1, 1, r, "", "", "102");
    unterricht(1, 2, r, "CD", "Ma", "103"); // left lesson empty
    drucke();

    // Split layout: texts at x + 4 of the halves 50..75 and 75..100 in size 8; the mini grid cells
    // split at x 475 too.
    EXPECT_EQ(text_bei(54, 79), "AB");
    EXPECT_EQ(groesse_bei(54, 79), 8);
    EXPECT_EQ(text_bei(54, 104), "De");
    EXPECT_EQ(text_bei(54, 129), "101");
    EXPECT_EQ(text_bei(454, 29), "AB");
    EXPECT_EQ(text_bei(454, 529), "De");
    EXPECT_EQ(text_bei(79, 79), "");
    EXPECT_EQ(text_bei(79, 104), "");
    EXPECT_EQ(text_bei(79, 129), "102");
    EXPECT_EQ(text_bei(65, 76), "") << "not the single layout";
    EXPECT_EQ(linienbreiten(75, 75, 75, 150), std::vector<int>{1});
    EXPECT_EQ(linienbreiten(475, 25, 475, 50), std::vector<int>{1});
    EXPECT_EQ(linienbreiten(475, 525, 475, 550), std::vector<int>{1});

    EXPECT_EQ(text_bei(54, 154), "") << "empty left half";
    EXPECT_EQ(text_bei(79, 154), "CD");
    EXPECT_EQ(text_bei(479, 54), "CD");
    EXPECT_EQ(text_bei(479, 554), "Ma");
    EXPECT_EQ(text_bei(79, 204), "103");
}

TEST_F(ClassPlanPrint, TeachersCountPerLessonSubjectsOncePerPeriodTotalOncePerTaughtPeriod)
{
    unterricht(1, 1, l, "AB", "De");
    unterricht(1, 1, r, "AB", "De"); // same teacher twice, same subject once
    unterricht(1, 2, r, "CD", "Ma"); // right subject with an empty left one
    unterricht(1, 3, l, "", "Sp");   // a subject without a teacher
    unterricht(1, 4, l, "CD", "De");
    unterricht(1, 4, r, "", "Ku");

    // Teachers count once per lesson, so AB's two columns give 2; subjects once per period, so De
    // in periods 1 and 4 gives 2; slots follow first-met order, left before right.
    const model::klassen_strichlisten z = model::zaehle_klasse(*plan, k);
    EXPECT_EQ(z.lehrer.platz(1).name.text(), "AB");
    EXPECT_EQ(z.lehrer.platz(1).anzahl, 2);
    EXPECT_EQ(z.lehrer.platz(2).name.text(), "CD");
    EXPECT_EQ(z.lehrer.platz(2).anzahl, 2);
    EXPECT_TRUE(z.lehrer.platz(3).name.empty());
    EXPECT_EQ(z.faecher.platz(1).name.text(), "De");
    EXPECT_EQ(z.faecher.platz(1).anzahl, 2);
    EXPECT_EQ(z.faecher.platz(2).name.text(), "Ma");
    EXPECT_EQ(z.faecher.platz(3).name.text(), "Sp");
    EXPECT_EQ(z.faecher.platz(4).name.text(), "Ku");
    // Periods 1, 2 and 4 have a teacher; period 3 has only a subject.
    EXPECT_EQ(model::iststunden_der_klasse(*plan, k), 3)
        << "two teachers in one period count once, a subject alone not at all";
    EXPECT_EQ(model::iststunden_der_klasse(*plan, 21), 0);

    drucke();
    // Tally cells are 50 wide from x 0, names at y 801 and counts at 826, so Ku in the fourth cell
    // sits at 165.
    EXPECT_EQ(text_bei(15, 801), "AB");
    EXPECT_EQ(text_bei(15, 826), "2");
    EXPECT_EQ(text_bei(65, 801), "CD");
    EXPECT_EQ(text_bei(15, 901), "De");
    EXPECT_EQ(text_bei(165, 901), "Ku");
    EXPECT_EQ(text_bei(165, 926), "1");
    EXPECT_EQ(text_bei(115, 801), "") << "free slots print nothing";
    EXPECT_EQ(text_bei(15, 1004), "Gesamtstundenzahl: 3");
    for (int y : {800, 825, 850, 900, 925, 950})
        EXPECT_EQ(linienbreiten(0, y, 750, y), std::vector<int>{1}) << y;
    EXPECT_EQ(linienbreiten(750, 900, 750, 950), std::vector<int>{1});
}

TEST_F(ClassPlanPrint, OnlyTheFirstFifteenTeachersMetAreShownWithCompleteCounts)
{
    // Seventeen teachers: Monday 1-9 then Tuesday 1-8, left before right.
    for (int n = 0; n < 17; ++n) {
        // n 0..8 fill Monday periods 1..9 and n 9..16 Tuesday periods 1..8.
        const int d = 1 + n / 9, p = 1 + n % 9;
        unterricht(d, p, l, "L" + std::to_string(n + 1));
    }
    // A later lesson of L15 adds to his count without adding a teacher.
    unterricht(6, 9, r, "L15");
    drucke();

    EXPECT_EQ(text_bei(15, 801), "L1");
    EXPECT_EQ(text_bei(715, 801), "L15");
    EXPECT_EQ(text_bei(715, 826), "2");
    int texte_im_kasten = 0;
    for (const auto& op : von_art(seite(), ui::DrawOp::Kind::text))
        texte_im_kasten += op.y1 == 801 * skala;
    // Only fifteen names are printed; L16 and L17 are counted but left out.
    EXPECT_EQ(texte_im_kasten, 15);
    // Seventeen lessons plus L15's second one give 18 taught periods.
    EXPECT_EQ(text_bei(15, 1004), "Gesamtstundenzahl: 18");
}

} // namespace

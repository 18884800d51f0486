/*
 * Checks the three overview prints. Each draws Monday to Friday as five stacked blocks on one
 * upright page, with one 40-unit column per class and one row per printed period. Block d starts
 * at y = 200(d - 1), and row j of a block starts r·j units lower, where r is the member's row
 * height. Texts sit o units below a row line. The fixture collects the page's texts and its
 * underlays in logical units on top of the shared week-print helpers.
 */
#include "printing/overview_print.h"

#include "week_print_test_support.h"

#include <algorithm>

namespace {

using ui::DrawOp;

class OverviewPrintTest : public WeekPrintTest {
protected:
    std::vector<std::string> alle_texte() const
    {
        std::vector<std::string> result;
        for (const auto& op : von_art(seite(), DrawOp::Kind::text))
            result.push_back(op.text);
        return result;
    }

    // This record matches the day plan's underlay record, but a failing comparison prints only its
    // corners.
    struct Fuellung {
        int x1, y1, x2, y2;
        ui::Color farbe;
        friend bool operator==(const Fuellung&, const Fuellung&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Fuellung& f)
        {
            return out << "(" << f.x1 << "," << f.y1 << ")-(" << f.x2 << "," << f.y2 << ")";
        }
    };
    std::vector<Fuellung> farben() const
    {
        std::vector<Fuellung> result;
        for (const auto& op : unterlagen())
            result.push_back({op.x1 / skala, op.y1 / skala, op.x2 / skala, op.y2 / skala, op.brush.color});
        return result;
    }
};

// Describes one overview routine: its row count, its row height r, the text offset o below a row
// line, and the size of the period numbers.
struct Mitglied {
    const char* name;
    void (*drucke)(ui::Printer&, const model::plantyp&, const model::optionen_t&, const rtl::Clock&);
    int zeilen, r, o, nummerngroesse;
};

TEST_F(OverviewPrintTest, EachMemberPrintsFiveEmptyBlocksOnOneUprightPage)
{
    const std::vector<Mitglied> mitglieder = {
        {"kurzplan2", printing::drucke_kurzplan2, 9, 18, 2, 11},
        {"kurzplan", printing::drucke_kurzplan, 6, 25, 5, 12},
        {"kurzplan3", printing::drucke_kurzplan3, 6, 25, 5, 12},
    };
    for (const auto& m : mitglieder) {
        SCOPED_TRACE(m.name);
        drucker.jobs.clear();
        m.drucke(drucker, *plan, optionen, uhr);
        ASSERT_EQ(drucker.jobs.size(), 1u);
        EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);
        // Block height is one header row plus the period rows: 18 · 10 = 180 for kurzplan2 and 25
        // · 7 = 175 for the other two.
        const int hoehe = m.r * (m.zeilen + 1);
        std::vector<std::string> texte;
        for (int tag = 1; tag <= 5; ++tag) {
            const int y0 = 200 * (tag - 1);
            EXPECT_TRUE(rechteck(0, y0, 800, y0 + hoehe)) << tag;
            // Each block has 20 thick column lines at x = 40i and one thick line under the header
            // and under each period row.
            for (int i = 1; i <= 20; ++i)
                EXPECT_EQ(linienbreiten(40 * i, y0, 40 * i, y0 + hoehe), std::vector<int>{2});
            for (int j = 1; j <= m.zeilen; ++j) {
                EXPECT_EQ(linienbreiten(0, y0 + m.r * j, 800, y0 + m.r * j), std::vector<int>{2});
                // Period number j sits at (5, y0 + r·j + o), and the short day name sits at (5, y0
                // + o) in the header row.
                EXPECT_EQ(text_bei(5, y0 + m.r * j + m.o), std::to_string(j));
                EXPECT_EQ(groesse_bei(5, y0 + m.r * j + m.o), m.nummerngroesse);
                texte.push_back(std::to_string(j));
            }
            EXPECT_EQ(text_bei(5, y0 + m.o), model::tage_kurz[tag]);
            texte.emplace_back(model::tage_kurz[tag]);
        }
        texte.emplace_back("Stand: 14.12.2026");
        // The whole text sequence runs, block by block, numbers then day name, with the date line
        // last at (5, 1050).
        EXPECT_EQ(alle_texte(), texte);
        EXPECT_EQ(text_bei(5, 1050), "Stand: 14.12.2026");
        EXPECT_EQ(groesse_bei(5, 1050), 12);
        // Five blocks of 20 column lines plus their row lines make 145 lines for kurzplan2 and 130
        // for the others.
        EXPECT_EQ(von_art(seite(), DrawOp::Kind::line).size(), 5u * (20u + m.zeilen));
        EXPECT_TRUE(unterlagen().empty());
        erwarte_aufgeraeumt();
    }
    // The fifth block ends above the date line.
    EXPECT_TRUE(rechteck(0, 800, 800, 975));
}

TEST_F(OverviewPrintTest, AllPeriodsEndAt980AndCountFromZeroWhileTheOptionIsTicked)
{
    // kurzplan2 prints nine rows, so its fifth block reaches 800 + 180 = 980; with the option, its
    // numbers run 0 to 8 at y = 18j + 2.
    optionen.Stunden081 = true;
    printing::drucke_kurzplan2(drucker, *plan, optionen, uhr);
    EXPECT_TRUE(rechteck(0, 800, 800, 980));
    for (int j = 1; j <= 9; ++j)
        EXPECT_EQ(text_bei(5, 18 * j + 2), std::to_string(j - 1));
}

TEST_F(OverviewPrintTest, OnlyTeachersArePrintedSingleOrSideBySide)
{
    klasse(1, "5a", "KL", "R1");
    unterricht(1, 1, 1, "AB", "MA", "101");       // class 1: single
    unterricht(1, 1, 3, "CD", "DE", "102");       // class 2: both teachers
    unterricht(1, 1, 4, "EF", "EN", "103");
    unterricht(1, 2, 5, "GH");                    // class 3: right lesson without a teacher
    unterricht(1, 2, 6, "", "SP", "TU");
    unterricht(1, 3, 8, "IJ");                    // class 4: only the right lesson has one
    printing::drucke_kurzplan(drucker, *plan, optionen, uhr);

    // In kurzplan, class k, row j spans x 40k to 40k + 40. A single teacher sits at (40k + 10, 25j
    // + 5) in size 12, and a split pair sits at x + 1 and x + 21 in size 8 with a thin line at x +
    // 20.
    EXPECT_EQ(text_bei(50, 5), "5a");
    EXPECT_EQ(groesse_bei(50, 5), 12);
    EXPECT_EQ(text_bei(50, 30), "AB");
    EXPECT_EQ(groesse_bei(50, 30), 12);
    EXPECT_EQ(text_bei(81, 30), "CD");
    EXPECT_EQ(groesse_bei(81, 30), 8);
    EXPECT_EQ(text_bei(101, 30), "EF");
    EXPECT_EQ(linienbreiten(100, 25, 100, 50), std::vector<int>{1});
    // A right lesson without a teacher does not split the cell, so GH stays single at (130, 55).
    EXPECT_EQ(text_bei(130, 55), "GH");
    EXPECT_TRUE(linienbreiten(140, 50, 140, 75).empty());
    // In class 4 the empty left half stays blank, IJ takes the right half, and the split line is
    // drawn at 180.
    EXPECT_EQ(text_bei(161, 80), "");
    EXPECT_EQ(text_bei(181, 80), "IJ");
    EXPECT_EQ(linienbreiten(180, 75, 180, 100), std::vector<int>{1});

    const auto texte = alle_texte();
    // Subjects, rooms and the header's further values never reach the overview.
    for (const char* nie : {"MA", "101", "KL", "R1", "SP", "TU"})
        EXPECT_EQ(std::count(texte.begin(), texte.end(), nie), 0) << nie;
    EXPECT_TRUE(unterlagen().empty()); // the gym of a right lesson colours nothing
}

TEST_F(OverviewPrintTest, UnderlaysTestTheLeftLessonAndTheHallsExcludeTheRest)
{
    const ui::Color gelb = ui::colors::yellow, blau = ui::colors::aqua, gruen = ui::colors::lime;
    unterricht(1, 1, 1, "AB", "F\xD6", "tu");  // class 1: gym wins over the remedial subject
    unterricht(1, 1, 3, "CD", "MA", "SW");      // class 2: swimming
    unterricht(1, 1, 5, "EF", "MA", "f\xF6");   // class 3: remedial room only: a patch
    unterricht(1, 1, 7, "GH", "F\xD6", "F\xD6"); // class 4: the whole cell and the patch
    unterricht(1, 1, 9, "IJ", "MA", "101");     // class 5: right lesson in the gym
    unterricht(1, 1, 10, "KL", "SP", "TU");
    printing::drucke_kurzplan(drucker, *plan, optionen, uhr);
    // Cell interiors lie one unit inside the lines, for example 41 to 79 by 26 to 49 for class 1,
    // row 1. A remedial room alone gives only a patch 21 to 39 by 15 to 24 units into the cell,
    // here 141 to 159 by 40 to 49 for class 3. Class 5 adds nothing, because only its right lesson
    // uses the gym.
    EXPECT_EQ(farben(), (std::vector<Fuellung>{{41, 26, 79, 49, gelb},
                                               {81, 26, 119, 49, blau},
                                               {141, 40, 159, 49, gruen},
                                               {161, 26, 199, 49, gruen},
                                               {181, 40, 199, 49, gruen}}));
}

TEST_F(OverviewPrintTest, AllPeriodsUseTheirOwnRowHeightForTheRemedialPatch)
{
    unterricht(2, 9, 1, "AB", "MA", "F\xD6"); // Tuesday, period 9: row 9 of block 2 at y = 200 + 162
    printing::drucke_kurzplan2(drucker, *plan, optionen, uhr);
    // With row height 18 the patch lies 12 to 17 units below the row line (374 to 379) instead of
    // kurzplan's 15 to 24, and the teacher sits 2 units down at 364.
    EXPECT_EQ(farben(), (std::vector<Fuellung>{{61, 374, 79, 379, ui::colors::lime}}));
    EXPECT_EQ(text_bei(50, 364), "AB");
}

TEST_F(OverviewPrintTest, OneToSixPrintsThePeriodsOfThoseNumbers)
{
    for (int stunde = 1; stunde <= 9; ++stunde)
        unterricht(1, stunde, 1, "P" + std::to_string(stunde));
    unterricht(1, 2, 2, "RR"); // splits period 2 only

    printing::drucke_kurzplan(drucker, *plan, optionen, uhr);
    // kurzplan shows periods 1 to 6 in rows 1 to 6; P2 moves to the split position x = 41 because
    // of RR.
    for (int j = 1; j <= 6; ++j) {
        if (j != 2) {
            EXPECT_EQ(text_bei(50, 25 * j + 5), "P" + std::to_string(j)) << j;
        }
    }
    EXPECT_EQ(text_bei(41, 55), "P2");

    drucker.jobs.clear();
    // kurzplan3 shows periods 2 to 7 in rows 1 to 6 but still numbers the rows from 1, so P1 and
    // P8 are absent.
    printing::drucke_kurzplan3(drucker, *plan, optionen, uhr);
    EXPECT_EQ(text_bei(5, 30), "1");
    EXPECT_EQ(text_bei(41, 30), "P2"); // period 2 in row 1, split by its own right lesson
    EXPECT_EQ(text_bei(61, 30), "RR");
    for (int j = 2; j <= 6; ++j)
        EXPECT_EQ(text_bei(50, 25 * j + 5), "P" + std::to_string(j + 1)) << j;
    const auto texte = alle_texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "P1"), 0);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "P8"), 0);
}

TEST_F(OverviewPrintTest, SaturdayAndClassTwentyNeverAppear)
{
    // A Saturday lesson, two lessons of class 20 and its name are all set, yet none of them may
    // print, nor may the Saturday short name.
    unterricht(6, 1, 1, "SA");
    unterricht(1, 1, 39, "ZW");
    unterricht(1, 1, 40, "ZX");
    klasse(20, "20a");
    printing::drucke_kurzplan2(drucker, *plan, optionen, uhr);
    const auto texte = alle_texte();
    for (const char* nie : {"SA", "ZW", "ZX", "20a", "Sa"})
        EXPECT_EQ(std::count(texte.begin(), texte.end(), nie), 0) << nie;
}

} // namespace

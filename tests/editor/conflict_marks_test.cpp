/*
 * Tests the colouring of one timetable period row. lehrer_farben and raum_farben return a colour
 * for each of the 40 slot columns, and check_1 and check_2 draw that row's teacher and room texts
 * onto a recording canvas. A Zeile holds a plan and a teacher table for day 3, period 4; each Fall
 * fills one Zeile and lists the expected colour per column, which pruefe compares. Red marks a
 * double booking or a teacher blocked in the period, purple a teacher code missing from the table,
 * black everything else.
 */
#include "editor/conflict_marks.h"

#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace editor {
namespace {

using ui::Color;
using ui::DrawOp;
namespace farbe = ui::colors;

// Every case looks at this one period; fields of other periods are set only to show that they are
// ignored.
constexpr int tag = 3;
constexpr int stunde = 4;

struct Zeile {
    plantyp plan{};
    lehrertabelle_t tabelle{};

    void lehrer(int spalte, std::string_view kuerzel) { plan.slot(tag, stunde, spalte).lehrer.assign(kuerzel); }
    void raum(int spalte, std::string_view raum) { plan.slot(tag, stunde, spalte).raum.assign(raum); }
    // Puts a code at table index e and sets or clears its blocked flag for this period only,
    // indexed 0-based as [tag-1][stunde-1].
    void eintrag(int e, std::string_view kuerzel, bool gesperrt_in_der_stunde = false)
    {
        tabelle[e].kuerzel.assign(kuerzel);
        tabelle[e].gesperrt[tag - 1][stunde - 1] = gesperrt_in_der_stunde ? 1 : 0;
    }
};

struct Fall {
    const char* name;
    std::function<void(Zeile&)> fuelle;
    std::vector<std::pair<int, Color>> erwartet; // column, colour
};

// Expected columns are 1-based, while the colour array is indexed from 0.
void pruefe(const spaltenwerte<Color>& farben, const Fall& f)
{
    for (const auto& [spalte, soll] : f.erwartet) {
        const Color ist = farben[spalte - 1];
        EXPECT_EQ(ist, soll) << f.name << ", column " << spalte << ": " << int(ist.r) << "," << int(ist.g) << ","
                             << int(ist.b);
    }
}

// Codes are compared exactly, case included. An empty code never conflicts, and only the byte
// value 1 blocks. Any blocked entry carrying the code is enough, and double bookings count across
// all 40 columns, class 20 included.
TEST(LehrerFarben, MarksDoubleBlockedAndUnknownTeachers)
{
    const Fall faelle[] = {
        {"same teacher in two classes",
         [](Zeile& z) {
             z.eintrag(1, "Mü");
             z.eintrag(2, "Ab");
             z.lehrer(1, "Mü");
             z.lehrer(5, "Mü");
             z.lehrer(3, "Ab");
         },
         {{1, farbe::red}, {5, farbe::red}, {3, farbe::black}, {2, farbe::black}}},
        {"both halves of one class",
         [](Zeile& z) {
             z.eintrag(1, "Ab");
             z.lehrer(7, "Ab");
             z.lehrer(8, "Ab");
         },
         {{7, farbe::red}, {8, farbe::red}}},
        {"invisible class 20 and a visible class",
         [](Zeile& z) {
             z.eintrag(1, "Xy");
             z.lehrer(40, "Xy");
             z.lehrer(2, "Xy");
         },
         {{2, farbe::red}, {40, farbe::red}}},
        {"codes differing only in case",
         [](Zeile& z) {
             z.eintrag(1, "ab");
             z.eintrag(2, "AB");
             z.lehrer(1, "ab");
             z.lehrer(3, "AB");
         },
         {{1, farbe::black}, {3, farbe::black}}},
        {"blocked in the period, no double booking",
         [](Zeile& z) {
             z.eintrag(1, "Bl", true);
             z.lehrer(9, "Bl");
         },
         {{9, farbe::red}}},
        {"blocked only in another period",
         [](Zeile& z) {
             z.eintrag(1, "Bl");
             // The neighbouring fields, one period later and one day later, must not be taken for
             // this period.
             z.tabelle[1].gesperrt[tag - 1][stunde] = 1;
             z.tabelle[1].gesperrt[tag][stunde - 1] = 1;
             z.lehrer(9, "Bl");
         },
         {{9, farbe::black}}},
        {"a blocked byte other than 1 does not block",
         [](Zeile& z) {
             z.eintrag(1, "Bl");
             z.tabelle[1].gesperrt[tag - 1][stunde - 1] = 2;
             z.lehrer(9, "Bl");
         },
         {{9, farbe::black}}},
        {"code missing from the table",
         [](Zeile& z) {
             z.eintrag(1, "Ab");
             z.lehrer(1, "Zz");
             z.lehrer(3, "Ab");
         },
         {{1, farbe::purple}, {3, farbe::black}}},
        {"empty table: every code purple, empty slots black",
         [](Zeile& z) {
             z.lehrer(1, "Ab");
             z.lehrer(4, "Cd");
         },
         {{1, farbe::purple}, {4, farbe::purple}, {2, farbe::black}, {3, farbe::black}}},
        {"double booking wins over an unknown code",
         [](Zeile& z) {
             // The table is empty, so the code is unknown, yet the double booking makes both
             // columns red rather than purple.
             z.lehrer(11, "Qq");
             z.lehrer(21, "Qq");
         },
         {{11, farbe::red}, {21, farbe::red}}},
        {"two entries with the code, the second blocked",
         [](Zeile& z) {
             z.eintrag(3, "Du");
             z.eintrag(30, "Du", true);
             z.lehrer(13, "Du");
         },
         {{13, farbe::red}}},
        {"two entries with the code, the first blocked",
         [](Zeile& z) {
             z.eintrag(3, "Du", true);
             z.eintrag(40, "Du");
             z.lehrer(13, "Du");
         },
         {{13, farbe::red}}},
        {"an empty teacher never conflicts, not even with a blocked empty entry",
         [](Zeile& z) { z.eintrag(1, "", true); },
         {{1, farbe::black}, {40, farbe::black}}},
        {"a subject or room equal to a teacher code is no double booking",
         [](Zeile& z) {
             z.eintrag(1, "Ab");
             z.lehrer(1, "Ab");
             z.raum(3, "Ab");
             z.plan.slot(tag, stunde, 5).fach.assign("Ab");
         },
         {{1, farbe::black}}},
        {"the same teacher in another period of the day",
         [](Zeile& z) {
             z.eintrag(1, "Ab");
             z.lehrer(1, "Ab");
             z.plan.slot(tag, stunde + 1, 3).lehrer.assign("Ab");
             z.plan.slot(tag + 1, stunde, 3).lehrer.assign("Ab");
         },
         {{1, farbe::black}}},
    };
    for (const Fall& f : faelle) {
        auto z = std::make_unique<Zeile>();
        f.fuelle(*z);
        pruefe(lehrer_farben(z->plan, z->tabelle, tag, stunde), f);
    }
}

// Rooms need no table: only a room used in two columns of the period turns red, compared case
// sensitively, and empty rooms never match.
TEST(RaumFarben, MarksRoomsUsedTwice)
{
    const Fall faelle[] = {
        {"same room in two classes",
         [](Zeile& z) {
             z.raum(1, "101");
             z.raum(6, "101");
             z.raum(3, "102");
         },
         {{1, farbe::red}, {6, farbe::red}, {3, farbe::black}}},
        {"both halves of one class and class 20",
         [](Zeile& z) {
             z.raum(39, "tu");
             z.raum(40, "tu");
         },
         {{39, farbe::red}, {40, farbe::red}}},
        {"rooms differing in case, rooms not in any table",
         [](Zeile& z) {
             z.raum(1, "tu");
             z.raum(3, "TU");
         },
         {{1, farbe::black}, {3, farbe::black}}},
        {"empty rooms",
         [](Zeile& z) { z.lehrer(1, "Ab"); },
         {{1, farbe::black}, {2, farbe::black}}},
    };
    for (const Fall& f : faelle) {
        auto z = std::make_unique<Zeile>();
        f.fuelle(*z);
        pruefe(raum_farben(z->plan, tag, stunde), f);
    }
}

class CheckDrawingTest : public ::testing::Test {
protected:
    Zeile z;
    optionen_t opt;
    ui::RecordingCanvas c;

    // Draws teachers then rooms onto one canvas, so texts() lists 40 teacher texts followed by 40
    // room texts.
    void beide_checks(int klasse, bool markiert)
    {
        check_1(c, z.plan, z.tabelle, opt, tag, stunde, klasse, markiert);
        check_2(c, z.plan, z.tabelle, opt, tag, stunde, klasse, markiert);
    }
};

// Lehrereinsatz1 gates check_1 and Raumnutzung1 gates check_2; each draws nothing while its option
// is off.
TEST_F(CheckDrawingTest, UntickedOptionsDrawNothing)
{
    z.lehrer(1, "Zz");
    z.lehrer(3, "Zz");
    z.raum(1, "101");
    z.raum(3, "101");

    opt.Lehrereinsatz1 = false;
    check_1(c, z.plan, z.tabelle, opt, tag, stunde, 1, true);
    EXPECT_TRUE(c.ops.empty());
    check_2(c, z.plan, z.tabelle, opt, tag, stunde, 1, true);
    EXPECT_EQ(c.texts().size(), 40u) << "the rooms still follow their own option";

    c.clear();
    opt.Lehrereinsatz1 = true;
    opt.Raumnutzung1 = false;
    check_2(c, z.plan, z.tabelle, opt, tag, stunde, 1, true);
    EXPECT_TRUE(c.ops.empty());
}

// Texts sit in their class's cell. A single lesson is drawn at x 50k+15 in size 12 for teachers or
// 10 for rooms. A split class is drawn in size 8, with its halves at x 50k+4 and 50k+29.
TEST_F(CheckDrawingTest, RedrawsAllFortyColumnsAtTheCellPlaces)
{
    z.lehrer(5, "Ab"); // class 3 single
    z.raum(5, "101");
    z.lehrer(7, "Cd"); // class 4 split
    z.lehrer(8, "Ef");
    z.raum(8, "102");
    z.lehrer(39, "Gh"); // class 20, right of the image

    check_1(c, z.plan, z.tabelle, opt, tag, stunde, 20, false);
    const auto lehrer = c.texts();
    ASSERT_EQ(lehrer.size(), 40u);
    // Period 4 gives y 300, so the class 3 teacher sits at (165, 301) and the class 4 halves at y
    // 304; the rooms sit at y 353 and 354.
    const int y = 75 * stunde;
    EXPECT_EQ((std::vector<int>{lehrer[4].x1, lehrer[4].y1, lehrer[4].font.size}), (std::vector<int>{165, y + 1, 12}));
    EXPECT_EQ((std::vector<int>{lehrer[6].x1, lehrer[6].y1, lehrer[6].font.size}), (std::vector<int>{204, y + 4, 8}));
    EXPECT_EQ((std::vector<int>{lehrer[7].x1, lehrer[7].y1, lehrer[7].font.size}), (std::vector<int>{229, y + 4, 8}));
    EXPECT_EQ(lehrer[38].x1, 1015);
    EXPECT_EQ(lehrer[38].text, "Gh");
    EXPECT_EQ(c.font.color, farbe::black);

    c.clear();
    check_2(c, z.plan, z.tabelle, opt, tag, stunde, 20, false);
    const auto raeume = c.texts();
    ASSERT_EQ(raeume.size(), 40u);
    EXPECT_EQ((std::vector<int>{raeume[4].x1, raeume[4].y1, raeume[4].font.size}), (std::vector<int>{165, y + 53, 10}));
    EXPECT_EQ((std::vector<int>{raeume[6].x1, raeume[6].y1, raeume[6].font.size}), (std::vector<int>{204, y + 54, 8}));
    EXPECT_EQ((std::vector<int>{raeume[7].x1, raeume[7].y1, raeume[7].font.size}), (std::vector<int>{229, y + 54, 8}));
    EXPECT_EQ(c.font.color, farbe::black);
}

// Every text is drawn on an opaque brush: yellow in the selected class's columns when markiert is
// set, white otherwise. Font colours follow lehrer_farben for the first 40 texts and raum_farben
// for the next 40.
TEST_F(CheckDrawingTest, ColoursTheTextsAndHighlightsTheSelectedClass)
{
    z.eintrag(1, "Ab");
    z.lehrer(5, "Ab");
    z.lehrer(6, "Ab");
    z.lehrer(9, "Zz");
    z.raum(5, "101");
    z.raum(9, "101");

    for (const bool markiert : {true, false}) {
        SCOPED_TRACE(markiert);
        c.clear();
        beide_checks(3, markiert);
        const auto texte = c.texts();
        ASSERT_EQ(texte.size(), 80u);
        for (int i = 0; i < 80; ++i) {
            // i runs over both passes, and i%40+1 recovers the column, so class 3 is columns 5 and
            // 6 in each pass.
            const int spalte = i % 40 + 1;
            const bool gelb = markiert && (spalte == 5 || spalte == 6);
            EXPECT_EQ(texte[i].brush.color, gelb ? farbe::yellow : farbe::white) << "column " << spalte;
            EXPECT_FALSE(texte[i].brush.clear);
        }
        EXPECT_EQ(texte[4].font.color, farbe::red);
        EXPECT_EQ(texte[5].font.color, farbe::red);
        EXPECT_EQ(texte[8].font.color, farbe::purple);
        EXPECT_EQ(texte[40 + 4].font.color, farbe::red);
        EXPECT_EQ(texte[40 + 8].font.color, farbe::red);
        EXPECT_EQ(c.font.color, farbe::black);
    }
}

} // namespace
} // namespace editor

/*
 * Checks the room plan. raum_in_stunde gathers the lessons of one room in one period into a
 * teacher, subject and class text, and drucke_raumplan prints a room's week on an upright page.
 * The fixture names classes 5 and 6, whose lessons use columns 9 to 12.
 */
#include "printing/room_plan_print.h"
#include "week_print_test_support.h"

namespace {

class RoomPlanPrint : public WeekPrintTest {
protected:
    void SetUp() override
    {
        klasse(5, "5a");
        klasse(6, "6b");
    }

    // Looks up room 101 on day 1, period 1.
    printing::raumstunde stunde() const { return printing::raum_in_stunde(*plan, "101", 1, 1); }
};

TEST_F(RoomPlanPrint, LessonsOfOnePeriodMergeWithAnAmpersand)
{
    struct Fall {
        int spalte1;
        const char* lehrer1;
        const char* fach1;
        int spalte2;
        const char* lehrer2;
        const char* fach2;
        const char* lehrer;
        const char* fach;
        const char* klasse;
    };
    // Traced results: a second, different value adds an ampersand after the first, so AB then CD
    // gives AB&. Equal values stay single, an empty first value gives way to the next, and an
    // empty second value after AB still adds the ampersand.
    const Fall faelle[] = {
        {9, "AB", "De", 11, "CD", "Ma", "AB&", "De&", "5a&"}, // two classes
        {9, "AB", "De", 10, "AB", "De", "AB", "De", "5a"},    // both lessons of one class
        {9, "", "De", 10, "AB", "De", "AB", "De", "5a"},      // empty teacher, then a teacher
        {9, "AB", "De", 10, "", "De", "AB&", "De", "5a"},     // the reverse
    };
    for (const Fall& f : faelle) {
        *plan = model::plantyp{};
        // The fixture's SetUp runs again after the reset to name the classes anew.
        SetUp();
        unterricht(1, 1, f.spalte1, f.lehrer1, f.fach1, "101");
        unterricht(1, 1, f.spalte2, f.lehrer2, f.fach2, "101");
        // Column 13, the left lesson of class 7, is in room 102 and must not join.
        unterricht(1, 1, 13, "EF", "Sp", "102"); // another room
        const auto s = stunde();
        EXPECT_EQ(s.lehrer, f.lehrer) << f.lehrer1 << "/" << f.lehrer2;
        EXPECT_EQ(s.fach, f.fach);
        EXPECT_EQ(s.klasse, f.klasse);
    }
}

TEST_F(RoomPlanPrint, TeacherAboveClassBelowAndTheHeading)
{
    unterricht(2, 4, 9, "AB", "De", "101");
    unterricht(2, 5, 9, "AB", "De", "101 "); // a trailing blank is another room
    // The printer is left in landscape, yet the room plan still prints upright.
    drucker.set_orientation(ui::Orientation::landscape);
    printing::drucke_raumplan(drucker, *plan, optionen, uhr, "101");

    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);
    erwarte_aufgeraeumt();
    // Tuesday period 4 holds the teacher at (115, 301), the subject at + 28 and the class at + 53
    // in size 10. Period 5 stays empty at 376 because "101 " is not room 101.
    EXPECT_EQ(text_bei(115, 301), "AB");
    EXPECT_EQ(text_bei(515, 101), "AB");
    EXPECT_EQ(text_bei(515, 601), "5a");
    EXPECT_EQ(groesse_bei(515, 601), 12);
    EXPECT_EQ(text_bei(115, 328), "De");
    EXPECT_EQ(text_bei(115, 353), "5a");
    EXPECT_EQ(groesse_bei(115, 353), 10);
    EXPECT_EQ(text_bei(115, 376), "");
    // The room code heads the page at (15, 15), with the title in size 20 and the date line below
    // it.
    EXPECT_EQ(text_bei(15, 15), "101");
    EXPECT_EQ(text_bei(500, 320), "Raum: 101");
    EXPECT_EQ(groesse_bei(500, 320), 20);
    EXPECT_EQ(text_bei(500, 380), "Stand: 14.12.2026");
    EXPECT_TRUE(texte_bei(15, 801).empty()) << "no count box";
}

} // namespace

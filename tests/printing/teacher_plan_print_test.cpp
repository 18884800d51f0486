/*
 * Tests the teacher's week plan print. lehrer_in_stunde gathers one teacher's lessons of a period
 * into a class, subject and room text, and zaehle_faecher_des_lehrers counts lessons per class and
 * subject. drucke_lehrerplan puts both on a portrait page of the recording printer. The fixture
 * names classes 5 to 9, places lessons by day, period and column with the WeekPrintTest helpers,
 * and reads the page back at logical places.
 */
#include "printing/teacher_plan_print.h"
#include "week_print_test_support.h"

namespace printing {
// Lets gtest show a count as class/subject/number in failure messages; it sits in the printing
// namespace so argument-dependent lookup finds it.
void PrintTo(const fachzaehlung& z, std::ostream* out) { *out << z.klasse << "/" << z.fach << "/" << z.anzahl; }
} // namespace printing

namespace {

using printing::fachzaehlung;

class TeacherPlanPrint : public WeekPrintTest {
protected:
    void SetUp() override
    {
        klasse(5, "5a");
        klasse(6, "6b");
        klasse(7, "7c");
        // Classes 8 and 9 get the bare names "5" and "6", which merge by text like any other class
        // names.
        klasse(8, "5");
        klasse(9, "6");
    }

    // Prints the plan of one teacher code with the fixture's fixed clock, so the date line never
    // depends on the system time.
    void drucke(std::string_view code = "AB") { printing::drucke_lehrerplan(drucker, *plan, optionen, uhr, code); }

    // Asks for teacher AB at day d and period p without printing anything.
    printing::lehrerstunde stunde(int d = 1, int p = 1) const { return printing::lehrer_in_stunde(*plan, "AB", d, p); }
};

TEST_F(TeacherPlanPrint, ClassesOfOnePeriodMerge)
{
    unterricht(1, 1, 9, "AB");  // 5a
    unterricht(1, 1, 11, "AB"); // 6b
    // The first name is kept and a differing second one adds a single "&"; a third differing name
    // changes nothing more.
    EXPECT_EQ(stunde().klasse, "5a&");
    EXPECT_EQ(stunde().klassen_nr, 5) << "the class last taken into the class text";
    unterricht(1, 1, 13, "AB"); // 7c
    EXPECT_EQ(stunde().klasse, "5a&");

    unterricht(1, 2, 15, "AB"); // 5
    unterricht(1, 2, 17, "AB"); // 6
    // Merging works on the texts, so the names of classes 8 and 9 give "5&".
    EXPECT_EQ(stunde(1, 2).klasse, "5&");

    unterricht(1, 3, 1, "AB");  // class 1 has no name
    unterricht(1, 3, 11, "AB"); // 6b
    // The empty name of class 1 is replaced by 6b, so klassen_nr follows to 6.
    EXPECT_EQ(stunde(1, 3).klasse, "6b");
    EXPECT_EQ(stunde(1, 3).klassen_nr, 6);

    unterricht(1, 4, 9, "ab"); // another teacher: codes compare exactly
    // With no lesson of AB in the period, unterricht is false and klassen_nr is 0.
    EXPECT_FALSE(stunde(1, 4).unterricht);
    EXPECT_EQ(stunde(1, 4).klassen_nr, 0);
}

TEST_F(TeacherPlanPrint, BothLessonsOfOneClassKeepTheNameAndMarkDifferingSubjectsAndRooms)
{
    struct Fall {
        const char* fach1;
        const char* raum1;
        const char* fach2;
        const char* raum2;
        const char* fach;
        const char* raum;
    };
    // Columns 9 and 10 both belong to class 5, so the name stays whole. Subjects and rooms turn
    // into "##" on any difference. An empty first value takes the second, but an empty second
    // value after "De" counts as a difference. Each case overwrites the same two slots, so no case
    // leaks into the next.
    const Fall faelle[] = {
        {"De", "101", "De", "101", "De", "101"},
        {"De", "101", "Ma", "102", "##", "##"},
        {"De", "101", "", "101", "##", "101"},
        {"", "101", "De", "101", "De", "101"},
    };
    for (const Fall& f : faelle) {
        unterricht(1, 1, 9, "AB", f.fach1, f.raum1);
        unterricht(1, 1, 10, "AB", f.fach2, f.raum2);
        const auto s = stunde();
        EXPECT_EQ(s.klasse, "5a");
        EXPECT_EQ(s.fach, f.fach) << f.fach1 << "/" << f.fach2;
        EXPECT_EQ(s.raum, f.raum) << f.raum1 << "/" << f.raum2;
    }
}

TEST_F(TeacherPlanPrint, PeriodTextsAtTheWeekPagePlaces)
{
    // Day 3, period 2 lands in the main grid at x 165, with day columns 50 wide from x 50 and text
    // 15 in. Class, subject and room stand 25 apart from y 151. In the small grids it lands at x
    // 565: the class above at y 51 and the subject below at y 551.
    unterricht(3, 2, 9, "AB", "De", "101");
    // The print chooses portrait itself, so the landscape set here must not carry into the job.
    drucker.set_orientation(ui::Orientation::landscape);
    drucke();

    EXPECT_EQ(drucker.jobs.at(0).orientation, ui::Orientation::portrait);
    erwarte_aufgeraeumt();
    EXPECT_EQ(text_bei(165, 151), "5a");
    EXPECT_EQ(text_bei(565, 51), "5a");
    EXPECT_EQ(text_bei(565, 551), "De");
    EXPECT_EQ(text_bei(165, 178), "De");
    EXPECT_EQ(groesse_bei(165, 178), 10);
    EXPECT_EQ(text_bei(165, 203), "101");
    EXPECT_EQ(text_bei(15, 15), "AB");
    EXPECT_EQ(text_bei(500, 320), "Lehrer: AB");
    EXPECT_EQ(groesse_bei(500, 320), 20);
    // The date line comes from the fixture's fixed clock, formatted by short_date.
    EXPECT_EQ(text_bei(500, 380), "Stand: 14.12.2026");
    // The count box spans y 800 to 875 in three rows 25 high, each row line drawn thin. The total
    // sits in its own frame from y 925 to 950.
    EXPECT_TRUE(rechteck(0, 800, 750, 875));
    EXPECT_TRUE(rechteck(0, 925, 750, 950));
    for (int y : {800, 825, 850, 875})
        EXPECT_EQ(linienbreiten(0, y, 750, y), std::vector<int>{1}) << y;
}

TEST_F(TeacherPlanPrint, CountBoxRunsPerClassAndSubjectInByteOrder)
{
    unterricht(1, 1, 9, "AB", "De");
    unterricht(1, 2, 10, "AB", "Ma");
    unterricht(2, 1, 9, "AB", "De");
    unterricht(2, 2, 9, "AB", "");   // an empty subject sorts first
    unterricht(3, 1, 11, "AB", "Ek"); // 6b
    unterricht(3, 1, 12, "CD", "Ek");

    // Entries sort by class number, then by subject bytes, so the empty subject comes before "De".
    // Teacher CD's lesson in class 6 is not counted.
    const std::vector<fachzaehlung> erwartet = {{5, "", 1}, {5, "De", 2}, {5, "Ma", 1}, {6, "Ek", 1}};
    EXPECT_EQ(printing::zaehle_faecher_des_lehrers(*plan, "AB"), erwartet);

    drucke();
    // Each entry takes a column 50 wide from x 15, with class name, subject and count in rows at y
    // 801, 826 and 851. The third entry (Ma) therefore sits at x 115.
    EXPECT_EQ(text_bei(15, 801), "5a");
    EXPECT_EQ(text_bei(15, 826), "");
    EXPECT_EQ(text_bei(15, 851), "1");
    EXPECT_EQ(text_bei(65, 801), "5a");
    EXPECT_EQ(text_bei(65, 826), "De");
    EXPECT_EQ(text_bei(65, 851), "2");
    EXPECT_EQ(text_bei(165, 801), "6b");
    EXPECT_EQ(text_bei(165, 826), "Ek");
    EXPECT_EQ(groesse_bei(165, 851), 12);
    // The total counts periods holding a lesson: periods 1 and 2 of day 1, periods 1 and 2 of day
    // 2, and period 1 of day 3 make 5.
    EXPECT_EQ(text_bei(15, 929), "Gesamtstundenzahl: 5");
}

TEST_F(TeacherPlanPrint, TwoLessonsInOnePeriodCountTwiceInTheBoxAndOnceInTheTotal)
{
    unterricht(1, 1, 9, "AB", "De");
    unterricht(1, 1, 11, "AB", "De");
    drucke();
    // Two classes in one period give one box entry each, at x 15 and 65, while the total counts
    // the period once.
    EXPECT_EQ(text_bei(15, 851), "1");
    EXPECT_EQ(text_bei(65, 851), "1");
    EXPECT_EQ(text_bei(15, 929), "Gesamtstundenzahl: 1");
}

TEST_F(TeacherPlanPrint, ColumnsRunOnPastTheBoxWithoutWrapping)
{
    // n / 9 and n % 9 spread the subjects FA to FQ over days 1 and 2, all in column 9.
    for (int n = 0; n < 17; ++n) // seventeen subjects in class 5
        unterricht(1 + n / 9, 1 + n % 9, 9, "AB", "F" + std::string(1, static_cast<char>('A' + n)));
    drucke();
    // Entry i stands at x 15 + 50 i, so entries 14 to 16 stand at 715, 765 and 815; the last is
    // past the 800-wide page, and no second row starts at y 876.
    EXPECT_EQ(text_bei(715, 826), "FO");
    EXPECT_EQ(text_bei(765, 826), "FP");
    EXPECT_EQ(text_bei(815, 826), "FQ") << "beyond the page's edge";
    EXPECT_EQ(text_bei(15, 876), "");
}

TEST_F(TeacherPlanPrint, BothColumnsInEveryPeriodCountEveryLesson)
{
    // Every period holds two lessons of class 5, in columns 9 and 10, so the count is 108, twice
    // the 54 periods of the total.
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p) {
            unterricht(d, p, 9, "AB", "De");
            unterricht(d, p, 10, "AB", "De");
        }
    const std::vector<fachzaehlung> erwartet = {{5, "De", 108}};
    EXPECT_EQ(printing::zaehle_faecher_des_lehrers(*plan, "AB"), erwartet);
    drucke();
    EXPECT_EQ(text_bei(15, 929), "Gesamtstundenzahl: 54");
}

TEST_F(TeacherPlanPrint, ACodeThatOccursNowherePrintsAnEmptyWeek)
{
    unterricht(1, 1, 9, "CD", "De", "101");
    drucke("XY");
    // (65, 76) is the class place of day 1, period 1; teacher CD's lesson there is not printed for
    // XY.
    EXPECT_EQ(text_bei(65, 76), "");
    EXPECT_EQ(text_bei(15, 801), "");
    EXPECT_EQ(text_bei(15, 929), "Gesamtstundenzahl: 0");
}

} // namespace

/*
 * Checks the lists a print choice offers: the weekdays, the named classes with their positions,
 * and the teacher and room codes of the plan. It also checks the order those code lists are sorted
 * by. The fixture fills single slot fields by day, period and column.
 */
#include "printing/print_choice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using printing::klassen_eintrag;
using Liste = std::vector<std::string>;

class PrintChoiceTest : public ::testing::Test {
protected:
    std::unique_ptr<model::plantyp> plan = std::make_unique<model::plantyp>();

    void lehrer(int tag, int stunde, int spalte, std::string_view code) { plan->slot(tag, stunde, spalte).lehrer.assign(code); }
    void raum(int tag, int stunde, int spalte, std::string_view code) { plan->slot(tag, stunde, spalte).raum.assign(code); }
};

TEST_F(PrintChoiceTest, DaysAreAlwaysMondayToSaturdayInWeekOrder)
{
    EXPECT_EQ(printing::tage_auswahl(), (Liste{"Mo", "Di", "Mi", "Do", "Fr", "Sa"}));
}

TEST_F(PrintChoiceTest, ClassesWithANameStandForTheirClassByPosition)
{
    plan->klasse(1).klasse.assign("5a");
    plan->klasse(2).klasse.assign("5b");
    plan->klasse(4).klasse.assign("6a");
    plan->klasse(7).klasse.assign("6a");  // a second class of the same name
    plan->klasse(20).klasse.assign("13"); // not on the screen grid, but offered
    // Classes come in position order 1 to 20. Duplicate names are kept, each with its own
    // position, and unnamed positions are left out.
    const std::vector<klassen_eintrag> klassen = printing::klassen_auswahl(*plan);
    EXPECT_EQ(klassen,
              (std::vector<klassen_eintrag>{{"5a", 1}, {"5b", 2}, {"6a", 4}, {"6a", 7}, {"13", 20}}));
    // namen keeps the same order, duplicates included.
    EXPECT_EQ(printing::namen(klassen), (Liste{"5a", "5b", "6a", "6a", "13"}));
    EXPECT_TRUE(printing::klassen_auswahl(model::plantyp{}).empty());
}

TEST_F(PrintChoiceTest, TeachersOfEverySlotAreSortedWithoutRegardToCaseAndOfferedOnce)
{
    lehrer(1, 1, 1, "M\xDC");
    lehrer(6, 9, 40, "ab");  // Saturday, last period, second lesson of class 20
    lehrer(2, 3, 4, "AB");   // a second lesson only
    lehrer(3, 1, 1, "Ab");
    lehrer(4, 1, 1, "AB");   // the same code again, apart from the first
    lehrer(5, 1, 1, "bc");
    lehrer(5, 2, 1, "C");
    lehrer(5, 3, 1, "MU");
    raum(1, 2, 1, "R1");     // rooms are not teachers
    // Each distinct code appears once, so the repeated AB collapses. AB, Ab and ab all compare as
    // AB when upper-cased, and the byte comparison then puts upper-case letters first.
    EXPECT_EQ(printing::lehrer_auswahl(*plan), (Liste{"AB", "Ab", "ab", "bc", "C", "MU", "M\xDC"}));
}

TEST_F(PrintChoiceTest, RoomsAreListedLikeTeachers)
{
    raum(1, 1, 1, "tu");
    raum(1, 2, 3, "TU");
    raum(2, 1, 1, "TU");
    raum(1, 1, 39, "101");
    lehrer(1, 1, 2, "XY");
    // Case variants stay separate entries and the second TU collapses; digits sort before letters,
    // and the teacher XY is not a room.
    EXPECT_EQ(printing::raum_auswahl(*plan), (Liste{"101", "TU", "tu"}));
    EXPECT_TRUE(printing::raum_auswahl(model::plantyp{}).empty());
}

TEST_F(PrintChoiceTest, TheOrderComparesUpperCasedTextsThenBytes)
{
    // steht_vor is a strict order: equal texts give false, and a prefix comes before the longer
    // text.
    EXPECT_TRUE(printing::steht_vor("ab", "AC"));
    EXPECT_TRUE(printing::steht_vor("AB", "ab"));
    EXPECT_FALSE(printing::steht_vor("ab", "AB"));
    EXPECT_FALSE(printing::steht_vor("AB", "AB"));
    EXPECT_TRUE(printing::steht_vor("A", "AB"));
    EXPECT_TRUE(printing::steht_vor("Z", "\xC4")); // Ä after the plain letters
}

} // namespace

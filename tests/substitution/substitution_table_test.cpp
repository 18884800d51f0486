/*
 * Builds the substitution table for one absent teacher and checks both results of baue_vertretung:
 * the stored entries, read back through eintrag_von, and the returned week of display texts.
 * Display texts mark a lesson shared by several classes with "&" and differing subjects or rooms
 * with "##", while the stored class names only the first class. Rebuilding keeps every cover,
 * leere_vertretung empties an entry's texts, and lehrer_zur_wahl lists the plan's teacher codes.
 */
#include "substitution/substitution_table.h"
#include "substitution/teacher_choice.h"
#include "tests/substitution/substitution_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace substitution {
namespace {

using test::Schule;

// The four stored texts as strings, so one EXPECT compares a whole entry.
struct gespeichert {
    std::string klasse, fach, raum, vertreter;
    friend bool operator==(const gespeichert&, const gespeichert&) = default;
};

// Day and period count from 1 here, while the returned wochentexte index from 0, so texte[1][2] is
// Tuesday period 3.
gespeichert eintrag_von(const vertretungstabelle& v, int tag, int stunde)
{
    const vertretungstyp& e = v.eintrag(tag, stunde);
    return {e.klasse.str(), e.fach.str(), e.raum.str(), e.vertreter.str()};
}

class VertretungAufbauTest : public ::testing::Test {
protected:
    // Class 20 is reached through columns 39 and 40.
    VertretungAufbauTest() { schule.klasse(1, "5a").klasse(2, "6b").klasse(3, "7c").klasse(20, "13ab"); }
    Schule schule;
    vertretungstabelle vertretung{};
};

TEST_F(VertretungAufbauTest, JoinsTwoClassesAndMarksDifferentSubjectsAndRooms)
{
    // Monday period 1 has 5a and 6b with subjects D and M in the same room.
    schule.stunde(1, 1, 1, "MEI", "D", "R1").stunde(1, 1, 3, "MEI", "M", "R1");
    schule.stunde(2, 3, 1, "MEI", "D", "R1").stunde(2, 3, 3, "MEI", "D", "R2").stunde(2, 3, 5, "MEI", "D", "R1");

    const wochentexte texte = baue_vertretung(vertretung, schule.plan(), "MEI");

    EXPECT_EQ(texte[0][0].klasse, "5a&");
    EXPECT_EQ(texte[0][0].fach, "##");
    EXPECT_EQ(texte[0][0].raum, "R1");
    EXPECT_EQ(eintrag_von(vertretung, 1, 1), (gespeichert{"5a", "##", "R1", ""}));
    // A third class keeps "5a&"; a room that differs once stays "##".
    EXPECT_EQ(texte[1][2].klasse, "5a&");
    EXPECT_EQ(texte[1][2].raum, "##");
    EXPECT_EQ(eintrag_von(vertretung, 2, 3), (gespeichert{"5a", "D", "##", ""}));
}

TEST_F(VertretungAufbauTest, BothColumnsOfOneClassShowTheClassOnce)
{
    // Columns 1 and 2 both belong to 5a, so no "&" is added, though the differing subjects still
    // give "##".
    schule.stunde(3, 2, 1, "MEI", "D", "R1").stunde(3, 2, 2, "MEI", "E", "R1");
    const wochentexte texte = baue_vertretung(vertretung, schule.plan(), "MEI");
    EXPECT_EQ(texte[2][1].klasse, "5a");
    EXPECT_EQ(eintrag_von(vertretung, 3, 2), (gespeichert{"5a", "##", "R1", ""}));
}

TEST_F(VertretungAufbauTest, AnEmptySubjectTakesTheNextOneButNotTheOtherWayRound)
{
    // In period 4 an empty first subject gives way to M; in period 5 a later empty subject counts
    // as different from D.
    schule.stunde(1, 4, 1, "MEI", "", "").stunde(1, 4, 3, "MEI", "M", "");
    schule.stunde(1, 5, 1, "MEI", "D", "").stunde(1, 5, 3, "MEI", "", "");
    baue_vertretung(vertretung, schule.plan(), "MEI");
    EXPECT_EQ(vertretung.eintrag(1, 4).fach.str(), "M");
    EXPECT_EQ(vertretung.eintrag(1, 5).fach.str(), "##");
}

TEST_F(VertretungAufbauTest, FindsOnlyTheExactCodeAlsoInClassTwenty)
{
    // The match is exact and case-sensitive, so "mei" and "MEIX" are not MEI. Saturday period 9,
    // column 40, shows the full "13ab" but stores only "13".
    schule.stunde(6, 9, 40, "MEI", "Ph", "N1").stunde(1, 1, 1, "mei", "D", "R1").stunde(1, 2, 1, "MEIX", "D", "R1");
    const wochentexte texte = baue_vertretung(vertretung, schule.plan(), "MEI");
    EXPECT_EQ(texte[5][8].klasse, "13ab");
    EXPECT_EQ(eintrag_von(vertretung, 6, 9), (gespeichert{"13", "Ph", "N1", ""}));
    EXPECT_FALSE(vertretung.eintrag(1, 1).ist_stunde());
    EXPECT_FALSE(vertretung.eintrag(1, 2).ist_stunde());
}

TEST_F(VertretungAufbauTest, NoAbsentTeacherMeansNoLessonsEvenInSlotsWithoutATeacher)
{
    // A slot with an empty teacher must not count as a lesson of the empty absent code.
    schule.stunde(1, 1, 1, "", "D", "R1");
    baue_vertretung(vertretung, schule.plan(), "");
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde)
            EXPECT_FALSE(vertretung.eintrag(tag, stunde).ist_stunde());
}

TEST_F(VertretungAufbauTest, ARebuildFollowsTheTimetableAndKeepsEveryCover)
{
    schule.stunde(1, 1, 1, "MEI", "D", "R1");
    baue_vertretung(vertretung, schule.plan(), "MEI");
    // One cover on a lesson and one on a slot where MEI has none.
    vertretung.eintrag(1, 1).vertreter.assign("AB");
    vertretung.eintrag(4, 4).vertreter.assign("XX");

    // Clears the Monday lesson and adds one on Tuesday period 2 in column 3, which belongs to 6b.
    schule.stunde(1, 1, 1, "", "", "").stunde(2, 2, 3, "MEI", "M", "R2");
    baue_vertretung(vertretung, schule.plan(), "MEI");

    // The vanished lesson loses class, subject and room but keeps its cover.
    EXPECT_EQ(eintrag_von(vertretung, 1, 1), (gespeichert{"", "", "", "AB"}));
    EXPECT_EQ(eintrag_von(vertretung, 2, 2), (gespeichert{"6b", "M", "R2", ""}));
    EXPECT_EQ(eintrag_von(vertretung, 4, 4), (gespeichert{"", "", "", "XX"}));
}

TEST(LeereVertretung, EmptiesAllFourTextsAndKeepsTheBytesBehind)
{
    vertretungstabelle vertretung{};
    vertretungstyp& e = vertretung.eintrag(6, 9);
    e.klasse.assign("5a");
    e.fach.assign("D");
    e.raum.assign("R1");
    e.vertreter.assign("AB");
    // Emptying does not overwrite the characters: the first two bytes of the cover buffer still
    // read "AB".
    leere_vertretung(vertretung);
    EXPECT_TRUE(e.klasse.empty() && e.fach.empty() && e.raum.empty() && e.vertreter.empty());
    EXPECT_EQ(std::string(e.vertreter.chars, 2), "AB");
}

TEST(LehrerZurWahl, EachCodeOnceSortedWithoutRegardToCase)
{
    Schule schule;
    // Codes that differ only in case stay separate entries, and the slot with subject and room but
    // no teacher adds no empty code.
    schule.stunde(1, 1, 1, "mu").stunde(1, 2, 1, "AB").stunde(6, 9, 40, "ab").stunde(2, 1, 1, "Zi");
    schule.stunde(2, 2, 2, "AB").stunde(3, 3, 3, "B").stunde(4, 4, 4, "mu").stunde(5, 5, 5, "AB");
    schule.stunde(5, 6, 5, "", "D", "R1");
    // Sorting ignores case, so "B" falls between "ab" and "mu", and "AB" comes before "ab".
    EXPECT_EQ(lehrer_zur_wahl(schule.plan()), (std::vector<std::string>{"AB", "ab", "B", "mu", "Zi"}));
}

TEST(LehrerZurWahl, AnEmptyPlanOffersNobody)
{
    Schule schule;
    EXPECT_TRUE(lehrer_zur_wahl(schule.plan()).empty());
}

} // namespace
} // namespace substitution

/*
 * Tests vorschlaege, which sorts the teacher table into four lists of proposals for covering an
 * absent teacher's lesson in a given day, period and class. A Schule from the test support builds
 * the plan and the teacher table. The first test puts every kind of teacher into one school; the
 * parameterised cases each add one edge case to a school with classes 5a and 6b and teacher T.
 */
#include "substitution/proposals.h"
#include "tests/substitution/substitution_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace substitution {

// Lets gtest print a failing vorschlagslisten as its four named lists of abbreviations rather than
// as raw bytes.
void PrintTo(const vorschlagslisten& l, std::ostream* os)
{
    const auto liste = [os](const char* name, const std::vector<std::string>& v) {
        *os << name << ":";
        for (const auto& s : v)
            *os << " " << s;
        *os << "; ";
    };
    liste("optimal", l.optimal);
    liste("o. Freistunden", l.ohne_freistunden);
    liste("frei", l.freie_lehrer);
    liste("alle", l.alle_lehrer);
}

namespace {

using test::Schule;
using Liste = std::vector<std::string>;

// Absent teacher MEI gives 5a a lesson on Monday, period 3.
TEST(Vorschlaege, SortsEveryTeacherInTableOrder)
{
    Schule s;
    s.klasse(1, "5a").klasse(2, "6b");
    s.stunde(1, 3, 1, "MEI", "D", "R1");
    s.lehrer(1, "OPT").stunde(1, 2, 3, "OPT").stunde(4, 5, 2, "OPT");      // before, teaches 5a (right column)
    s.lehrer(2, "OHN").stunde(1, 4, 3, "OHN");                             // after, not 5a
    s.lehrer(3, "FRE").stunde(2, 1, 1, "FRE");                             // teaches 5a, nothing around
    s.lehrer(4, "GES").gesperrt(4, 1, 3);                                  // blocked, no lesson
    s.lehrer(5, "VZ").stunde(1, 3, 5, "VZ", "", "", true);                 // only a dispensable lesson
    s.lehrer(6, "MIX").stunde(1, 3, 7, "MIX", "", "", true).stunde(1, 3, 9, "MIX"); // dispensable and normal
    s.lehrer(8, "MEI");                                                    // the absent teacher is not left out
    s.lehrer(9, "OPT").gesperrt(9, 1, 3);                                  // a second entry judged by its own blocks

    // In the full list the entries keep table order; "-" marks a teacher who is blocked or has a
    // normal lesson in that slot, including the absent teacher and a second OPT entry, and "*"
    // marks one whose only lesson there is dispensable and who is still listed as free.
    const vorschlagslisten l = vorschlaege(s.plan(), s.lehrertabelle(), "MEI", 1, 3, "5a");
    EXPECT_EQ(l, (vorschlagslisten{Liste{"OPT"}, Liste{"OHN"}, Liste{"FRE", "VZ*"},
                                   Liste{"OPT", "OHN", "FRE", "GES-", "VZ*", "MIX-", "MEI-", "OPT-"}}));
}

// One edge case: a name for the report, a callback that adds to the school, then the absent
// teacher, day, period and class passed to vorschlaege and the four lists expected.
struct Fall {
    const char* name;
    std::function<void(Schule&)> schule;
    std::string fehlender;
    int tag, stunde;
    std::string klasse;
    vorschlagslisten erwartet;
};

// Prints only the name, so a failing instance is reported by its case rather than by a dump of the
// callback.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class VorschlagFall : public ::testing::TestWithParam<Fall> {};

TEST_P(VorschlagFall, GivesTheListsOfTheRule)
{
    const Fall& f = GetParam();
    Schule s;
    // Every case starts from classes 5a and 6b and teacher T at entry 1; a callback may overwrite
    // entry 1, as two cases do.
    s.klasse(1, "5a").klasse(2, "6b").lehrer(1, "T");
    f.schule(s);
    EXPECT_EQ(vorschlaege(s.plan(), s.lehrertabelle(), f.fehlender, f.tag, f.stunde, f.klasse), f.erwartet);
}

// An empty absent teacher leaves all lists empty; periods 1 and 9 have no neighbour across days; a
// class name not in the plan leaves optimal empty, and only the columns of the first class found
// with the name count.
INSTANTIATE_TEST_SUITE_P(
    Randfaelle, VorschlagFall,
    ::testing::Values(
        Fall{"ohne fehlenden Lehrer bleiben alle Listen leer", [](Schule& s) { s.stunde(1, 2, 1, "T"); }, "", 1, 3,
             "5a", {}},
        // A lesson on Monday, period 9 is not "right before" Tuesday's first period.
        Fall{"in Stunde 1 zaehlt nichts als davor", [](Schule& s) { s.stunde(1, 9, 1, "T"); }, "M", 2, 1, "5a",
             {{}, {}, Liste{"T"}, Liste{"T"}}},
        Fall{"in Stunde 9 zaehlt nichts als danach", [](Schule& s) { s.stunde(3, 1, 1, "T"); }, "M", 2, 9, "5a",
             {{}, {}, Liste{"T"}, Liste{"T"}}},
        Fall{"eine verzichtbare Stunde davor zaehlt auch",
             [](Schule& s) { s.stunde(2, 4, 1, "T", "", "", true); }, "M", 2, 5, "5a",
             {Liste{"T"}, {}, {}, Liste{"T"}}},
        Fall{"der Fehlende mit verzichtbarer Stunde wird vorgeschlagen",
             [](Schule& s) { s.lehrer(1, "M").stunde(2, 5, 1, "M", "", "", true); }, "M", 2, 5, "5a",
             {{}, {}, Liste{"M*"}, Liste{"M*"}}},
        Fall{"eine Klasse, die es nicht gibt, laesst optimal leer",
             [](Schule& s) { s.stunde(1, 2, 1, "T").stunde(1, 4, 1, "T"); }, "M", 1, 3, "10",
             {{}, Liste{"T"}, {}, Liste{"T"}}},
        Fall{"leere Klasse trifft die erste Klasse ohne Namen",
             [](Schule& s) { s.stunde(1, 2, 5, "T"); }, "M", 1, 3, "", {Liste{"T"}, {}, {}, Liste{"T"}}},
        Fall{"nur die Spalten der gefundenen Klasse zaehlen",
             [](Schule& s) { s.klasse(3, "5a").stunde(1, 2, 5, "T"); }, "M", 1, 3, "5a",
             {{}, Liste{"T"}, {}, Liste{"T"}}},
        Fall{"leere Kuerzel der Tabelle werden uebergangen",
             [](Schule& s) { s.lehrer(1, "").lehrer(2, "U").stunde(1, 3, 1, "", "D", "R1"); }, "M", 1, 3, "5a",
             {{}, {}, Liste{"U"}, Liste{"U"}}}));

} // namespace
} // namespace substitution

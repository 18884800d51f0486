/*
 * Checks how a plan is exported as semicolon-separated UVD rows. uvd_zeilen turns a plantyp into a
 * header row and one row per lesson group, and asks a callback for each group teacher's statistics
 * code. exportiere_uvd writes those rows to uvd.txt in a given folder. plan_mit builds plans from
 * short lesson lists, statistik answers the code lookup from two fixed cards, and haupt and
 * gekoppelt build the expected rows, so each case compares whole strings. The expected rows show
 * that class k owns the two plan columns 2k-1 and 2k; for example, column 5 belongs to class 3 and
 * column 40 to class 20.
 */
#include "editor/uvd_export.h"

#include "rtl/errors.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace editor;
using velmora::test::FileSizeLimit;
using velmora::test::TestFolder;

// Header row that uvd_zeilen must return first; TheWorkedExampleHasItsLengths checks that it is 87
// characters long.
constexpr std::string_view kopf =
    R"("Klasse";"TKM";"Jahrg";"Kursart";"WoStd";"Fach";"Lehrer";"SchGes";"SchWeibl";"USprache")";

// One lesson to place: day, period and plan column, with the teacher code and subject written into
// that slot.
struct stunde_im_plan {
    int tag, stunde, spalte;
    std::string_view lehrer, fach;
};

// A plan whose classes are named "1" to "20", with the given lessons.
std::unique_ptr<plantyp> plan_mit(std::initializer_list<stunde_im_plan> stunden)
{
    auto plan = std::make_unique<plantyp>();
    // Every class gets its number as its name, so the exported class codes are predictable: class
    // 3 becomes "03a" and class 20 becomes "020".
    for (int k = 1; k <= klassen_anzahl; ++k)
        plan->klasse(k).klasse.assign(std::to_string(k));
    for (const auto& s : stunden) {
        // A later lesson for the same slot overwrites an earlier one.
        plan->slot(s.tag, s.stunde, s.spalte).lehrer.assign(s.lehrer);
        plan->slot(s.tag, s.stunde, s.spalte).fach.assign(s.fach);
    }
    return plan;
}

// The statistics codes of the card index: Ab has ABCD, Cd has CDEF, nobody else a card.
std::string statistik(std::string_view code)
{
    // Keyed with std::less<> so that find can take the string_view without building a std::string
    // first.
    static const std::map<std::string, std::string, std::less<>> karten{{"Ab", "ABCD"}, {"Cd", "CDEF"}};
    const auto karte = karten.find(code);
    // A teacher without a card gets an empty code, which appears as "" in the Lehrer field of the
    // row.
    return karte == karten.end() ? std::string() : karte->second;
}

// Exports the plan, checks that the header comes first and returns only the data rows. Even an
// empty plan must yield the header, so an empty result counts as a failure.
std::vector<std::string> zeilen_ohne_kopf(const plantyp& plan)
{
    std::vector<std::string> zeilen = uvd_zeilen(plan, statistik);
    EXPECT_FALSE(zeilen.empty());
    if (!zeilen.empty()) {
        EXPECT_EQ(zeilen.front(), kopf);
        zeilen.erase(zeilen.begin());
    }
    return zeilen;
}

// Expected main row of a group. The class code is quoted, TKM and Jahrg are empty quoted fields,
// and Kursart is quoted. The weekly hours are unquoted with a decimal comma. Subject and teacher
// code are quoted, SchGes and SchWeibl are bare and empty, and USprache is an empty quoted field.
std::string haupt(std::string_view klasse, std::string_view kursart, std::string_view stunden, std::string_view fach,
                  std::string_view lehrer)
{
    return "\"" + std::string(klasse) + "\";\"\";\"\";\"" + std::string(kursart) + "\";" + std::string(stunden)
        + ";\"" + std::string(fach) + "\";\"" + std::string(lehrer) + "\";;;\"\"";
}

// Expected row for a class coupled to the group above it: only the class code is filled, and WoStd
// stays bare; "04a" gives a 26-character row.
std::string gekoppelt(std::string_view klasse) { return "\"" + std::string(klasse) + R"(";"";"";"";;"";"";;;"")"; }

// Three Ab/ma periods in column 5 on three days make one 3,00 row for class 3. Adding column 7 at
// two of the same times couples class 4: one 2,00 row marked 00 in Kursart, followed by class 4's
// bare row.
TEST(UvdExport, TheWorkedExampleHasItsLengths)
{
    EXPECT_EQ(kopf.size(), 87U);
    auto plan = plan_mit({{1, 1, 5, "Ab", "ma"}, {2, 3, 5, "Ab", "ma"}, {6, 9, 5, "Ab", "ma"}});
    // Reassigning the name "3" keeps class 3's code "03a".
    plan->klasse(3).klasse.assign("3");
    const auto allein = zeilen_ohne_kopf(*plan);
    ASSERT_EQ(allein, std::vector<std::string>{R"("03a";"";"";"";3,00;"MA";"ABCD";;;"")"});
    EXPECT_EQ(allein[0].size(), 36U);

    plan = plan_mit({{1, 1, 5, "Ab", "ma"}, {1, 1, 7, "Ab", "ma"}, {2, 3, 5, "Ab", "ma"}, {2, 3, 7, "Ab", "ma"}});
    const auto mit_kopplung = zeilen_ohne_kopf(*plan);
    ASSERT_EQ(mit_kopplung,
              (std::vector<std::string>{R"("03a";"";"";"00";2,00;"MA";"ABCD";;;"")", R"("04a";"";"";"";;"";"";;;"")"}));
    EXPECT_EQ(mit_kopplung[0].size(), 38U);
    EXPECT_EQ(mit_kopplung[1].size(), 26U);
}

// The cases cover these rules. Same teacher and subject, compared case-sensitively, form a group.
// Classes taught at exactly the same times are coupled: the lowest class carries the row, and the
// others follow in ascending order. Where a class shares only some periods, the group splits, and
// the rows follow the period each part starts in. Kursart is 00 when classes are coupled or when a
// class's other column has another subject at that time. Only a to z are upper-cased.
TEST(UvdExport, LessonGroups)
{
    using zeilen = std::vector<std::string>;
    // Each case names itself, owns its plan and lists the rows expected after the header.
    const struct {
        const char* fall;
        std::unique_ptr<plantyp> plan;
        zeilen erwartet;
    } faelle[] = {
        {"empty plan", plan_mit({}), {}},
        {"no subject or no teacher", plan_mit({{1, 1, 1, "Ab", ""}, {1, 2, 1, "", "ma"}}), {}},
        {"two classes at the same times, the lower column first",
         plan_mit({{3, 4, 3, "Ab", "de"}, {3, 4, 1, "Ab", "de"}, {5, 1, 3, "Ab", "de"}, {5, 1, 1, "Ab", "de"}}),
         {haupt("01a", "00", "2,00", "DE", "ABCD"), gekoppelt("02a")}},
        {"class 2 shares the first two of three periods",
         plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 2, 1, "Ab", "ma"}, {1, 3, 1, "Ab", "ma"}, {1, 1, 3, "Ab", "ma"},
                   {1, 2, 3, "Ab", "ma"}}),
         {haupt("01a", "00", "2,00", "MA", "ABCD"), gekoppelt("02a"), haupt("01a", "", "1,00", "MA", "ABCD")}},
        {"class 2 shares the last two of three periods",
         plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 2, 1, "Ab", "ma"}, {1, 3, 1, "Ab", "ma"}, {1, 2, 3, "Ab", "ma"},
                   {1, 3, 3, "Ab", "ma"}}),
         {haupt("01a", "", "1,00", "MA", "ABCD"), haupt("01a", "00", "2,00", "MA", "ABCD"), gekoppelt("02a")}},
        {"coupled classes in ascending order whatever the columns",
         plan_mit({{2, 2, 9, "Ab", "ma"}, {2, 2, 4, "Ab", "ma"}, {2, 2, 2, "Ab", "ma"}}),
         {haupt("01a", "00", "1,00", "MA", "ABCD"), gekoppelt("02a"), gekoppelt("05a")}},
        {"both columns of a class count twice", plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 1, 2, "Ab", "ma"}}),
         {haupt("01a", "", "2,00", "MA", "ABCD")}},
        {"halves with different subjects", plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 1, 2, "Cd", "de"}}),
         {haupt("01a", "00", "1,00", "MA", "ABCD"), haupt("01a", "00", "1,00", "DE", "CDEF")}},
        {"halves with one subject and two teachers", plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 1, 2, "Cd", "ma"}}),
         {haupt("01a", "", "1,00", "MA", "ABCD"), haupt("01a", "", "1,00", "MA", "CDEF")}},
        {"the whole-class condition splits a column's periods",
         plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 2, 1, "Ab", "ma"}, {1, 2, 2, "Cd", "de"}, {1, 3, 1, "Ab", "ma"}}),
         {haupt("01a", "", "2,00", "MA", "ABCD"), haupt("01a", "00", "1,00", "MA", "ABCD"),
          haupt("01a", "00", "1,00", "DE", "CDEF")}},
        {"ma and MA are two groups", plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 2, 1, "Ab", "MA"}, {1, 3, 1, "Ab", "ma"}}),
         {haupt("01a", "", "2,00", "MA", "ABCD"), haupt("01a", "", "1,00", "MA", "ABCD")}},
        {"only a to z are upper-cased", plan_mit({{1, 1, 1, "Ab", "\xE4k-1"}}),
         {haupt("01a", "", "1,00", "\xE4K-1", "ABCD")}},
        {"a teacher without a card", plan_mit({{1, 1, 1, "Xy", "ma"}}), {haupt("01a", "", "1,00", "MA", "")}},
        {"class 20", plan_mit({{6, 9, 40, "Ab", "ku"}, {6, 9, 39, "Cd", "ku"}}),
         {haupt("020", "", "1,00", "KU", "CDEF"), haupt("020", "", "1,00", "KU", "ABCD")}},
        {"quotes and semicolons unescaped", plan_mit({{1, 1, 1, "Ab", "a;\"b"}}),
         {haupt("01a", "", "1,00", "A;\"B", "ABCD")}},
    };
    // The case name is streamed into the failure message, so a failing case can be told apart.
    for (const auto& fall : faelle)
        EXPECT_EQ(zeilen_ohne_kopf(*fall.plan), fall.erwartet) << fall.fall;
}

TEST(UvdExport, ClassCodes)
{
    // Pairs of class name and expected code, including an empty name, a two-digit name without a
    // letter and a name with two letters.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"3", "03a"}, {"3b", "03b"}, {"10", "010"}, {"10a", "10a"}, {"", "0a"}, {"10ab", "10ab"}};
    for (const auto& [klasse, code] : faelle)
        EXPECT_EQ(klassen_code(klasse), code) << klasse;
}

// The callback is asked once per group, not once per period: Ab's two periods form one group, so
// the codes arrive in group order, Ab and then Cd.
TEST(UvdExport, AskedForEachGroupsTeacher)
{
    const auto plan = plan_mit({{1, 1, 1, "Ab", "ma"}, {1, 2, 1, "Ab", "ma"}, {1, 1, 3, "Cd", "de"}});
    std::vector<std::string> gefragt;
    uvd_zeilen(*plan, [&](std::string_view code) {
        gefragt.emplace_back(code);
        return std::string();
    });
    EXPECT_EQ(gefragt, (std::vector<std::string>{"Ab", "Cd"}));
}

TEST(UvdExport, ReplacesTheFileOnlyWhenComplete)
{
    TestFolder folder;
    // The folder already holds an old uvd.txt, so the test shows whether the export replaces it.
    const std::string pfad = folder.write("uvd.txt", "alt");
    const auto plan = plan_mit({{1, 1, 1, "Ab", "ma"}});
    // The folder is passed with a trailing slash; the export adds the name uvd.txt and ends every
    // row with CR LF.
    exportiere_uvd(*plan, folder.path() + "/", statistik);
    EXPECT_EQ(TestFolder::read(pfad), std::string(kopf) + "\r\n" + haupt("01a", "", "1,00", "MA", "ABCD") + "\r\n");

    folder.write("uvd.txt", "alt");
    try {
        // The complete file would be 87 + 2 + 36 + 2 = 127 bytes, more than the 50 given to
        // FileSizeLimit, so the export is expected to throw.
        const FileSizeLimit limit(50);
        exportiere_uvd(*plan, folder.path() + "/", statistik);
        // Reached only if the export returned normally.
        ADD_FAILURE() << "no error";
    } catch (const rtl::InOutError& fehler) {
        EXPECT_EQ(std::string(fehler.what()), "E/A-Fehler 1027");
    }
    // The old contents survive, and no other file is left in the folder, so a failed export leaves
    // neither a partial file nor a leftover one.
    EXPECT_EQ(TestFolder::read(pfad), "alt");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"uvd.txt"});
}

} // namespace

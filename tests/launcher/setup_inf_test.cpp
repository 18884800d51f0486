/*
 * Checks the setup.inf helpers one by one. setup_zeilen splits raw text into lines, and
 * lies_setup_inf reads a file with that split and gives nothing for files it refuses.
 * als_dateipfad turns a medium path into a local one. scanne_setup_inf lists the section headers
 * and finds the direct-x marker, and lies_abschnitt reads one program's section. Parameterised
 * suites hold tables of input and expected result, each case named after its text.
 */
#include "launcher/setup_inf.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct LinesCase {
    std::string text;
    Lines lines;
};

class SetupZeilen : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SetupZeilen, SplitsAsTheTextFileReaderDoes) { EXPECT_EQ(launcher::setup_zeilen(GetParam().text), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupZeilen,
    ::testing::Values(LinesCase{"", {}}, LinesCase{"a", {"a"}}, LinesCase{"a\r\nb\nc", {"a", "b", "c"}},
                      LinesCase{"a\r\n", {"a"}}, LinesCase{"a\r\n\r\n", {"a", ""}}, LinesCase{"\n\n", {"", ""}},
                      // A CR without LF is dropped from its line.
                      LinesCase{"a\rb\r\n", {"ab"}}, LinesCase{"a\r\r\nb", {"a", "b"}}, LinesCase{"a\n\r", {"a", ""}},
                      // Ctrl-Z ends the file.
                      LinesCase{std::string("ab\x1a" "cd\r\nef"), {"ab"}}, LinesCase{"a\r\n\x1a", {"a"}},
                      LinesCase{std::string("\x1a" "a"), {}},
                      LinesCase{"[Pr\xf6gramm]\r\n", {"[Pr\xf6gramm]"}}));

TEST(LiesSetupInf, GivesNothingWhenTheFileCannotBeRead)
{
    ScratchFolder folder;
    ScratchFolder::write(folder / "setup.inf", "[Plan]\r\nPROG1\\plan\r\n");
    // A folder with the file's name cannot be read as text and gives nothing, like a missing file.
    std::filesystem::create_directory(folder / "dir.inf");
    EXPECT_EQ(launcher::lies_setup_inf(folder / "setup.inf"), (Lines{"[Plan]", "PROG1\\plan"}));
    EXPECT_EQ(launcher::lies_setup_inf(folder / "missing.inf"), std::nullopt);
    EXPECT_EQ(launcher::lies_setup_inf(folder / "dir.inf"), std::nullopt);
}

// A file that never ends would exhaust memory: a special file is refused, and
// a regular one is read only up to a bound far beyond any real medium.
TEST(LiesSetupInf, AFileWithoutEndIsDamaged)
{
    ScratchFolder folder;
    // /dev/zero never ends and is refused even through a link; the named pipe is refused too.
    std::filesystem::create_symlink("/dev/zero", folder / "endless.inf");
    ASSERT_EQ(::mkfifo((folder / "pipe.inf").c_str(), 0644), 0);
    // The header's 8 bytes plus setup_inf_hoechstgroesse - 8 x make exactly the bound, which is
    // still read; one byte more is refused.
    const std::string longest = "[Plan]\r\n" + std::string(launcher::setup_inf_hoechstgroesse - 8, 'x');
    ScratchFolder::write(folder / "longest.inf", longest);
    ScratchFolder::write(folder / "too_long.inf", longest + "x");
    EXPECT_EQ(launcher::lies_setup_inf(folder / "endless.inf"), std::nullopt);
    EXPECT_EQ(launcher::lies_setup_inf(folder / "pipe.inf"), std::nullopt);
    EXPECT_EQ(launcher::lies_setup_inf(folder / "too_long.inf"), std::nullopt);
    const auto lines = launcher::lies_setup_inf(folder / "longest.inf");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->front(), "[Plan]");
}

TEST(AlsDateipfad, TurnsBackslashesAndTheCodePageIntoThisFileSystemsPath)
{
    // Backslashes become slashes and the code-page byte becomes the UTF-8 letter shown; the
    // literal is split so the escape ends at its two digits.
    EXPECT_EQ(launcher::als_dateipfad("\\Daten\\\xdc" "bung.txt"), "/Daten/Übung.txt");
    EXPECT_EQ(launcher::als_dateipfad(""), "");
}

// what names the case in the test name; directx_verzeichnis stays "***" when no marker is found.
struct ScanCase {
    const char* what;
    Lines lines;
    Lines programme;
    bool directx;
    std::string directx_verzeichnis;
};

class ScanneSetupInf : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanneSetupInf, ListsTheProgramsAndFindsTheMarker)
{
    const auto inhalt = launcher::scanne_setup_inf(GetParam().lines);
    EXPECT_EQ(inhalt.programme, GetParam().programme);
    EXPECT_EQ(inhalt.directx, GetParam().directx);
    EXPECT_EQ(inhalt.directx_verzeichnis, GetParam().directx_verzeichnis);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanneSetupInf,
    ::testing::Values(
        ScanCase{"empty", {}, {}, false, "***"},
        ScanCase{"headers", {"[x]", "[abc", "[a b] ", "[]", "[", "[[]", " [y]"}, {"x", "ab", "a b]", "["}, false, "***"},
        ScanCase{"marker only exactly", {"*Direct-X*", "DXDIR\\dx", "*direct-x* ", "DXDIR\\dx"}, {}, false, "***"},
        ScanCase{"marker and folder", {"[Plan]", "*direct-x*", "DXDIR\\directx", "[Kartei]"}, {"Plan", "Kartei"}, true,
                 "\\directx"},
        ScanCase{"marker on the last line", {"[Plan]", "*direct-x*"}, {"Plan"}, true, ""},
        ScanCase{"short folder line", {"*direct-x*", "DXDI"}, {}, true, ""},
        ScanCase{"header after the marker", {"*direct-x*", "[Prog]", "[Plan]"}, {"Plan"}, true, "]"},
        ScanCase{"last marker wins", {"*direct-x*", "DXDIR\\one", "*direct-x*", "DXDIR\\two"}, {}, true, "\\two"},
        ScanCase{"duplicates stay", {"[Plan]", "[Plan]"}, {"Plan", "Plan"}, false, "***"},
        ScanCase{"headers inside a section",
                 {"[Plan]", "[Kartei]", "[Druck]", "[Hilfe]", "copy=\\x", "", "outside", "[Ende]"},
                 {"Plan", "Kartei", "Druck", "Hilfe", "Ende"},
                 false,
                 "***"}),
    [](const auto& test) {
        // Test names may hold only letters, digits and underscores, so every other character,
        // spaces included, becomes '_'; the cast keeps isalnum defined for bytes above 127.
        std::string name = test.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// A whole description with two programs, as the tests of the sections read it.
const Lines medium{"Lines before any section are ignored",
                   "[Plan]",
                   "PROG1\\plan",
                   "EXE01plan.exe",
                   "Velmora Stundenplan",
                   "copy=\\daten\\schule.vlm",
                   "skipped line",
                   "exec=\\doku\\liesmich.txt",
                   "copy=exec=x",
                   "copy=\\daten\\zwei.txt",
                   "",
                   "copy=\\after\\the\\end",
                   "[Kartei]",
                   "[Short]",
                   "ab",
                   "",
                   "",
                   "copy=\\short.txt",
                   "[Plan]",
                   "PROG2\\second"};

TEST(LiesAbschnitt, TakesTheFollowUpEntriesInOrderUntilTheSectionEnds)
{
    // The first [Plan] is read and the later one with PROG2 is ignored; the empty line ends the
    // section before "copy=\after\the\end".
    const auto plan = launcher::lies_abschnitt(medium, "[Plan]");
    EXPECT_TRUE(plan.gefunden);
    EXPECT_EQ(plan.installer_ordner, "\\plan");
    EXPECT_EQ(plan.exe_name, "plan.exe");
    // Only the copy= prefix is cut, so "copy=exec=x" keeps "exec=x" among the copies and also
    // yields "x" as a call; a line without a prefix, such as "skipped line", is passed over.
    EXPECT_EQ(plan.kopien, (Lines{"\\daten\\schule.vlm", "exec=x", "\\daten\\zwei.txt"}));
    EXPECT_EQ(plan.aufrufe, (Lines{"\\doku\\liesmich.txt", "x"}));
}

TEST(LiesAbschnitt, TakesLinesOneToThreeWhateverTheyHold)
{
    // Lines 1 to 3 of [Kartei] are "[Short]", "ab" and "": all taken.
    const auto kartei = launcher::lies_abschnitt(medium, "[Kartei]");
    EXPECT_TRUE(kartei.gefunden);
    // "[Short]" minus five characters is "t]", and "ab" is too short to leave a name.
    EXPECT_EQ(kartei.installer_ordner, "t]");
    EXPECT_EQ(kartei.exe_name, "");
    // The first line after them is empty and ends the section.
    EXPECT_TRUE(kartei.kopien.empty());

    // A section that ends after its first line still counts as found, with an empty exe name.
    const auto at_end = launcher::lies_abschnitt({"[Plan]", "PROG1\\plan"}, "[Plan]");
    EXPECT_TRUE(at_end.gefunden);
    EXPECT_EQ(at_end.installer_ordner, "\\plan");
    EXPECT_EQ(at_end.exe_name, "");
}

TEST(LiesAbschnitt, SectionEndsAtAShortLineOrAHeader)
{
    const Lines lines{"[P]", "PROG1\\p", "EXE01p.exe", "x", "copy=\\a", "copy=", "copy=\\b"};
    // A line of just "copy=" ends the section, so "\b" after it is not taken.
    EXPECT_EQ(launcher::lies_abschnitt(lines, "[P]").kopien, Lines{"\\a"});
    const Lines header_ends{"[P]", "PROG1\\p", "EXE01p.exe", "x", "copy=\\a", "[copy=\\b", "copy=\\c"};
    // A line starting with '[' ends it as well.
    EXPECT_EQ(launcher::lies_abschnitt(header_ends, "[P]").kopien, Lines{"\\a"});
}

TEST(LiesAbschnitt, FindsOnlyTheWholeHeaderLine)
{
    // Matching is exact: case, a trailing space and the brackets all count.
    for (const char* kopf : {"[plan]", "[Plan] ", "Plan", "[ab]"})
        EXPECT_FALSE(launcher::lies_abschnitt(medium, kopf).gefunden) << kopf;
    // A header without its "]" lists "ab" for "[abc", which is then not found.
    EXPECT_FALSE(launcher::lies_abschnitt({"[abc", "PROG1\\x"}, "[ab]").gefunden);
}

} // namespace

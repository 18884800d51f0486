/*
 * Checks how ShellOpener starts files. An executable runs in the given folder with its parameters
 * split into arguments, and any other file goes by absolute path to the opener. A missing file,
 * name or folder gives not_found, and a missing opener gives no_program. find_program is checked
 * against a PATH set for the purpose. Each started program is a shell script that reports its
 * folder and arguments.
 */
#include "ui/shell_open.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using ui::ShellResult;

// Every started program reports its folder and arguments in report.txt of
// its folder, written whole at once.
const std::string report_body = "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > report.tmp\n"
                                "mv report.tmp report.txt\n";

class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder / "work");
        ScratchFolder::write_script(opener_path, report_body);
    }

    std::string canonical(const std::string& path) const { return std::filesystem::canonical(path).string(); }

    // Declared before opener_path and shell because members are initialised in declaration order
    // and both are built from folder.
    ScratchFolder folder;
    const std::string opener_path = folder / "bin/opener";
    ui::ShellOpener shell{opener_path};
};

TEST_F(ShellOpen, ExecutableIsStartedInTheFolderWithItsParameters)
{
    ScratchFolder::write_script(folder / "work/setup.exe", report_body);
    // The quotes keep a b together, so the script sees two arguments, -q and a b, and runs with
    // work as its folder.
    EXPECT_EQ(shell.open("setup.exe", "-q \"a b\"", folder / "work"), ShellResult::started);
    ASSERT_TRUE(ScratchFolder::wait_for(folder / "work/report.txt"));
    EXPECT_EQ(ScratchFolder::read(folder / "work/report.txt"), canonical(folder / "work") + "\n-q\na b\n");
}

TEST_F(ShellOpen, DocumentGoesToTheOpenerAsAFullPath)
{
    ScratchFolder::write(folder / "work/-liesmich.txt", "Hallo");
    // Written with plain write rather than write_script, this file goes to the opener, which
    // receives only its full path; the parameters do not reach it.
    EXPECT_EQ(shell.open("-liesmich.txt", "ignored", folder / "work"), ShellResult::started);
    ASSERT_TRUE(ScratchFolder::wait_for(folder / "work/report.txt"));
    EXPECT_EQ(ScratchFolder::read(folder / "work/report.txt"),
              canonical(folder / "work") + "\n" + folder.path() + "/work/-liesmich.txt\n");
}

TEST_F(ShellOpen, RelativeFileWithoutFolderIsTakenFromTheCurrentFolder)
{
    ScratchFolder::write(folder / "work/doc.txt", "x");
    const InFolder here(folder / "work");
    // With no folder given, the name is resolved against the current folder InFolder set, and the
    // opener runs there.
    EXPECT_EQ(shell.open("doc.txt", "", ""), ShellResult::started);
    ASSERT_TRUE(ScratchFolder::wait_for(folder / "work/report.txt"));
    EXPECT_EQ(ScratchFolder::read(folder / "work/report.txt"),
              canonical(folder / "work") + "\n" + canonical(folder / "work/doc.txt") + "\n");
}

TEST_F(ShellOpen, NothingStartsForAMissingFile)
{
    EXPECT_EQ(shell.open("missing.txt", "", folder / "work"), ShellResult::not_found);
    EXPECT_EQ(shell.open("", "", folder / "work"), ShellResult::not_found);
    EXPECT_EQ(shell.open("setup.exe", "", folder / "no-such-folder"), ShellResult::not_found);
}

TEST_F(ShellOpen, WithoutAnOpenerADocumentCannotBeOpened)
{
    ScratchFolder::write(folder / "work/doc.txt", "x");
    ui::ShellOpener without(folder / "bin/missing-opener");
    EXPECT_EQ(without.open("doc.txt", "", folder / "work"), ShellResult::no_program);
}

TEST_F(ShellOpen, FindProgramLooksOnlyInAbsoluteFoldersOfPath)
{
    const char* saved = std::getenv("PATH");
    const std::string previous = saved ? saved : "";
    ScratchFolder::write_script(folder / "work/opener", "exit 0\n");
    // The PATH set next has two empty entries, the relative entry work and the absolute bin
    // folder; only bin is searched although work is current and holds an opener, and an absolute
    // name comes back as given when the file exists.
    const InFolder here(folder / "work");
    ::setenv("PATH", ("::work:" + folder / "bin").c_str(), 1);
    EXPECT_EQ(ui::find_program("opener"), opener_path);
    EXPECT_EQ(ui::find_program("missing"), "");
    EXPECT_EQ(ui::find_program(opener_path), opener_path);
    EXPECT_EQ(ui::find_program(folder / "work/none"), "");
    ::setenv("PATH", previous.c_str(), 1);
}

} // namespace

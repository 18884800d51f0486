/*
 * Tests of the launcher's file copy and attribute helpers against real files in a scratch folder.
 * Each test starts from a fresh folder holding an empty prog subfolder. datei_kopieren is called
 * either directly or through message_of_copy, which turns the expected error type into its
 * message. The cases cover sizes around the 8192-byte buffer, and targets that are folders, plain
 * files, links or special files. They also cover sources and targets that fail, a full disk, a
 * folder the user may not write to, and the attribute bits that hat_attribut checks.
 */
#include "launcher/file_utils.h"

#include "tests/support/inout_code.h"
#include "tests/support/small_disk.h"
#include "tests/support/unprivileged_user.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

using launcher::datei_kopieren;

// Each test gets its own ScratchFolder, and SetUp makes prog in it, so copies into folder / "prog"
// always find an existing folder.
class FileUtils : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder / "prog"); }

    // The message of the error that the copy raises, or "" when it succeeds.
    template <class Error>
    static std::string message_of_copy(const std::string& quelle, const std::string& ziel)
    {
        try {
            datei_kopieren(quelle, ziel);
        } catch (const Error& error) {
            return error.what();
        }
        // Only the given Error type is caught, so any other exception leaves the helper and fails
        // the test.
        return "";
    }

    ScratchFolder folder;
};

// Runs CopiesTheWholeContents once for each size listed in the instantiation below.
class CopySizes : public FileUtils, public ::testing::WithParamInterface<std::size_t> {};

// Around the buffer size: a source of exactly 8192 bytes takes a second read
// that yields nothing.
TEST_P(CopySizes, CopiesTheWholeContents)
{
    std::string bytes(GetParam(), '\0');
    // Each byte depends on its index and on its 8192-byte block. Byte 0 is 0, while byte 8192 is
    // 8192*7+1, which is 1 as a char, so a copy that repeated or dropped a block would differ.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 8192);
    ScratchFolder::write(folder / "cd/daten.bin", bytes);
    datei_kopieren(folder / "cd/daten.bin", folder / "prog/kopie.bin");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/kopie.bin"), bytes);
}

// 0 and 1 try the empty file and the one-byte file, 8191 to 8193 try the buffer's edge, and
// 3*8192+5 needs three full reads plus a 5-byte tail.
INSTANTIATE_TEST_SUITE_P(Sizes, CopySizes, ::testing::Values(0, 1, 8191, 8192, 8193, 3 * 8192 + 5));

TEST_F(FileUtils, IntoAFolderUnderTheSourcesName)
{
    ScratchFolder::write(folder / "cd/daten/schule.vlm", "plan");
    // Both calls name the existing prog folder, once plainly and once through .. with a trailing
    // slash. The file takes the source's name, and the second copy replaces the first.
    datei_kopieren(folder / "cd/daten/schule.vlm", folder / "prog");
    datei_kopieren(folder / "cd/daten/schule.vlm", folder / "prog/../prog/");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/schule.vlm"), "plan");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "prog"), {}), 1);
}

TEST_F(FileUtils, ReplacesAnExistingFileAndWritesOntoAnUnknownName)
{
    ScratchFolder::write(folder / "cd/neu.txt", "neu");
    // The old target is longer than the source, so reading back exactly "neu" shows that the copy
    // cuts the file to the new length.
    ScratchFolder::write(folder / "prog/neu.txt", "a much longer old content");
    datei_kopieren(folder / "cd/neu.txt", folder / "prog");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/neu.txt"), "neu");
    // A "Path" naming no existing folder is taken as the target file's name.
    datei_kopieren(folder / "cd/neu.txt", folder / "prog/not-a-folder");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/not-a-folder"), "neu");
}

TEST_F(FileUtils, RelativeTargetIsTakenFromTheCurrentFolder)
{
    ScratchFolder::write(folder / "cd/a.txt", "a");
    // InFolder makes the scratch folder the current folder for this test's scope, so the relative
    // names resolve under it.
    const InFolder here(folder.path());
    datei_kopieren("cd/a.txt", "prog");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/a.txt"), "a");
    // voller_pfad resolves the .. and keeps the trailing slash, and an empty name stays empty.
    EXPECT_EQ(launcher::voller_pfad("cd/../prog/"), std::filesystem::current_path().string() + "/prog/");
    EXPECT_EQ(launcher::voller_pfad(""), "");
}

TEST_F(FileUtils, SourceThatCannotBeOpened)
{
    // Both a missing file and a folder fail to open as a source, and in neither case is a target
    // file made.
    for (const std::string& source : {folder / "cd/missing.txt", folder / "prog"})
        EXPECT_EQ(message_of_copy<launcher::EFOpenError>(source, folder / "target"),
                  "Datei " + source + " kann nicht geöffnet werden");
    EXPECT_FALSE(ScratchFolder::exists(folder / "target"));
}

TEST_F(FileUtils, TargetThatCannotBeCreated)
{
    ScratchFolder::write(folder / "cd/a.txt", "a");
    EXPECT_EQ(message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", folder / "none/a.txt"),
              "Datei " + folder.path() + "/none/a.txt kann nicht erstellt werden");
    // An empty "Path" value.
    EXPECT_EQ(message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", ""), "Datei  kann nicht erstellt werden");
    // The source is held against writing while it is copied.
    EXPECT_EQ(message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", folder / "cd"),
              "Datei " + folder.path() + "/cd/a.txt kann nicht erstellt werden");
    // None of the refused copies changed the source.
    EXPECT_EQ(ScratchFolder::read(folder / "cd/a.txt"), "a");
}

// Whatever fails while copying, the old target stays as it was, no temporary
// file stays behind, and the failure is the platform's error.
TEST_F(FileUtils, FailedCopyKeepsTheOldTarget)
{
    ScratchFolder::write(folder / "cd/big.bin", std::string(3 * 8192, 'b'));
    // SmallDisk puts a small file system at prog; where it cannot be mounted, the test is skipped.
    const velmora::test::SmallDisk disk(folder / "prog");
    if (!disk.mounted())
        GTEST_SKIP() << velmora::test::SmallDisk::cannot_mount;
    ScratchFolder::write(folder / "prog/big.bin", "old target");
    ScratchFolder::write(folder / "prog/mem", "old target");
    // prog is filled so that writing the 24576-byte source runs out of space.
    velmora::test::fill_up(folder / "prog");
    const struct {
        std::string source;
        std::string target;
        // The number that inout_code reports for the copy's failure.
        int code;
    } cases[] = {
        {folder / "cd/big.bin", folder / "prog", 101},
        // Reading one's own memory from its start fails with EIO, an error of
        // the medium and no refused access.
        {"/proc/self/mem", folder / "prog", rtl::system_error_base + EIO},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(velmora::test::inout_code([&] { datei_kopieren(c.source, c.target); }), c.code) << c.source;
        EXPECT_EQ(ScratchFolder::read(folder / "prog/big.bin"), "old target");
        EXPECT_EQ(ScratchFolder::read(folder / "prog/mem"), "old target");
        // prog still holds three entries after every case, so the copy left no temporary file
        // beside the targets.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "prog"), {}), 3);
    }
}

// The launcher may run with rights the folder's owner lacks: a link in the
// target folder is replaced by the copy, and nothing is written where it points.
TEST_F(FileUtils, LinksInTheTargetFolderAreReplacedNeverWrittenThrough)
{
    ScratchFolder::write(folder / "cd/a.txt", "neu");
    ScratchFolder::write(folder / "cd/b.txt", "neu");
    ScratchFolder::write(folder / "elsewhere/a.txt", "fremd");
    // One link points at an existing file outside prog; the other points at a file that does not
    // exist.
    std::filesystem::create_symlink("../elsewhere/a.txt", folder / "prog/a.txt");
    std::filesystem::create_symlink("../outside/b.txt", folder / "prog/b.txt");
    datei_kopieren(folder / "cd/a.txt", folder / "prog");
    datei_kopieren(folder / "cd/b.txt", folder / "prog");
    for (const char* name : {"prog/a.txt", "prog/b.txt"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(folder / name)) << name;
        EXPECT_EQ(ScratchFolder::read(folder / name), "neu") << name;
    }
    EXPECT_EQ(ScratchFolder::read(folder / "elsewhere/a.txt"), "fremd");
    // The dangling link's target was not created through the link.
    EXPECT_FALSE(ScratchFolder::exists(folder / "outside"));
}

TEST_F(FileUtils, ASpecialFileAtTheTargetNameIsNotReplaced)
{
    ScratchFolder::write(folder / "cd/a.txt", "a");
    // A named pipe sits where the copy would put a.txt.
    ASSERT_EQ(::mkfifo((folder / "prog/a.txt").c_str(), 0644), 0);
    EXPECT_EQ(message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", folder / "prog"),
              "Datei " + folder.path() + "/prog/a.txt kann nicht erstellt werden");
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "prog/a.txt"));
}

// A copy never writes a file in place: where the folder takes no new file,
// the copy fails and the old file stays whole.
TEST_F(FileUtils, ProtectedTargetFolderRefusesTheCopy)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    ScratchFolder::write(folder / "cd/a.txt", "neu");
    ScratchFolder::write(folder / "prog/a.txt", "old target");
    // prog loses its write permission, so no new file can be made in it.
    std::filesystem::permissions(folder / "prog", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // run_as runs the copy as the other user. The lambda gives 1 when the copy raised
    // EFCreateError and 0 when it succeeded.
    EXPECT_EQ(velmora::test::run_as(*user, folder.path(),
                                    [&] { return message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", folder / "prog").empty() ? 0 : 1; }),
              1);
    EXPECT_EQ(ScratchFolder::read(folder / "prog/a.txt"), "old target");
}

TEST_F(FileUtils, HatAttribut)
{
    // By the cases below, a name with a leading dot counts as hidden, and a file without owner
    // write counts as read-only.
    ScratchFolder::write(folder / "datei.txt", "x");
    ScratchFolder::write(folder / ".versteckt", "x");
    ScratchFolder::write(folder / "nur_lesen.txt", "x");
    std::filesystem::permissions(folder / "nur_lesen.txt", std::filesystem::perms::owner_read);
    const struct {
        std::string datei;
        std::uint16_t bits;
        bool erwartet;
    } cases[] = {
        {folder / "prog", launcher::fa_verzeichnis, true},
        {folder / "prog/", launcher::fa_verzeichnis, true},
        {folder / "datei.txt", launcher::fa_verzeichnis, false},
        {folder / "missing", launcher::fa_verzeichnis, false},
        {folder / "missing", 0, true},
        {folder / ".versteckt", launcher::fa_versteckt, true},
        {folder / "datei.txt", launcher::fa_versteckt, false},
        {folder / "nur_lesen.txt", launcher::fa_schreibgeschuetzt, true},
        {folder / "nur_lesen.txt", launcher::fa_schreibgeschuetzt | launcher::fa_verzeichnis, false},
        {folder / "datei.txt", launcher::fa_schreibgeschuetzt, false},
    };
    // The table shows three rules. A zero mask holds for any name, even a missing one. A missing
    // file has none of the other bits. With two bits set, both must hold, so a read-only file is
    // not also a folder.
    for (const auto& c : cases)
        EXPECT_EQ(launcher::hat_attribut(c.datei, c.bits), c.erwartet) << c.datei << " " << c.bits;
}

} // namespace

#include "rtl/replacing_file.h"

#include "rtl/record_file.h"
#include "tests/support/inout_code.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_folder.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using velmora::test::inout_code;
using velmora::test::run_as;
using velmora::test::TestFolder;

struct stat stat_of(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

bool is_link(const std::string& path) { return S_ISLNK(stat_of(path).st_mode); }

void link(const std::string& points_to, const std::string& at) { ASSERT_EQ(::symlink(points_to.c_str(), at.c_str()), 0); }

class ReplacingFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::mkdir(folder.file("real").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(folder.file("links").c_str(), 0755), 0);
    }

    std::vector<std::string> entries_of(const std::string& sub) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.file(sub)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestFolder folder;
};

// A save through a link replaces the file the link points to and keeps its
// mode; the link stays; the temporary file goes beside the target.
TEST_F(ReplacingFile, SaveThroughALinkReplacesItsTarget)
{
    const struct {
        const char* what;
        std::string points_to;
        bool chain;
    } cases[] = {
        {"relative", "../real/target.vlm", false},
        {"absolute", folder.file("real/target.vlm"), false},
        {"link to a link", "second", true},
    };
    for (const auto& c : cases) {
        const std::string target = folder.write("real/target.vlm", "previous content");
        ::chmod(target.c_str(), 0640);
        link(c.points_to, folder.file("links/plan.vlm"));
        if (c.chain)
            link("../real/target.vlm", folder.file("links/second"));
        rtl::write_file_atomically(folder.file("links/plan.vlm"), "neu", 3);
        EXPECT_EQ(TestFolder::read(target), "neu") << c.what;
        EXPECT_EQ(stat_of(target).st_mode & 07777, 0640u) << c.what;
        EXPECT_TRUE(is_link(folder.file("links/plan.vlm"))) << c.what;
        EXPECT_EQ(entries_of("real"), std::vector<std::string>{"target.vlm"}) << c.what;
        std::filesystem::remove_all(folder.file("links"));
        std::filesystem::create_directory(folder.file("links"));
    }
}

TEST_F(ReplacingFile, DanglingLinkCreatesTheFileItNames)
{
    link("../real/new.vlm", folder.file("links/plan.vlm"));
    rtl::write_file_atomically(folder.file("links/plan.vlm"), "neu", 3);
    EXPECT_EQ(TestFolder::read(folder.file("real/new.vlm")), "neu");
    EXPECT_TRUE(is_link(folder.file("links/plan.vlm")));
}

// A copy into a folder of others never writes through a link: the name
// becomes the new file, and nothing changes where the link pointed.
TEST_F(ReplacingFile, ReplacingTheLinkNeverWritesThroughIt)
{
    const std::string elsewhere = folder.write("real/elsewhere.txt", "untouched");
    link("../real/elsewhere.txt", folder.file("links/a.txt"));
    link("../real/missing.txt", folder.file("links/b.txt"));
    for (const char* name : {"links/a.txt", "links/b.txt"}) {
        rtl::ReplacingFile file(folder.file(name), rtl::AtALink::replace_the_link, false);
        file.write("copy", 4);
        file.commit();
        EXPECT_FALSE(is_link(folder.file(name))) << name;
        EXPECT_EQ(TestFolder::read(folder.file(name)), "copy") << name;
    }
    EXPECT_EQ(TestFolder::read(elsewhere), "untouched");
    EXPECT_EQ(entries_of("real"), std::vector<std::string>{"elsewhere.txt"});
}

// The temporary name does not grow with the target's, so every valid name saves.
TEST_F(ReplacingFile, LongestValidNamesSave)
{
    for (const std::size_t length : {254, 255}) {
        const std::string path = folder.file(std::string(length, 'n'));
        rtl::write_file_atomically(path, "x", 1);
        EXPECT_EQ(TestFolder::read(path), "x") << length;
    }
}

TEST_F(ReplacingFile, UncommittedLeavesThePreviousFileAndNoTemporaryFile)
{
    const std::string path = folder.write("real/a.dat", "previous");
    {
        rtl::ReplacingFile file(path, rtl::AtALink::replace_its_target, true);
        file.write("half", 4);
    }
    EXPECT_EQ(TestFolder::read(path), "previous");
    EXPECT_EQ(entries_of("real"), std::vector<std::string>{"a.dat"});
}

// Only files can be replaced; a pipe or device at the name is no file to swap.
TEST_F(ReplacingFile, SpecialFilesAtTheNameAreRefused)
{
    const std::string pipe = folder.file("real/pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    link("../real/pipe", folder.file("links/pipe"));
    link("/dev/null", folder.file("links/null"));
    for (const char* name : {"real/pipe", "links/pipe", "links/null"})
        EXPECT_EQ(inout_code([&] { rtl::write_file_atomically(folder.file(name), "x", 1); }), 5) << name;
    EXPECT_TRUE(S_ISFIFO(stat_of(pipe).st_mode));
    EXPECT_TRUE(S_ISCHR(stat_of("/dev/null").st_mode));
}

// Leftovers of a killed save are removed by the next save into the folder
// once they are a few minutes old; a save running meanwhile is younger.
TEST_F(ReplacingFile, OldTemporaryFilesOfOursAreRemoved)
{
    const std::string old_ours = folder.write("real/.velmora~a1B2c3", std::string(1000, 'x'));
    const std::string fresh_ours = folder.write("real/.velmora~d4E5f6", "x");
    const std::string other = folder.write("real/plan.vlm.abc123", "x");
    const std::string longer = folder.write("real/.velmora~notours", "x");
    const std::string folder_of_ours = folder.file("real/.velmora~g7H8i9");
    ASSERT_EQ(::mkdir(folder_of_ours.c_str(), 0755), 0);
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(rtl::leftover_age).count();
    for (const std::string& path : {old_ours, other, longer, folder_of_ours}) {
        const timespec times[2] = {{::time(nullptr) - age - 60, 0}, {::time(nullptr) - age - 60, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    rtl::write_file_atomically(folder.file("real/plan.vlm"), "x", 1);
    EXPECT_EQ(entries_of("real"), (std::vector<std::string>{".velmora~d4E5f6", ".velmora~g7H8i9", ".velmora~notours",
                                                            "plan.vlm", "plan.vlm.abc123"}));
}

TEST_F(ReplacingFile, RootReplacingAUsersFileHandsItBack)
{
    const auto user = velmora::test::unprivileged_user();
    if (::geteuid() != 0 || !user)
        GTEST_SKIP() << "only root can replace another user's file";
    const std::string path = folder.write("real/a.dat", "previous");
    ASSERT_EQ(::chown(path.c_str(), user->uid, user->gid), 0);
    rtl::write_file_atomically(path, "neu", 3);
    EXPECT_EQ(stat_of(path).st_uid, user->uid);
    EXPECT_EQ(stat_of(path).st_gid, user->gid);
}

// Where the folder takes no new file, a writable file is still saved, in
// place; a protected file or a new name is refused, and the launcher's kind
// of replacement never writes in place.
TEST_F(ReplacingFile, ProtectedFolder)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const std::string writable = folder.write("real/writable.dat", "previous");
    const std::string protected_file = folder.write("real/protected.dat", "previous");
    ::chmod(protected_file.c_str(), 0444);
    const ino_t inode = stat_of(writable).st_ino;
    ::chmod(folder.file("real").c_str(), 0555);
    const auto save = [&](const std::string& path) {
        return inout_code([&] { rtl::write_file_atomically(path, "neu", 3); });
    };
    const auto copy = [&](const std::string& path) {
        return inout_code([&] {
            rtl::ReplacingFile file(path, rtl::AtALink::replace_the_link, false);
            file.write("copy", 4);
            file.commit();
        });
    };
    EXPECT_EQ(run_as(*user, folder.path(), [&] { return copy(writable); }), 5);
    EXPECT_EQ(TestFolder::read(writable), "previous");
    EXPECT_EQ(run_as(*user, folder.path(), [&] { return save(writable); }), 0);
    EXPECT_EQ(TestFolder::read(writable), "neu");
    EXPECT_EQ(stat_of(writable).st_ino, inode);
    EXPECT_EQ(run_as(*user, folder.path(), [&] { return save(protected_file); }), 5);
    EXPECT_EQ(TestFolder::read(protected_file), "previous");
    EXPECT_EQ(run_as(*user, folder.path(), [&] { return save(folder.file("real/new.dat")); }), 5);
    EXPECT_EQ(entries_of("real"), (std::vector<std::string>{"protected.dat", "writable.dat"}));
}

// On a full disk whose folder takes no new file, a save that needs more room
// than the old file had leaves the old file as it was, byte for byte; one
// that fits into the old file's room is written and cut to its length.
TEST_F(ReplacingFile, InPlaceSaveOnAFullDiskNeverTearsTheFile)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const std::string disk_folder = folder.file("disk");
    ASSERT_EQ(::mkdir(disk_folder.c_str(), 0755), 0);
    const velmora::test::SmallDisk disk(disk_folder);
    if (!disk.mounted())
        GTEST_SKIP() << velmora::test::SmallDisk::cannot_mount;
    constexpr std::size_t card = 1300;
    const std::string old_content = std::string(18 * card, 'a');
    const std::string path = folder.write("disk/cards.dat", old_content);
    velmora::test::fill_up(disk_folder);
    ::chmod(disk_folder.c_str(), 0555);
    const struct {
        std::size_t cards;
        int code;
        std::string content_after;
    } cases[] = {
        {19, 101, old_content},
        {17, 0, std::string(17 * card, 'b')},
    };
    for (const auto& c : cases) {
        const std::string content(c.cards * card, 'b');
        const int code = run_as(*user, folder.path(), [&] {
            return inout_code([&] { rtl::write_file_atomically(path, content.data(), content.size()); });
        });
        EXPECT_EQ(code, c.code) << c.cards << " cards";
        EXPECT_TRUE(TestFolder::read(path) == c.content_after) << c.cards << " cards";
    }
    EXPECT_EQ(entries_of("disk"), (std::vector<std::string>{"cards.dat", "fill"}));
}

} // namespace

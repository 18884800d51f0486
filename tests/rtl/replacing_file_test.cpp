#include "rtl/replacing_file.h"

#include "rtl/record_file.h"
#include "tests/support/inout_code.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_folder.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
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

// A card file of 18 cards, for the saves in place.
constexpr std::size_t card = 1300;
std::string cards(std::size_t count, char filled_with) { return std::string(count * card, filled_with); }

// Saves content into path as the unprivileged user; the code of the error,
// or 0. A system error's code (1000 + errno) comes as the errno alone, since
// the user's exit status holds no more.
int save_as(const velmora::test::UnprivilegedUser& user, const TestFolder& folder, const std::string& path,
            const std::string& content, rlim_t file_size_limit = RLIM_INFINITY)
{
    return run_as(user, folder.path(), [&] {
        std::optional<velmora::test::FileSizeLimit> limit;
        if (file_size_limit != RLIM_INFINITY)
            limit.emplace(file_size_limit);
        const int code = inout_code([&] { rtl::write_file_atomically(path, content.data(), content.size()); });
        return code >= rtl::system_error_base ? code - rtl::system_error_base : code;
    });
}

// Where the folder takes no new file, a save in place on a nearly full disk
// leaves the old file byte for byte with "Zu wenig Speicherplatz", or writes
// the new content whole; never a mix. The whole new content must fit beside
// the old file, growing or not, since a copy-on-write file system (btrfs)
// writes every overwritten block anew. With room to spare it writes.
TEST(ReplacingFileInPlace, OnANearlyFullDiskTheFileIsNeverTorn)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const struct {
        unsigned free_blocks;
        bool fits;
    } rooms[] = {{0, false}, {2, false}, {5, false}, {8, false}, {64, true}};
    for (const std::string type : {"tmpfs", "btrfs"}) {
        for (const auto& room : rooms) {
            for (const std::size_t count : {17, 19}) {
                const std::string what = type + ", " + std::to_string(room.free_blocks) + " blocks free, "
                                         + std::to_string(count) + " cards";
                TestFolder folder;
                const std::string disk_folder = folder.file("disk");
                ASSERT_EQ(::mkdir(disk_folder.c_str(), 0755), 0);
                const bool tmpfs = type == "tmpfs";
                const std::unique_ptr<velmora::test::MountedDisk> disk =
                    tmpfs ? std::unique_ptr<velmora::test::MountedDisk>(
                                std::make_unique<velmora::test::SmallDisk>(disk_folder, "1m"))
                          : std::make_unique<velmora::test::ImageDisk>(folder.file("disk.img"), disk_folder, type,
                                                                       std::uintmax_t{120} << 20);
                if (!disk->mounted())
                    GTEST_SKIP() << (tmpfs ? velmora::test::SmallDisk::cannot_mount
                                           : velmora::test::ImageDisk::cannot_mount(type));
                const std::string path = folder.write("disk/cards.dat", cards(18, 'a'));
                velmora::test::fill_up_leaving(disk_folder, room.free_blocks);
                ::chmod(disk_folder.c_str(), 0555);

                EXPECT_EQ(save_as(*user, folder, path, cards(count, 'b')), room.fits ? 0 : 101) << what;
                EXPECT_TRUE(TestFolder::read(path) == cards(room.fits ? count : 18, room.fits ? 'b' : 'a')) << what;
            }
        }
    }
}

// A file system without reservation (ext2, and so NFS 3 and many FUSE file
// systems) saves in place after the room check alone: a file that may be
// written but not read is written whole, and an overwrite that fails
// half-way (here at a file size limit) puts the old content back.
TEST(ReplacingFileInPlace, WhereTheFileSystemCannotReserve)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    TestFolder folder;
    const std::string disk_folder = folder.file("disk");
    ASSERT_EQ(::mkdir(disk_folder.c_str(), 0755), 0);
    const velmora::test::ImageDisk disk(folder.file("disk.img"), disk_folder, "ext2", std::uintmax_t{4} << 20);
    if (!disk.mounted())
        GTEST_SKIP() << velmora::test::ImageDisk::cannot_mount("ext2");
    const std::string write_only = folder.write("disk/uvd.txt", "alter Export, etwas länger");
    ::chmod(write_only.c_str(), 0200);
    const std::string path = folder.write("disk/cards.dat", cards(18, 'a'));
    ::chmod(disk_folder.c_str(), 0555);

    EXPECT_EQ(save_as(*user, folder, write_only, "neuer Export"), 0);
    EXPECT_EQ(TestFolder::read(write_only), "neuer Export");
    EXPECT_EQ(save_as(*user, folder, path, cards(21, 'b'), 20 * card), EFBIG);
    EXPECT_TRUE(TestFolder::read(path) == cards(18, 'a'));
    EXPECT_EQ(save_as(*user, folder, path, cards(19, 'b')), 0);
    EXPECT_TRUE(TestFolder::read(path) == cards(19, 'b'));
}

// A write that failed ends the replacement: whatever comes after raises the
// same error and nothing is written, into a temporary file or in place.
TEST_F(ReplacingFile, AfterAFailedWriteEveryCallRaisesAgain)
{
    const std::string path = folder.write("real/a.dat", "previous");
    rtl::ReplacingFile file(path, rtl::AtALink::replace_its_target, true);
    {
        const velmora::test::FileSizeLimit limit(4);
        EXPECT_EQ(inout_code([&] { file.write("too long", 8); }), 1027);
    }
    EXPECT_EQ(inout_code([&] { file.write("x", 1); }), 1027);
    EXPECT_EQ(inout_code([&] { file.commit(); }), 1027);
    EXPECT_EQ(TestFolder::read(path), "previous");
    EXPECT_EQ(entries_of("real"), std::vector<std::string>{"a.dat"});
}

} // namespace

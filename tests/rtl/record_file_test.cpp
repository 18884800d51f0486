/*
 * Tests rtl's fixed-size record reading and its atomic file writing. read_first_record fills a
 * caller's buffer with the first record, RecordReader hands out whole records until too few bytes
 * remain, and write_file_atomically replaces a file's content in one step. Failures surface as
 * InOutError codes read back through inout_code. Tests that need denied permissions run as an
 * unprivileged user through run_as and are skipped when no such user exists, since a privileged
 * process is not stopped by file modes.
 */
#include "rtl/record_file.h"

#include "rtl/errors.h"
#include "tests/support/inout_code.h"
#include "tests/support/test_folder.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using velmora::test::inout_code;
using velmora::test::run_as;
using velmora::test::TestFolder;

// Keeps the permission bits, setuid, setgid and sticky included, so modes compare without the file
// type.
mode_t mode_of(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

class RecordFile : public ::testing::Test {
protected:
    TestFolder folder;
};

TEST_F(RecordFile, FirstRecordOfALongerFile)
{
    const std::string path = folder.write("a.dat", "ABCDEFGH");
    char record[5] = {};
    rtl::read_first_record(path, record, 5);
    EXPECT_EQ(std::string(record, 5), "ABCDE");
}

TEST_F(RecordFile, FirstRecordOfAFileOfExactlyOneRecord)
{
    const std::string path = folder.write("a.dat", "ABCDE");
    char record[5] = {};
    rtl::read_first_record(path, record, 5);
    EXPECT_EQ(std::string(record, 5), "ABCDE");
}

TEST_F(RecordFile, ShortOrEmptyFileFailsAtTheEndAndLeavesTheBuffer)
{
    for (const std::string content : {"ABCD", ""}) {
        const std::string path = folder.write("a.dat", content);
        char record[5] = {'1', '2', '3', '4', '5'};
        // A file shorter than one record fails with code 100, and the buffer keeps its old bytes,
        // so nothing partial is copied in.
        EXPECT_EQ(inout_code([&] { rtl::read_first_record(path, record, 5); }), 100) << '"' << content << '"';
        EXPECT_EQ(std::string(record, 5), "12345");
    }
}

TEST_F(RecordFile, ReaderReadsWholeRecordsOnly)
{
    const std::string path = folder.write("a.dat", "AAABBBCC");
    rtl::RecordReader reader(path, 3);
    char record[3];
    std::string seen;
    // next returns false once fewer than 3 bytes remain, so the trailing "CC" is never handed out.
    while (reader.next(record))
        seen.append(record, 3).append("|");
    EXPECT_EQ(seen, "AAA|BBB|");
}

TEST_F(RecordFile, OpeningFailuresGiveTheirCodes)
{
    char record[4];
    EXPECT_EQ(inout_code([&] { rtl::read_first_record(folder.file("fehlt.dat"), record, 4); }), 2);
    // A missing folder in the path gives 3, not 2.
    EXPECT_EQ(inout_code([&] { rtl::read_first_record(folder.file("fehlt/a.dat"), record, 4); }), 3);
    // A folder given as the file is refused, whoever runs the test.
    EXPECT_EQ(inout_code([&] { rtl::read_first_record(folder.path(), record, 4); }), 5);
    // A file standing where a folder should be.
    const std::string file = folder.write("datei", "x");
    // A regular file used as a folder also counts as an invalid name.
    EXPECT_EQ(inout_code([&] { rtl::read_first_record(file + "/a.dat", record, 4); }), 3);
}

TEST_F(RecordFile, ProtectedFileIsRefused)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const std::string path = folder.write("a.dat", "ABCD");
    ::chmod(path.c_str(), 0);
    // run_as returns the code that the lambda produced in the other user's run.
    EXPECT_EQ(run_as(*user, folder.path(), [&] {
                  char record[4];
                  return inout_code([&] { rtl::read_first_record(path, record, 4); });
              }),
              5);
}

class AtomicWrite : public ::testing::Test {
protected:
    TestFolder folder;
};

TEST_F(AtomicWrite, CreatesAFileWithTheUsualMode)
{
    const std::string path = folder.file("neu.dat");
    rtl::write_file_atomically(path, "abc", 3);
    EXPECT_EQ(TestFolder::read(path), "abc");
    // umask can only be read by setting it, so the old mask is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new file gets mode 0666 less the mask, and afterwards the folder holds no temporary entry.
    EXPECT_EQ(mode_of(path), 0666 & ~mask);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"neu.dat"});
}

TEST_F(AtomicWrite, ReplacesTheWholeContentAndKeepsTheMode)
{
    const std::string path = folder.write("a.dat", "a much longer previous content");
    ::chmod(path.c_str(), 0640);
    // A shorter new content leaves none of the old bytes, and the file keeps its mode 0640.
    rtl::write_file_atomically(path, "neu", 3);
    EXPECT_EQ(TestFolder::read(path), "neu");
    EXPECT_EQ(mode_of(path), 0640u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.dat"});
}

TEST_F(AtomicWrite, EmptyContent)
{
    const std::string path = folder.write("a.dat", "old");
    // A null pointer with size 0 empties the file.
    rtl::write_file_atomically(path, nullptr, 0);
    EXPECT_EQ(TestFolder::read(path), "");
}

TEST_F(AtomicWrite, MissingFolderIsAnInvalidName)
{
    // A missing folder gives 3 and nothing is created.
    EXPECT_EQ(inout_code([&] { rtl::write_file_atomically(folder.file("fehlt/a.dat"), "x", 1); }), 3);
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(AtomicWrite, FolderInTheWayIsRefusedAndStays)
{
    const std::string target = folder.file("ziel");
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    folder.write("ziel/inhalt", "bleibt");
    // A folder at the target path gives 5 and is neither replaced nor emptied.
    EXPECT_EQ(inout_code([&] { rtl::write_file_atomically(target, "x", 1); }), 5);
    EXPECT_EQ(TestFolder::read(target + "/inhalt"), "bleibt");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"ziel"});
}

TEST_F(AtomicWrite, FailedWriteKeepsThePreviousFile)
{
    const std::string path = folder.write("a.dat", "previous");
    const std::string big(64, 'x');
    int code = 0;
    {
        // The size limit lasts for this block only, so writing 64 bytes fails with EFBIG and the
        // later reads run without the limit.
        const velmora::test::FileSizeLimit limit(4);
        code = inout_code([&] { rtl::write_file_atomically(path, big.data(), big.size()); });
    }
    EXPECT_EQ(code, rtl::system_error_base + EFBIG);
    // The old file stays whole, and no temporary file remains.
    EXPECT_EQ(TestFolder::read(path), "previous");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.dat"});
}

TEST_F(AtomicWrite, ProtectedFileIsRefusedAndStays)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const std::string path = folder.write("a.dat", "previous");
    ::chmod(path.c_str(), 0444);
    // Mode 0444 makes the file read-only: the write is refused with code 5, and the old content
    // and the single entry stay.
    EXPECT_EQ(run_as(*user, folder.path(), [&] { return inout_code([&] { rtl::write_file_atomically(path, "x", 1); }); }),
              5);
    EXPECT_EQ(TestFolder::read(path), "previous");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.dat"});
}

TEST_F(AtomicWrite, ProtectedFolderIsRefused)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const std::string sub = folder.file("schreibgeschuetzt");
    // A 0555 folder denies creating entries, so writing a file into it is refused with code 5.
    ASSERT_EQ(::mkdir(sub.c_str(), 0555), 0);
    EXPECT_EQ(
        run_as(*user, folder.path(), [&] { return inout_code([&] { rtl::write_file_atomically(sub + "/a.dat", "x", 1); }); }),
        5);
}

} // namespace

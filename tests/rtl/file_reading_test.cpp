/*
 * Tests rules shared by rtl's file readers: each refuses anything that is not a regular file with
 * code 5, and read_whole_file stops at a size bound.
 */
#include "rtl/file_reading.h"

#include "rtl/record_file.h"
#include "rtl/text_file.h"
#include "tests/support/inout_code.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using velmora::test::inout_code;
using velmora::test::TestFolder;

// A pipe without a writer would block an ordinary open for ever, an endless
// device would fill memory: every reader refuses them at once, as a folder.
TEST(FileReading, EveryReaderRefusesWhatIsNoRegularFile)
{
    TestFolder folder;
    const std::string pipe = folder.file("adresslehrdat.int");
    // The FIFO has no writer, and the symlink leads to an endless device.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string endless = folder.file("endless");
    ASSERT_EQ(::symlink("/dev/zero", endless.c_str()), 0);
    // Each reader is wrapped to take only a path, so one loop tries all four readers on every
    // path.
    const std::function<void(const std::string&)> readers[] = {
        [](const std::string& path) {
            char record[4];
            rtl::read_first_record(path, record, sizeof record);
        },
        [](const std::string& path) { rtl::RecordReader reader(path, 4); },
        [](const std::string& path) { rtl::read_text_lines(path); },
        [](const std::string& path) { rtl::read_whole_file(path, 100); },
    };
    for (const auto& read : readers)
        for (const std::string& path : {pipe, endless, std::string("/dev/null"), folder.path()})
            EXPECT_EQ(inout_code([&] { read(path); }), 5) << path;
}

TEST(FileReading, WholeFileUpToItsBound)
{
    TestFolder folder;
    const std::string path = folder.write("a.txt", std::string(70000, 'x'));
    EXPECT_EQ(rtl::read_whole_file(path).size(), 70000u);
    EXPECT_EQ(rtl::read_whole_file(path, 70000).size(), 70000u);
    // One byte below the file's size exceeds the bound and fails with system_error_base plus
    // EFBIG, while a bound equal to the size still reads everything.
    EXPECT_EQ(inout_code([&] { rtl::read_whole_file(path, 69999); }), rtl::system_error_base + EFBIG);
    // An empty file fits a bound of 0.
    EXPECT_EQ(rtl::read_whole_file(folder.write("empty", ""), 0), "");
    EXPECT_EQ(inout_code([&] { rtl::read_whole_file(folder.file("missing")); }), 2);
}

} // namespace

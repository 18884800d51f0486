/*
 * Tests line splitting and CR LF text files: split_lines takes CR, LF and CR LF each as one line
 * end, a final line end adds no empty line, and bytes above 127 pass through unchanged.
 * write_text_lines ends every line with CR LF, read_text_lines reads any mix back, and a missing
 * file raises InOutError with code 2.
 */
#include "rtl/text_file.h"

#include "rtl/errors.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using velmora::test::TestFolder;

TEST(SplitLines, EveryLineEnd)
{
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\rb", {"a", "", "b"}}, // LF CR is two line ends
        {"\xe4\xf6\xfc\r\n", {"\xe4\xf6\xfc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::split_lines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(TextFile, WritesCrLfAndReadsBack)
{
    const TestFolder folder;
    const std::string path = folder.file("liste.txt");
    rtl::write_text_lines(path, {"Mathe", "", "Deutsch \xe4"});
    // The last line gets CR LF too, and reading drops it again instead of giving a trailing empty
    // line, so the lines come back exactly.
    EXPECT_EQ(TestFolder::read(path), "Mathe\r\n\r\nDeutsch \xe4\r\n");
    EXPECT_EQ(rtl::read_text_lines(path), (Lines{"Mathe", "", "Deutsch \xe4"}));
}

TEST(TextFile, ReadsMixedLineEnds)
{
    const TestFolder folder;
    const std::string path = folder.write("liste.txt", "eins\rzwei\ndrei\r\nvier");
    // Four lines with three kinds of line end and no line end at all after "vier".
    EXPECT_EQ(rtl::read_text_lines(path), (Lines{"eins", "zwei", "drei", "vier"}));
}

TEST(TextFile, MissingFileIsNotFound)
{
    const TestFolder folder;
    try {
        rtl::read_text_lines(folder.file("fehlt.txt"));
        FAIL() << "no error raised";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), 2);
    }
}

} // namespace

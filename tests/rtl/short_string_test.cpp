/*
 * Checks ShortString<4> as a fixed record field of a length and four characters: assign and clear
 * change only the length and the leading characters, text() and str() never read past the capacity
 * even with a damaged length, and equality looks at the text alone.
 */
#include "rtl/short_string.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using rtl::ShortString;

// Fills all four characters and sets any length, so a test can see which bytes an operation leaves
// alone; bytes has five elements for the literal's terminator, but only four are copied.
ShortString<4> field_holding(const char (&bytes)[5], std::uint8_t length)
{
    ShortString<4> field{};
    field.length = length;
    std::memcpy(field.chars, bytes, 4);
    return field;
}

TEST(ShortString, AssignWritesLengthAndCharactersAndLeavesTheRest)
{
    auto field = field_holding("WXYZ", 4);
    field.assign("ab");
    EXPECT_EQ(field.length, 2);
    EXPECT_EQ(field.text(), "ab");
    // Only the first two characters are overwritten and "YZ" stays, so assign writes no padding
    // behind the new text.
    EXPECT_EQ(std::string_view(field.chars, 4), "abYZ");
}

TEST(ShortString, AssignCutsToTheCapacity)
{
    auto field = field_holding("WXYZ", 0);
    // Six characters into capacity 4: the length becomes 4 and "ef" is dropped.
    field.assign("abcdef");
    EXPECT_EQ(field.length, 4);
    EXPECT_EQ(field.text(), "abcd");
}

TEST(ShortString, AssignOfEmptyTextLeavesEveryCharacter)
{
    auto field = field_holding("WXYZ", 3);
    field.assign("");
    EXPECT_EQ(field.length, 0);
    EXPECT_TRUE(field.empty());
    EXPECT_EQ(std::string_view(field.chars, 4), "WXYZ");
}

TEST(ShortString, ClearSetsOnlyTheLength)
{
    auto field = field_holding("WXYZ", 4);
    field.clear();
    EXPECT_EQ(field.length, 0);
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(std::string_view(field.chars, 4), "WXYZ");
}

TEST(ShortString, LengthAboveCapacityIsClampedToTheField)
{
    // A damaged file: the text must never reach into the next field.
    struct {
        ShortString<4> field;
        char next[4];
    } record{field_holding("WXYZ", 200), {'n', 'e', 'x', 't'}};
    // The length 200 exceeds the capacity, so text() and str() stop after 4 characters and "next"
    // from the neighbouring array never appears.
    EXPECT_EQ(record.field.text(), "WXYZ");
    EXPECT_EQ(record.field.str(), "WXYZ");
    EXPECT_FALSE(record.field.empty());
}

TEST(ShortString, EqualityComparesTheTextsOnly)
{
    auto a = field_holding("abXX", 2);
    auto b = field_holding("abYY", 2);
    // Both have length 2 and differ only behind it, so they are equal; "abX" is longer than the
    // stored text.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == "ab");
    EXPECT_FALSE(a == "abX");
}

} // namespace

/*
 * Tests str_to_int, which reads a whole text as a 32-bit integer and otherwise raises ConvertError
 * with a German message that quotes the text.
 */
#include "rtl/convert.h"

#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(StrToInt, Numbers)
{
    // Leading blanks, a sign, leading zeros and a "$" hex prefix in either case are accepted. A
    // hex value fills the 32 bits as a bit pattern, so $FFFFFFFF is -1.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},
        {" 12", 12},
        {"   0", 0},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"$1F", 31},
        {"$1f", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::str_to_int(c.text), c.value) << c.text;
}

TEST(StrToInt, TextsThatAreNoNumber)
{
    // Trailing blanks, a decimal beyond the int range, and hex beyond 32 bits all fail the same
    // way.
    for (const char* text : {"1a", "", " ", "12 ", "1 2", "-", "+", "$", "--1", "$G", "1.5", "2147483648",
                             "-2147483649", "99999999999", "$100000000"}) {
        try {
            rtl::str_to_int(text);
            ADD_FAILURE() << '"' << text << "\" was taken as a number";
        } catch (const rtl::ConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' ist kein gültiger Integerwert");
        }
    }
}

TEST(StrToInt, MessageShowsTheTextInUtf8)
{
    try {
        // The message shows the text converted to UTF-8.
        rtl::str_to_int("1\xe4");
        FAIL() << "no error raised";
    } catch (const rtl::ConvertError& error) {
        EXPECT_STREQ(error.what(), "'1ä' ist kein gültiger Integerwert");
    }
}

} // namespace

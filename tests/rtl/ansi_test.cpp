/*
 * Tests the single-byte code page helpers of rtl: conversion to and from UTF-8, upper-casing, and
 * case-blind comparison.
 */
#include "rtl/ansi.h"

#include <gtest/gtest.h>

namespace {

TEST(Ansi, ToUtf8)
{
    EXPECT_EQ(rtl::ansi_to_utf8("Abc"), "Abc");
    EXPECT_EQ(rtl::ansi_to_utf8("\x80"), "€");
    EXPECT_EQ(rtl::ansi_to_utf8("\xe4\xd6\xdf"), "äÖß");
    EXPECT_EQ(rtl::ansi_to_utf8("\x9a\x8a\x9f\x84"), "šŠŸ„");
    // A view with an explicit length keeps the embedded zero byte, and the conversion passes it
    // through.
    EXPECT_EQ(rtl::ansi_to_utf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
    // Bytes the code page leaves unassigned map to the same code point.
    EXPECT_EQ(rtl::ansi_to_utf8("\x81\x8d"), "\u0081\u008d");
}

TEST(Ansi, FromUtf8)
{
    const struct {
        const char* utf8;
        const char* ansi;
    } cases[] = {
        {"Abc", "Abc"},
        {"€", "\x80"},
        {"ä", "\xe4"},
        {"Ö", "\xd6"},
        {"š", "\x9a"},
        {"Ÿ…", "\x9f\x85"},
        {"ÿ", "\xff"},
        {"\u0081", "\x81"},
        {"Ā", "?"},        // not in the code page
        {"✓x", "?x"},      // three bytes
        {"😀x", "?x"},     // four bytes
        {"\xff" "a", "?a"}, // not a lead byte
        {"\x80" "a", "?a"}, // a lone continuation byte
        {"a\xc3", "a?"},    // cut at the end
        {"\xc3(", "?("},    // lead without its continuation
        {"\xc0\xaf", "??"}, // overlong "/"
        {"\xc1\xa4", "??"}, // overlong "d"
        {"\xe0\x80\xaf", "???"},
        {"\xf0\x80\x80\xaf", "????"},
        {"\xed\xa0\x80", "???"},      // a surrogate half
        {"\xf4\x90\x80\x80", "????"}, // beyond U+10FFFF
    };
    // A character the code page cannot hold becomes one "?", whatever its UTF-8 length. Malformed
    // UTF-8 becomes one "?" per offending byte, as the overlong, surrogate and out-of-range
    // sequences show.
    for (const auto& c : cases)
        EXPECT_EQ(rtl::utf8_to_ansi(c.utf8), c.ansi) << c.utf8;
}

TEST(Ansi, EveryByteTravelsThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Converting all 256 bytes out and back must return them, so each byte needs a code point of
    // its own.
    EXPECT_EQ(rtl::utf8_to_ansi(rtl::ansi_to_utf8(all)), all);
}

TEST(Ansi, UpperCaseOfTheCodePage)
{
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        unsigned char expected = c;
        // Bytes a to z and 0xe0 to 0xfe, except 0xf7, drop 0x20; three bytes drop 0x10, and 0xff
        // moves to 0x9f. Every other byte stays.
        if ((c >= 'a' && c <= 'z') || (c >= 0xe0 && c <= 0xfe && c != 0xf7))
            expected = static_cast<unsigned char>(c - 0x20);
        else if (c == 0x9a || c == 0x9c || c == 0x9e)
            expected = static_cast<unsigned char>(c - 0x10);
        else if (c == 0xff)
            expected = 0x9f;
        EXPECT_EQ(static_cast<unsigned char>(rtl::ansi_upper(static_cast<char>(c))), expected) << "byte " << b;
    }
    // The string overload applies the same per-byte rule, so bytes with no upper form remain.
    EXPECT_EQ(rtl::ansi_upper("m\xfcller \xdf\xf7"), "M\xdcLLER \xdf\xf7");
}

TEST(Ansi, CompareTextIgnoresCase)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},
        {"\xe4rger", "\xc4RGER", 0},
        {"\x9a", "\x8a", 0},
        {"a", "B", -1},
        {"b", "A", 1},
        {"ab", "AB ", -1},
        {"", "", 0},
        {"", "a", -1},
        {"Z", "\xe4", -1}, // byte order of the upper-cased texts
    };
    // Only the sign of the result is specified, so it is normalised, and each pair is also checked
    // swapped.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(rtl::ansi_compare_text(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(sign(rtl::ansi_compare_text(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
}

} // namespace

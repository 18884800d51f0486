/*
 * Converts between Windows-1252 bytes and Unicode or UTF-8, and upper-cases and compares
 * Windows-1252 texts. Only bytes 0x80 to 0x9F differ from Latin-1, so both directions handle that
 * block through the table and pass every other byte through unchanged. Decoding UTF-8 turns each
 * malformed byte into '?' and resumes at the next byte. A code point the code page cannot hold
 * also becomes '?'.
 */
#include "rtl/ansi.h"

#include <array>

namespace rtl {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> high_control_block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One to four bytes by range: 0xE9 gives 0xC3 0xA9, since 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29.
void append_utf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Overlong forms, surrogate halves and numbers beyond Unicode are no
// characters: taking them would let invalid input smuggle in bytes like "/".
bool is_shortest_scalar(char32_t cp, int extra)
{
    // Smallest code point each sequence length may carry: a two-byte form below 0x80 is overlong.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    return cp >= smallest[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

} // namespace

char32_t ansi_to_unicode(unsigned char byte)
{
    // Only this block is looked up; every other byte is its own code point.
    if (byte >= 0x80 && byte <= 0x9F)
        return high_control_block[byte - 0x80];
    return byte;
}

char unicode_to_ansi(char32_t cp)
{
    // Code points 0x80 to 0x9F are not taken directly; they come back only if the table lists
    // them.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // Linear search of the 32 entries; index i stands for byte 0x80 + i.
    for (std::size_t i = 0; i < high_control_block.size(); ++i)
        if (high_control_block[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

std::string ansi_to_utf8(std::string_view ansi)
{
    std::string out;
    // Each input byte gives at least one output byte.
    out.reserve(ansi.size());
    for (const char c : ansi)
        append_utf8(out, ansi_to_unicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8_to_ansi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // Lead byte 0xxxxxxx needs 0 more bytes, 110xxxxx 1, 1110xxxx 2, 11110xxx 3; a stray
        // continuation byte or 0xF8 and above gives -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of input costs one '?' and one byte; the rest is read
        // again as new leads.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead: mask 0x1F for 1 extra byte, 0x0F for 2, 0x07 for 3.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // C0 AF would decode to 0x2F and is refused here as overlong.
        if (valid && !is_shortest_scalar(cp, extra))
            valid = false;
        if (!valid) {
            out += '?';
            // Skipping only the lead means the following continuation bytes each become '?' on
            // their own.
            ++i;
            continue;
        }
        // A well-formed character outside the code page still yields '?'.
        out += unicode_to_ansi(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

char ansi_upper(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 32);
    // The accented lowercase block maps down by 32; 0xF7 is the division sign and has no upper
    // case.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return static_cast<char>(b - 32);
    switch (b) {
    case 0x9A: return static_cast<char>(0x8A); // š
    case 0x9C: return static_cast<char>(0x8C); // œ
    case 0x9E: return static_cast<char>(0x8E); // ž
    case 0xFF: return static_cast<char>(0x9F); // ÿ
    default: return c;
    }
}

std::string ansi_upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ansi_upper(c);
    return out;
}

// Case-insensitive via ansi_upper on unsigned bytes: "abc" against "ABD" compares C with D and
// gives -1; a text that is a prefix of the other sorts first.
int ansi_compare_text(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(ansi_upper(a[i]));
        const auto y = static_cast<unsigned char>(ansi_upper(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace rtl

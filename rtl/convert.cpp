/*
 * Parses a 32-bit integer the way the run-time library reads one. Digits accumulate in 64 bits so
 * overflow shows as a large value rather than wrapping. A hexadecimal value in the upper half of
 * 32 bits is read as its two's-complement pattern.
 */
#include "rtl/convert.h"

#include "rtl/ansi.h"
#include "rtl/errors.h"

#include <cstdint>

namespace rtl {

int str_to_int(std::string_view text)
{
    // Declared to return int so that return fail() compiles; it always throws, with the text
    // converted to UTF-8 for the message.
    const auto fail = [&]() -> int { throw ConvertError(ansi_to_utf8(text)); };

    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing after blanks, sign or prefix fails: "", "-" and "$" all raise.
    if (i >= text.size())
        return fail();

    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return fail();
        value = value * base + digit;
        // The bound 2^32 keeps the 64-bit value far from overflow and still admits hex patterns up
        // to FFFFFFFF.
        if (value > (std::int64_t{1} << 32))
            return fail();
    }
    if (negative)
        value = -value;
    // "$FFFFFFFF" reads as 4294967295 and becomes -1; "-$FFFFFFFF" stays below INT32_MIN and
    // fails.
    if (base == 16 && value > INT32_MAX && value <= UINT32_MAX)
        value -= std::int64_t{1} << 32; // hex texts may spell the bit pattern
    // Decimal "2147483648" fails here, while "-2147483648" passes.
    if (value < INT32_MIN || value > INT32_MAX)
        return fail();
    return static_cast<int>(value);
}

} // namespace rtl

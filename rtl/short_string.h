#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rtl {

// A counted text of fixed capacity as it lies in the data files: one length
// byte, then N character bytes (Windows-1252). Storing a shorter text leaves
// the bytes behind it as they were, so they travel through load and save.
template <std::size_t N>
struct ShortString {
    static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");
    static constexpr std::size_t capacity = N;

    std::uint8_t length;
    char chars[N];

    // The characters up to the length; a length byte above the capacity (a
    // damaged file) is clamped so that nothing beyond the field is read.
    std::string_view text() const { return {chars, std::min<std::size_t>(length, N)}; }
    std::string str() const { return std::string(text()); }

    // Writes the length and the first min(N, size) characters; the rest of the
    // field is untouched.
    void assign(std::string_view value)
    {
        const std::size_t n = std::min(value.size(), N);
        if (n > 0)
            std::memcpy(chars, value.data(), n);
        length = static_cast<std::uint8_t>(n);
    }

    void clear() { length = 0; }
    bool empty() const { return text().empty(); }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.text() == b.text(); }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.text() == b; }
};

} // namespace rtl

#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Texts of the data files are bytes of the Windows-1252 code page.

// The Unicode code point of a Windows-1252 byte (unassigned bytes map to
// themselves, as the system's conversion does).
char32_t ansi_to_unicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char unicode_to_ansi(char32_t code_point);

std::string ansi_to_utf8(std::string_view ansi);
std::string utf8_to_ansi(std::string_view utf8);

// Upper-casing as the system's locale does it: a-z, à-þ without ÷, š, œ, ž, ÿ.
char ansi_upper(char c);
std::string ansi_upper(std::string_view text);

// Compares the upper-cased texts byte by byte: <0, 0, >0.
int ansi_compare_text(std::string_view a, std::string_view b);

} // namespace rtl

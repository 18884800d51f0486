#pragma once

#include <string_view>

namespace rtl {

// Text to a 32-bit whole number as the run-time library reads it: blanks in
// front, an optional sign, decimal digits or "$" and hex digits. Anything else
// raises ConvertError ("'%s' ist kein gültiger Integerwert").
int str_to_int(std::string_view ansi_text);

} // namespace rtl

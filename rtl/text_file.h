#pragma once

#include <string>
#include <vector>

namespace rtl {

// The lines of a text file; CR LF, CR or LF end a line. Bytes are taken as
// they are (Windows-1252). Errors raise InOutError.
std::vector<std::string> read_text_lines(const std::string& path);

// Writes every line followed by CR LF, replacing the file as a whole.
void write_text_lines(const std::string& path, const std::vector<std::string>& lines);

// Splits text into lines as read_text_lines does.
std::vector<std::string> split_lines(const std::string& text);

} // namespace rtl

#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace rtl {

// The lines of a text file; CR LF, CR or LF end a line. Bytes are taken as
// they are (Windows-1252). Errors raise InOutError; a file longer than
// max_size raises it with file_too_large_code (see read_whole_file).
std::vector<std::string> read_text_lines(const std::string& path,
                                         std::size_t max_size = std::numeric_limits<std::size_t>::max());

// Writes every line followed by CR LF, replacing the file as a whole.
void write_text_lines(const std::string& path, const std::vector<std::string>& lines);

// Splits text into lines as read_text_lines does.
std::vector<std::string> split_lines(const std::string& text);

} // namespace rtl

/*
 * Splits text into lines and reads or writes whole text files as lines, leaving file access to
 * read_whole_file and write_file_atomically.
 */
#include "rtl/text_file.h"

#include "rtl/file_reading.h"
#include "rtl/record_file.h"

namespace rtl {

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // A CR directly followed by LF is one line end, so "a\r\nb" gives two lines, not three
            // with an empty one between.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // A final line end adds no empty line; only an unterminated tail is kept, so "a\n" and "a"
    // both give the single line "a".
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::vector<std::string> read_text_lines(const std::string& path, std::size_t max_size)
{
    return split_lines(read_whole_file(path, max_size));
}

void write_text_lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    // The text is built in full first, so the file is replaced in one save.
    write_file_atomically(path, text.data(), text.size());
}

} // namespace rtl

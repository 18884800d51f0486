#pragma once

#include "rtl/errors.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A value that is read as text but holds something else.
class RegistryError : public rtl::Error {
public:
    explicit RegistryError(const std::string& value_name); // "Ungültiger Datentyp für '%s'"
};

// The registry of installed programs: a read-only store of keys holding
// named values, kept in a plain text file that the user (or an installer)
// edits. Key paths are names separated by "\" and begin with the root key;
// names of keys and values are compared without regard to case. Texts are
// UTF-8. The file format:
//
//   # a comment (also ";"); blank lines are ignored
//   [HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\App Paths\plan.exe]
//   Path=/opt/velmora
//   "Name mit = darin"="  text with its blanks  "
//   Version=dword:00000002
//
// A line "[path]" opens a key (HKLM, HKCU, HKCR, HKU and HKCC stand for the
// root keys' long names); "name=value" lines below it give its values. A
// line that begins with "[" but is no complete key line (no closing "]", or
// text after it) ends the key before it: the values below it belong to no
// key and are left out, and the line is kept in malformed_key_lines() for
// the reader to report. A UTF-8 byte order mark at the start is skipped. Name
// and value are taken without the blanks around them; double quotes around
// either keep the text between them as it is. An unquoted value beginning
// with "dword:" is a number, with "hex:" binary data; every other value is
// text. A key exists when it has a line of its own or lies above one. When a
// value is given twice, the last one holds. A line ends at its first NUL
// byte. Lines of any other form are ignored.
class Registry {
public:
    enum class Kind { text, number, binary };
    struct Value {
        Kind kind = Kind::text;
        std::string data;
    };

    // A key line that could not be read, by its line number (from 1).
    struct MalformedLine {
        std::size_t number = 0;
        std::string text;
    };

    Registry() = default;
    // Linear in the size of the text: each key is stored once.
    static Registry parse(std::string_view text);
    // Far beyond any real registry file.
    static constexpr std::size_t longest_file = 1 << 20;

    // A missing or unreadable file is an empty registry; so is one longer
    // than longest_file, which file_too_long() tells the reader to report.
    static Registry load(const std::string& path);
    bool file_too_long() const { return file_too_long_; }
    // registry.txt in the folder "velmora" of the user's data folder
    // ($XDG_DATA_HOME, else ~/.local/share).
    static std::string default_path();

    bool key_exists(std::string_view key) const;
    // The text of the value; nothing when the key or the value is missing;
    // RegistryError when the value is not text.
    std::optional<std::string> read_string(std::string_view key, std::string_view name) const;

    const std::vector<MalformedLine>& malformed_key_lines() const { return malformed_; }

private:
    // By folded key path ("\" between the names), then folded value name.
    std::map<std::string, std::map<std::string, Value>> keys_;
    bool file_too_long_ = false;
    std::vector<MalformedLine> malformed_;
};

} // namespace ui

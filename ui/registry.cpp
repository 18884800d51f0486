#include "ui/registry.h"

#include "rtl/ansi.h"
#include "rtl/errors.h"
#include "rtl/file_reading.h"

#include <array>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace ui {

RegistryError::RegistryError(const std::string& value_name) : rtl::Error("Ungültiger Datentyp für '" + value_name + "'")
{
}

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> root_abbreviations{{
    {"HKLM", "HKEY_LOCAL_MACHINE"},
    {"HKCU", "HKEY_CURRENT_USER"},
    {"HKCR", "HKEY_CLASSES_ROOT"},
    {"HKU", "HKEY_USERS"},
    {"HKCC", "HKEY_CURRENT_CONFIG"},
}};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool is_quoted(std::string_view text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

std::string_view unquoted(std::string_view text) { return is_quoted(text) ? text.substr(1, text.size() - 2) : text; }

// Names are compared without regard to case: by their Windows-1252 upper
// case, as every text of the system.
std::string folded(std::string_view text) { return rtl::ansi_upper(rtl::utf8_to_ansi(text)); }

bool starts_with_folded(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && folded(text.substr(0, prefix.size())) == folded(prefix);
}

// A key path as it is stored and looked up: folded, its names joined by one
// "\\", with the root key's long name; empty names (doubled or outer "\\")
// are left out. One pass over the path.
std::string normalized_path(std::string_view path)
{
    const std::string all = folded(path); // a "\\" stays itself and ends no character
    const std::string_view names(all);
    std::string normalized;
    normalized.reserve(names.size());
    std::size_t start = 0;
    while (start <= names.size()) {
        const auto end = std::min(names.find('\\', start), names.size());
        auto name = trimmed(names.substr(start, end - start));
        start = end + 1;
        if (name.empty())
            continue;
        if (normalized.empty()) {
            for (const auto& [abbreviation, long_name] : root_abbreviations)
                if (name == abbreviation)
                    name = long_name;
        } else {
            normalized += '\\';
        }
        normalized += name;
    }
    return normalized;
}

Registry::Value value_of(std::string_view text)
{
    if (is_quoted(text))
        return {Registry::Kind::text, std::string(unquoted(text))};
    if (starts_with_folded(text, "dword:"))
        return {Registry::Kind::number, std::string(text.substr(6))};
    if (starts_with_folded(text, "hex:"))
        return {Registry::Kind::binary, std::string(text.substr(4))};
    return {Registry::Kind::text, std::string(text)};
}

} // namespace

Registry Registry::parse(std::string_view text)
{
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark))
        text.remove_prefix(byte_order_mark.size());
    Registry registry;
    std::map<std::string, Value>* values = nullptr; // of the key being read; none: values are left out
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // A text ends at its first NUL byte, as the texts of the system do:
        // whatever follows it on the line must not reach a path.
        line = line.substr(0, line.find('\0'));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // A broken key line must not hand its values to the key above it.
            values = nullptr;
            if (line.size() < 2 || line.back() != ']') {
                registry.malformed_.push_back({number, std::string(line)});
                continue;
            }
            const std::string path = normalized_path(line.substr(1, line.size() - 2));
            if (!path.empty())
                values = &registry.keys_[path];
            continue;
        }
        // The name ends at the first "=" outside its quotes.
        const bool quoted_name = line.front() == '"';
        const auto closing = quoted_name ? line.find('"', 1) : 0;
        const auto equals = closing == std::string_view::npos ? closing : line.find('=', closing);
        if (!values || equals == std::string_view::npos)
            continue;
        const auto name = unquoted(trimmed(line.substr(0, equals)));
        (*values)[folded(name)] = value_of(trimmed(line.substr(equals + 1)));
    }
    return registry;
}

Registry Registry::load(const std::string& path)
{
    try {
        return parse(rtl::read_whole_file(path, longest_file));
    } catch (const rtl::InOutError& error) {
        Registry unread;
        unread.file_too_long_ = error.code() == rtl::file_too_large_code;
        return unread;
    }
}

std::string Registry::default_path()
{
    const char* data_home = std::getenv("XDG_DATA_HOME");
    std::string folder;
    if (data_home && data_home[0] == '/') {
        folder = data_home;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home ? home : "") + "/.local/share";
    }
    return folder + "/velmora/registry.txt";
}

bool Registry::key_exists(std::string_view key) const
{
    const std::string path = normalized_path(key);
    if (path.empty())
        return false;
    if (keys_.contains(path))
        return true;
    // A key above a stored one exists too; the keys below it sort together.
    const std::string below = path + '\\';
    const auto next = keys_.lower_bound(below);
    return next != keys_.end() && next->first.starts_with(below);
}

std::optional<std::string> Registry::read_string(std::string_view key, std::string_view name) const
{
    const auto found_key = keys_.find(normalized_path(key));
    if (found_key == keys_.end())
        return std::nullopt;
    const auto found_value = found_key->second.find(folded(name));
    if (found_value == found_key->second.end())
        return std::nullopt;
    if (found_value->second.kind != Kind::text)
        throw RegistryError(std::string(name));
    return found_value->second.data;
}

} // namespace ui

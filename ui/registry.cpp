#include "ui/registry.h"

#include "rtl/ansi.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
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

// Names are compared by their Windows-1252 upper case, the case folding
// used for every text of the system.
std::string folded(std::string_view text) { return rtl::ansi_upper(rtl::utf8_to_ansi(text)); }

bool starts_with_folded(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && folded(text.substr(0, prefix.size())) == folded(prefix);
}

// The names of a key path, folded, with the root key's long name; empty
// names (doubled or outer "\") are left out.
std::vector<std::string> key_names(std::string_view path)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('\\', start), path.size());
        const auto name = trimmed(path.substr(start, end - start));
        if (!name.empty())
            names.push_back(folded(name));
        start = end + 1;
    }
    if (!names.empty())
        for (const auto& [abbreviation, long_name] : root_abbreviations)
            if (names.front() == abbreviation)
                names.front() = std::string(long_name);
    return names;
}

std::string joined(const std::vector<std::string>& names, std::size_t count)
{
    std::string path;
    for (std::size_t i = 0; i < count; ++i)
        path += (i == 0 ? "" : "\\") + names[i];
    return path;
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
    Registry registry;
    std::string key; // the folded path of the key being read; empty: none yet
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            const auto names = key_names(line.substr(1, line.size() - 2));
            key = joined(names, names.size());
            for (std::size_t count = 1; count <= names.size(); ++count)
                registry.existing_.insert(joined(names, count));
            if (!key.empty())
                registry.keys_[key];
            continue;
        }
        // The name ends at the first "=" outside its quotes.
        const bool quoted_name = line.front() == '"';
        const auto closing = quoted_name ? line.find('"', 1) : 0;
        const auto equals = closing == std::string_view::npos ? closing : line.find('=', closing);
        if (key.empty() || equals == std::string_view::npos)
            continue;
        const auto name = unquoted(trimmed(line.substr(0, equals)));
        registry.keys_[key][folded(name)] = value_of(trimmed(line.substr(equals + 1)));
    }
    return registry;
}

Registry Registry::load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return file.bad() ? Registry() : parse(text.str());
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
    const auto names = key_names(key);
    return !names.empty() && existing_.contains(joined(names, names.size()));
}

std::optional<std::string> Registry::read_string(std::string_view key, std::string_view name) const
{
    const auto names = key_names(key);
    const auto found_key = keys_.find(joined(names, names.size()));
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

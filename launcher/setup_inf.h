#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The description file of the installation medium, "setup.inf": lines of
// Windows-1252 text, only ever read.

inline constexpr std::string_view setup_inf_name = "setup.inf";
inline constexpr std::string_view directx_marker = "*direct-x*";
// directx_verzeichnis while the file names no DirectX installer.
inline constexpr std::string_view kein_directx = "***";
// Lines 1 and 2 of a section and the DirectX folder line begin with a key of
// this many characters, which is skipped unread.
inline constexpr std::size_t schluessel_laenge = 5;

// The lines of the text: CR LF or LF end a line, a CR without LF is dropped,
// Ctrl-Z ends the text; a last line without its line end still counts.
std::vector<std::string> setup_zeilen(std::string_view text);

// Far beyond any real medium's description; a longer file is damaged.
inline constexpr std::size_t setup_inf_hoechstgroesse = 1 << 20;

// The lines of the file, or nothing when it cannot be opened or read, is no
// regular file or is longer than setup_inf_hoechstgroesse.
std::optional<std::vector<std::string>> lies_setup_inf(const std::string& pfad);

// The line without its key; empty when it has no more than the key.
std::string ohne_schluessel(std::string_view zeile);

// A text of setup.inf as a path of this file system: "\" becomes "/", the
// code page becomes UTF-8.
std::string als_dateipfad(std::string_view text);

// What the start-up scan takes from the file.
struct Medieninhalt {
    std::vector<std::string> programme; // names of the section headers, in file order
    bool directx = false;               // the marker stands in the file
    std::string directx_verzeichnis = std::string(kein_directx);
};

// Looks at every line: section headers and the DirectX marker count wherever
// they stand; everything else is ignored. Any text is accepted.
Medieninhalt scanne_setup_inf(const std::vector<std::string>& zeilen);

// The section of one program, found by its whole header line.
struct Abschnitt {
    bool gefunden = false;
    std::string installer_ordner;        // section line 1 without its key
    std::string exe_name;                // section line 2 without its key
    std::vector<std::string> kopien;     // texts after "copy=", in order
    std::vector<std::string> aufrufe;    // texts after "exec=", in order
};

// The first section whose header equals kopf exactly; the file is not
// searched beyond it.
Abschnitt lies_abschnitt(const std::vector<std::string>& zeilen, std::string_view kopf);

} // namespace launcher

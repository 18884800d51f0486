/*
 * Turns setup.inf into lines and takes from them what the launcher needs. lies_setup_inf reads the
 * file with a size limit and splits it with setup_zeilen. At start-up, scanne_setup_inf collects
 * the section headers and the DirectX folder from those lines, and lies_abschnitt later reads one
 * program's section from the same lines. ohne_schluessel and als_dateipfad turn single values into
 * text without their key or into paths of this file system.
 */
#include "launcher/setup_inf.h"

#include "rtl/ansi.h"
#include "rtl/errors.h"
#include "rtl/file_reading.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr char ctrl_z = 26;

// The shortest line that the scan looks at; shorter ones cannot be headers.
constexpr std::size_t kuerzeste_zeile = 3;

// Reads the whole file; nothing when opening or reading fails.
std::optional<std::string> lies_datei(const std::string& pfad)
{
    // Any failure that read_whole_file reports as rtl::InOutError becomes nothing here, so the
    // caller treats the file as unreadable.
    try {
        return rtl::read_whole_file(pfad, setup_inf_hoechstgroesse);
    } catch (const rtl::InOutError&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<std::string> setup_zeilen(std::string_view text)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    bool angefangen = false; // characters of a line stand since the last line end
    for (std::size_t i = 0; i < text.size() && text[i] != ctrl_z; ++i) {
        const char c = text[i];
        // A CR ends a line only when an LF follows it: "a\r\nb" gives "a" and "b", while in "a\rb"
        // the CR is dropped and the result is "ab".
        if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r')
                ++i;
            zeilen.push_back(std::move(zeile));
            zeile.clear();
            angefangen = false;
            continue;
        }
        angefangen = true;
        if (c != '\r')
            zeile += c;
    }
    // A lone CR also sets angefangen, so "x\n\r" gives "x" and an empty last line, while "x\n"
    // gives only "x".
    if (angefangen)
        zeilen.push_back(std::move(zeile));
    return zeilen;
}

std::optional<std::vector<std::string>> lies_setup_inf(const std::string& pfad)
{
    const auto text = lies_datei(pfad);
    if (!text)
        return std::nullopt;
    return setup_zeilen(*text);
}

std::string ohne_schluessel(std::string_view zeile)
{
    // For example, "ordn=abc" gives "abc", and a line of exactly five characters such as "ordn="
    // gives an empty text.
    return zeile.size() <= schluessel_laenge ? std::string() : std::string(zeile.substr(schluessel_laenge));
}

std::string als_dateipfad(std::string_view text)
{
    std::string pfad = rtl::ansi_to_utf8(text);
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    return pfad;
}

Medieninhalt scanne_setup_inf(const std::vector<std::string>& zeilen)
{
    Medieninhalt inhalt;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& zeile = zeilen[i];
        // Shorter lines are skipped, so "[a]" is the shortest header that counts. A header loses
        // its first and last character whatever that last one is, so "[Spiel]" gives "Spiel".
        if (zeile.size() < kuerzeste_zeile)
            continue;
        if (zeile == directx_marker) {
            inhalt.directx = true;
            // The line after the marker is taken whatever it holds, so it is
            // never a header.
            inhalt.directx_verzeichnis = i + 1 < zeilen.size() ? ohne_schluessel(zeilen[++i]) : std::string();
        } else if (zeile.front() == '[') {
            inhalt.programme.push_back(zeile.substr(1, zeile.size() - 2));
        }
    }
    return inhalt;
}

Abschnitt lies_abschnitt(const std::vector<std::string>& zeilen, std::string_view kopf)
{
    Abschnitt abschnitt;
    // kopf is compared with each whole line, and only the first equal line is used.
    const auto gefunden = std::find(zeilen.begin(), zeilen.end(), kopf);
    if (gefunden == zeilen.end())
        return abschnitt;
    abschnitt.gefunden = true;
    auto naechste = gefunden + 1;
    // lies moves forward only while lines remain and gives empty text past the end. A header on
    // the last line therefore yields an empty folder and an empty exe name.
    const auto lies = [&]() -> std::string { return naechste == zeilen.end() ? std::string() : *naechste++; };
    abschnitt.installer_ordner = ohne_schluessel(lies());
    abschnitt.exe_name = ohne_schluessel(lies());
    lies(); // line 3 carries nothing the launcher uses
    for (; naechste != zeilen.end(); ++naechste) {
        std::string_view zeile = *naechste;
        // The section ends at the next header or at the first line no longer than the key, such as
        // an empty line. Lines with other keys are passed over.
        if (zeile.size() <= schluessel_laenge || zeile.front() == '[')
            break;
        if (zeile.starts_with("copy=")) {
            zeile.remove_prefix(schluessel_laenge);
            abschnitt.kopien.emplace_back(zeile);
        }
        if (zeile.starts_with("exec="))
            abschnitt.aufrufe.emplace_back(zeile.substr(schluessel_laenge));
    }
    return abschnitt;
}

} // namespace launcher

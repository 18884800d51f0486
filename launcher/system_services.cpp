/*
 * Connects the launcher's Dienste to this system. setup.inf is read through lies_setup_inf, and
 * commands run through ui::run_and_wait, which calls the stored callback while it waits. The
 * registry comes from ui::Registry::load, and files open through ui::ShellOpener, whose results
 * are mapped to shell-style numbers. Each time the registry is opened, its oversize flag and
 * unreadable key lines are written to standard error.
 */
#include "launcher/system_services.h"

#include "launcher/file_utils.h"
#include "launcher/setup_inf.h"
#include "ui/process.h"

#include <iostream>

namespace launcher {

namespace {

// A key line is shown as far as an installer's author needs to find it.
std::string gekuerzt(const std::string& zeile)
{
    constexpr std::size_t hoechstens = 80;
    if (zeile.size() <= hoechstens)
        return zeile;
    // Cutting at byte 80 could split a multi-byte character. Stepping back over continuation bytes
    // (10xxxxxx) stops at the first byte of a character: if bytes 79 and 80 form an "ü", the cut
    // falls at 79 and the "ü" goes with the rest.
    std::size_t ende = hoechstens;
    while (ende > 0 && (static_cast<unsigned char>(zeile[ende]) & 0xC0) == 0x80)
        --ende; // not inside a UTF-8 character
    return zeile.substr(0, ende) + "...";
}

std::string fehlerhafte_schluesselzeile(const std::string& registry_pfad, const ui::Registry::MalformedLine& zeile)
{
    return "Registry-Datei " + registry_pfad + ", Zeile " + std::to_string(zeile.number)
         + ": fehlerhafte Schlüsselzeile \"" + gekuerzt(zeile.text) + "\", ihre Werte werden übergangen";
}

// Without it the installer's author could not tell such a file from one
// that lacks the program's key.
std::string zu_grosse_registry_datei(const std::string& registry_pfad)
{
    constexpr std::size_t grenze = ui::Registry::longest_file;
    // Shifting by 20 gives the limit in whole MiB, rounded down; the exact byte count follows in
    // brackets.
    return "Registry-Datei " + registry_pfad + " ist größer als " + std::to_string(grenze >> 20) + " MiB ("
         + std::to_string(grenze) + " Bytes) und wird nicht gelesen";
}

} // namespace

int datei_ausfuehren(ui::ShellOpener& shell, const std::string& datei, const std::string& parameter,
                     const std::string& ordner, int /*zeigen*/)
{
    // shell_ok is 42, above 32, so callers that test for "greater than 32" see success, and both
    // failure codes lie below it. no_program and any value not listed fall through to
    // shell_kein_programm.
    switch (shell.open(datei, parameter, ordner)) {
    case ui::ShellResult::started: return shell_ok;
    case ui::ShellResult::not_found: return shell_datei_fehlt;
    case ui::ShellResult::no_program: break;
    }
    return shell_kein_programm;
}

Systemdienste::Systemdienste(std::function<void()> zwischendurch, std::string registry_pfad)
    : zwischendurch_(std::move(zwischendurch)), registry_pfad_(std::move(registry_pfad))
{
}

std::optional<std::vector<std::string>> Systemdienste::setup_inf_lesen()
{
    return lies_setup_inf(std::string(setup_inf_name));
}

// The show mode is not used; run_and_wait takes only the command line and the callback.
int Systemdienste::starte_und_warte(const std::string& kommandozeile, int /*zeigen*/)
{
    return ui::run_and_wait(kommandozeile, zwischendurch_);
}

ui::Registry Systemdienste::registry_oeffnen()
{
    ui::Registry registry = ui::Registry::load(registry_pfad_);
    // The reports are made after loading, on each opening, and the registry is returned even when
    // it has problems.
    if (registry.file_too_long())
        std::cerr << zu_grosse_registry_datei(registry_pfad_) << '\n';
    for (const auto& zeile : registry.malformed_key_lines())
        std::cerr << fehlerhafte_schluesselzeile(registry_pfad_, zeile) << '\n';
    return registry;
}

void Systemdienste::datei_kopieren(const std::string& quelle, const std::string& ziel)
{
    launcher::datei_kopieren(quelle, ziel);
}

int Systemdienste::datei_ausfuehren(const std::string& datei, const std::string& parameter, const std::string& ordner,
                                    int zeigen)
{
    return launcher::datei_ausfuehren(shell_, datei, parameter, ordner, zeigen);
}

} // namespace launcher

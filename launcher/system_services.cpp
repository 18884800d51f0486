#include "launcher/system_services.h"

#include "launcher/file_utils.h"
#include "launcher/setup_inf.h"
#include "ui/process.h"

namespace launcher {

int datei_ausfuehren(ui::ShellOpener& shell, const std::string& datei, const std::string& parameter,
                     const std::string& ordner, int /*zeigen*/)
{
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

int Systemdienste::starte_und_warte(const std::string& kommandozeile, int /*zeigen*/)
{
    return ui::run_and_wait(kommandozeile, zwischendurch_);
}

ui::Registry Systemdienste::registry_oeffnen() { return ui::Registry::load(registry_pfad_); }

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

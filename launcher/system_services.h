#pragma once

#include "launcher/services.h"
#include "ui/shell_open.h"

#include <functional>
#include <string>

namespace launcher {

// Results of datei_ausfuehren as the shell gives them.
inline constexpr int shell_ok = 42;
inline constexpr int shell_datei_fehlt = 2;
inline constexpr int shell_kein_programm = 31;

// Opens a file through the desktop and gives the shell's result.
int datei_ausfuehren(ui::ShellOpener& shell, const std::string& datei, const std::string& parameter,
                     const std::string& ordner, int zeigen);

// The launcher's services on this system: processes without a shell, the
// registry file, real file copies and the desktop's opener. Key lines of the
// registry file that cannot be read are reported on standard error.
class Systemdienste final : public Dienste {
public:
    // zwischendurch runs every 5 ms while an installer is awaited.
    Systemdienste(std::function<void()> zwischendurch, std::string registry_pfad);

    std::optional<std::vector<std::string>> setup_inf_lesen() override;
    int starte_und_warte(const std::string& kommandozeile, int zeigen) override;
    ui::Registry registry_oeffnen() override;
    void datei_kopieren(const std::string& quelle, const std::string& ziel) override;
    int datei_ausfuehren(const std::string& datei, const std::string& parameter, const std::string& ordner,
                         int zeigen) override;

private:
    std::function<void()> zwischendurch_;
    std::string registry_pfad_;
    ui::ShellOpener shell_;
};

} // namespace launcher

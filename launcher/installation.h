#pragma once

#include "launcher/services.h"
#include "launcher/setup_inf.h"

#include <array>
#include <string>
#include <string_view>

namespace launcher {

// The launcher's state for the whole run (the globals of setupm1).
struct Startzustand {
    // The folder the launcher was started in, as the system reports it: no
    // closing "/" but for the root. Base of the installer folders and of the
    // copy entries.
    std::string start_verzeichnis;
    std::string directx_verzeichnis = std::string(kein_directx); // text of setup.inf
    std::string exe_name;                     // program being installed; empty: no copy step due
    bool installation_gestartet = false;      // an installer has run, the copy step is due
    bool exec_offen = false;                  // exec entries remain to be opened
    bool pfad_gefunden = false;               // the program's "App Paths" key was found
    // Installers being awaited (a second install command may run inside the
    // wait of the first). While one runs, its key is not written yet, so the
    // activation step waits for its end.
    int wartende_installer = 0;
};

inline constexpr std::string_view registry_wurzel = "HKEY_LOCAL_MACHINE";

// The keys under which an installed program registers its folder, each
// followed by its executable's name; tested in this order.
inline constexpr std::array<std::string_view, 3> app_paths_schluessel{
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\",
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\",
    "\\SOFTWARE\\Microsoft\\Windows\\AktuelleVersion\\Anwendungspfad\\",
};

inline constexpr std::string_view installer_name = "setup.exe";

// The install command: reads the chosen program's section, runs its
// installer and waits for it, then runs the activation step at once or
// leaves it to the next activation of the launcher.
void installieren(Startzustand& zustand, Startfenster& fenster, Dienste& dienste);

// The activation step: the copies into the installed program's folder once
// its installer has run, then at most one exec entry after the continue
// prompt. Copy failures leave it where they happen. While an installer is
// awaited it does nothing: the install command runs it after the end.
void aktivieren(Startzustand& zustand, Startfenster& fenster, Dienste& dienste);

// Opens the DirectX installer through the shell, when setup.inf names one.
void directx_installieren(const Startzustand& zustand, Dienste& dienste);

} // namespace launcher

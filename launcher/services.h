#pragma once

#include "ui/registry.h"

#include <optional>
#include <string>
#include <vector>

namespace launcher {

// The show mode passed with every start and open; the desktop decides how
// the started program's windows show.
inline constexpr int SW_SHOW = 5;

// One of the launcher's hidden lists (copy list, exec list): texts are added
// at the end and taken from the top.
class Textliste {
public:
    virtual ~Textliste() = default;
    virtual void leeren() = 0;
    virtual void anhaengen(const std::string& text) = 0;
    virtual bool leer() const = 0;
    virtual std::string erster() const = 0;
    virtual void ersten_entfernen() = 0;
};

// What the install steps need of the launcher window and the application.
class Startfenster {
public:
    virtual ~Startfenster() = default;
    // The program chosen in the list; nothing when none is selected.
    virtual std::optional<std::string> ausgewaehltes_programm() const = 0;
    // Shows or hides the program list and repaints the window at once.
    virtual void programmliste_zeigen(bool sichtbar) = 0;
    virtual bool anwendung_aktiv() const = 0;
    // From now on every activation of the application runs the activation step.
    virtual void aktivierung_zuweisen() = 0;
    virtual void hinweis(const std::string& text) = 0; // information box
    virtual void weiter_fragen() = 0;                  // the continue prompt, modal
    virtual Textliste& kopierliste() = 0;
    virtual Textliste& execliste() = 0;
};

// The operating system as the launcher uses it. Paths are paths of this
// file system (UTF-8, "/").
class Dienste {
public:
    virtual ~Dienste() = default;
    // The lines of setup.inf in the current folder; nothing when it cannot be read.
    virtual std::optional<std::vector<std::string>> setup_inf_lesen() = 0;
    // Starts the command line and waits for its end, keeping the windows
    // alive meanwhile: the exit code, −1 when it cannot be started.
    virtual int starte_und_warte(const std::string& kommandozeile, int zeigen) = 0;
    // The registry as it stands now.
    virtual ui::Registry registry_oeffnen() = 0;
    virtual void datei_kopieren(const std::string& quelle, const std::string& ziel) = 0;
    // Opens a file through the shell: greater than 32 on success.
    virtual int datei_ausfuehren(const std::string& datei, const std::string& parameter, const std::string& ordner,
                                 int zeigen) = 0;
};

} // namespace launcher

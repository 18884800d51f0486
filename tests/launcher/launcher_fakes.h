/*
 * Test doubles for the launcher's window and service interfaces. Tests steer the answers through
 * public fields such as auswahl, aktiv, setup_inf, exit_code and registry. They step in partway
 * through an operation through the hooks beim_fragen, waehrend_warten and beim_kopieren. Each fake
 * keeps only a reference to the caller's Protokoll, so that vector must outlive both fakes, which
 * share it. The window hands out two FakeListe members as its copy and exec lists, which the code
 * under test fills and drains.
 */
#pragma once

#include "launcher/installation.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Stand-ins for the launcher window and the operating system. Both write
// what is done to them into one shared protocol, so that tests see the
// order of the steps.
using Protokoll = std::vector<std::string>;

// A Textliste kept in a deque, so the front entry can be read and removed directly; erster and
// ersten_entfernen expect a non-empty list, so callers check leer first.
class FakeListe : public launcher::Textliste {
public:
    std::deque<std::string> eintraege;

    void leeren() override { eintraege.clear(); }
    void anhaengen(const std::string& text) override { eintraege.push_back(text); }
    bool leer() const override { return eintraege.empty(); }
    std::string erster() const override { return eintraege.front(); }
    void ersten_entfernen() override { eintraege.pop_front(); }
};

class FakeFenster : public launcher::Startfenster {
public:
    explicit FakeFenster(Protokoll& protokoll) : protokoll_(protokoll) {}

    std::optional<std::string> auswahl;
    bool aktiv = false;
    // Starts true, so a first programmliste_zeigen(true) logs nothing.
    bool liste_sichtbar = true;
    bool zugewiesen = false;
    // Called from weiter_fragen after "Weiter?" is logged, so a test can act as the user while the
    // question is open.
    std::function<void()> beim_fragen;
    FakeListe kopien;
    FakeListe aufrufe;

    std::optional<std::string> ausgewaehltes_programm() const override { return auswahl; }
    void programmliste_zeigen(bool sichtbar) override
    {
        // Logs only when the visibility changes, so hiding twice gives a single "Liste verbergen".
        if (sichtbar != liste_sichtbar)
            protokoll_.push_back(sichtbar ? "Liste zeigen" : "Liste verbergen");
        liste_sichtbar = sichtbar;
    }
    bool anwendung_aktiv() const override { return aktiv; }
    void aktivierung_zuweisen() override
    {
        protokoll_.push_back("Aktivierung zuweisen");
        zugewiesen = true;
    }
    void hinweis(const std::string& text) override { protokoll_.push_back("Hinweis " + text); }
    void weiter_fragen() override
    {
        protokoll_.push_back("Weiter?");
        if (beim_fragen)
            beim_fragen();
    }
    launcher::Textliste& kopierliste() override { return kopien; }
    launcher::Textliste& execliste() override { return aufrufe; }

private:
    Protokoll& protokoll_;
};

class FakeDienste : public launcher::Dienste {
public:
    explicit FakeDienste(Protokoll& protokoll) : protokoll_(protokoll) {}

    std::optional<std::vector<std::string>> setup_inf;
    int exit_code = 0;
    std::function<void()> waehrend_warten; // runs inside the wait, as the window's events do
    std::string registry;                  // text of the registry file
    std::function<void(const std::string&)> beim_kopieren;

    std::optional<std::vector<std::string>> setup_inf_lesen() override { return setup_inf; }
    int starte_und_warte(const std::string& kommandozeile, int zeigen) override
    {
        // The entry gains " (mode?)" whenever zeigen is anything but SW_SHOW, so a wrong show mode
        // appears in the protocol.
        protokoll_.push_back("Start " + kommandozeile + (zeigen == launcher::SW_SHOW ? "" : " (mode?)"));
        // The hook runs between "Start" and "Ende", so anything it logs lands inside the wait.
        if (waehrend_warten)
            waehrend_warten();
        protokoll_.push_back("Ende");
        return exit_code;
    }
    ui::Registry registry_oeffnen() override
    {
        protokoll_.push_back("Registry");
        // Each call parses the registry text anew, so a test may change registry between calls.
        return ui::Registry::parse(registry);
    }
    void datei_kopieren(const std::string& quelle, const std::string& ziel) override
    {
        // The hook gets the source before the copy is logged, so a hook that throws leaves no
        // "Kopie" entry.
        if (beim_kopieren)
            beim_kopieren(quelle);
        protokoll_.push_back("Kopie " + quelle + " -> " + ziel);
    }
    int datei_ausfuehren(const std::string& datei, const std::string& parameter, const std::string& ordner,
                         int zeigen) override
    {
        // Example: datei "a.txt", parameter "" and ordner "d" give "Öffnen a.txt in [d]"; a
        // parameter "p" adds " mit p".
        protokoll_.push_back("Öffnen " + datei + " in [" + ordner + "]" + (parameter.empty() ? "" : " mit " + parameter)
                             + (zeigen == launcher::SW_SHOW ? "" : " (mode?)"));
        // Returns 42 whatever the arguments.
        return 42;
    }

private:
    Protokoll& protokoll_;
};

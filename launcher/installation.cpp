#include "launcher/installation.h"

#include "launcher/setup_inf.h"
#include "rtl/ansi.h"
#include "ui/process.h"

#include <optional>

namespace launcher {

namespace {

// At the root the start folder ends with "/" itself, so the "\" that begins
// a folder or copy entry of setup.inf is dropped.
bool an_der_wurzel(const Startzustand& zustand) { return zustand.start_verzeichnis.ends_with('/'); }

std::string unter_start(const Startzustand& zustand, std::string eintrag)
{
    if (an_der_wurzel(zustand))
        eintrag.erase(0, 1);
    return zustand.start_verzeichnis + als_dateipfad(eintrag);
}

// The first "App Paths" key of the program that exists.
std::optional<std::string> programmschluessel(const ui::Registry& registry, const std::string& exe_name)
{
    const std::string name = rtl::ansi_to_utf8(exe_name);
    for (const auto schluessel : app_paths_schluessel) {
        std::string pfad = std::string(registry_wurzel) + std::string(schluessel) + name;
        if (registry.key_exists(pfad))
            return pfad;
    }
    return std::nullopt;
}

void kopierteil(Startzustand& zustand, Startfenster& fenster, Dienste& dienste)
{
    zustand.installation_gestartet = false;
    const ui::Registry registry = dienste.registry_oeffnen();
    const auto schluessel = programmschluessel(registry, zustand.exe_name);
    // The store is read only, so a key that exists always opens.
    zustand.pfad_gefunden = schluessel.has_value();
    if (zustand.pfad_gefunden) {
        const std::string ziel = registry.read_string(*schluessel, "Path").value_or(std::string());
        Textliste& kopien = fenster.kopierliste();
        while (!kopien.leer()) {
            dienste.datei_kopieren(unter_start(zustand, kopien.erster()), ziel);
            kopien.ersten_entfernen();
        }
    }
    zustand.exe_name.clear();
    if (!fenster.execliste().leer())
        zustand.exec_offen = true;
}

void execteil(Startzustand& zustand, Startfenster& fenster, Dienste& dienste)
{
    zustand.exec_offen = false;
    fenster.programmliste_zeigen(false);
    fenster.weiter_fragen();
    Textliste& aufrufe = fenster.execliste();
    const std::string eintrag = aufrufe.erster();
    aufrufe.ersten_entfernen();
    zustand.exec_offen = !aufrufe.leer();
    dienste.datei_ausfuehren(als_dateipfad(eintrag), "", "", SW_SHOW);
}

// Counts an installer as awaited for as long as the wait lasts.
class Warten {
public:
    explicit Warten(Startzustand& zustand) : zustand_(zustand) { ++zustand_.wartende_installer; }
    ~Warten() { --zustand_.wartende_installer; }
    Warten(const Warten&) = delete;
    Warten& operator=(const Warten&) = delete;

private:
    Startzustand& zustand_;
};

} // namespace

void installieren(Startzustand& zustand, Startfenster& fenster, Dienste& dienste)
{
    zustand.exe_name.clear();
    const auto programm = fenster.ausgewaehltes_programm();
    if (!programm) {
        fenster.hinweis("Bitte zunächst Programm auswählen.");
        return;
    }
    const std::string kopf = "[" + *programm + "]";
    const auto zeilen = dienste.setup_inf_lesen();
    fenster.kopierliste().leeren();
    fenster.execliste().leeren();
    if (!zeilen)
        return;
    const Abschnitt abschnitt = lies_abschnitt(*zeilen, kopf);
    for (const auto& kopie : abschnitt.kopien)
        fenster.kopierliste().anhaengen(kopie);
    for (const auto& aufruf : abschnitt.aufrufe)
        fenster.execliste().anhaengen(aufruf);

    // Without its section the folder stays empty and the installer is looked
    // for at the root.
    std::string ordner;
    if (abschnitt.gefunden) {
        zustand.exe_name = abschnitt.exe_name;
        ordner = unter_start(zustand, abschnitt.installer_ordner);
    }
    zustand.installation_gestartet = true;
    fenster.programmliste_zeigen(false);
    {
        Warten warten(zustand);
        // The path is quoted whole, so nothing in setup.inf can add arguments.
        dienste.starte_und_warte(ui::quote_argument(ordner + "/" + std::string(installer_name)), SW_SHOW);
    }
    fenster.programmliste_zeigen(true);

    if (fenster.anwendung_aktiv())
        aktivieren(zustand, fenster, dienste);
    else
        fenster.aktivierung_zuweisen();
}

void aktivieren(Startzustand& zustand, Startfenster& fenster, Dienste& dienste)
{
    if (zustand.wartende_installer > 0)
        return;
    if (zustand.installation_gestartet && !zustand.exe_name.empty())
        kopierteil(zustand, fenster, dienste);
    if (zustand.exec_offen && !fenster.execliste().leer())
        execteil(zustand, fenster, dienste);
    fenster.programmliste_zeigen(true);
}

void directx_installieren(const Startzustand& zustand, Dienste& dienste)
{
    if (zustand.directx_verzeichnis != kein_directx)
        dienste.datei_ausfuehren(std::string(installer_name), "", als_dateipfad(zustand.directx_verzeichnis), SW_SHOW);
}

} // namespace launcher

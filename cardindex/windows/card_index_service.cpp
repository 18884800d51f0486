#include "cardindex/windows/card_index_service.h"

#include "cardindex/card_messages.h"
#include "cardindex/teacher_feed.h"
#include "cardindex/windows/card_window.h"
#include "rtl/file_system.h"
#include "ui/qt/application.h"

#include <utility>

namespace cardindex {

namespace {

void melde_nicht_geladene(int abgewiesen)
{
    if (abgewiesen > 0)
        ui::qt::prompter().inform(nicht_geladen_meldung(abgewiesen));
}

} // namespace

kartei_dienste::kartei_dienste(Tfrm_lehrerkartei& fenster, lehrertyp& kartei, model::Sitzung& sitzung)
    : fenster_(fenster), kartei_(kartei), sitzung_(sitzung)
{
}

void kartei_dienste::lade_kartei(const std::string& name)
{
    // A file that cannot be read whole leaves the cards as they were.
    lehrertyp gelesen;
    const int abgewiesen = gelesen.laden(name);
    uebernimm(gelesen, abgewiesen);
}

void kartei_dienste::speichere_kartei(const std::string& name)
{
    // Discarded edits leave the store as it was when the window opened.
    if (!fenster_.speichere_kartei(name, std::exchange(gezeigt_, false))) {
        kartei_.tausche(vor_dem_zeigen_);
        fenster_.anzeigen();
    }
    vor_dem_zeigen_.alle_loeschen();
}

void kartei_dienste::importiere_lehrdat(const std::string& name)
{
    // A school that has no teacher file yet goes on with the cards it has
    // (none, or those taken from "lehrer.int" at start-up); a file that exists
    // but cannot be read still raises, and the cards stay as they were.
    if (!rtl::file_exists(name)) {
        kartei_.erster();
        fenster_.anzeigen();
        return;
    }
    lehrertyp gelesen;
    const int abgewiesen = gelesen.import_lehrdat(name);
    uebernimm(gelesen, abgewiesen);
}

void kartei_dienste::uebernimm(lehrertyp& gelesen, int abgewiesen)
{
    kartei_.tausche(gelesen);
    kartei_.erster();
    fenster_.anzeigen();
    melde_nicht_geladene(abgewiesen);
}

void kartei_dienste::alle_lehrer() { fenster_.alle_lehrer(sitzung_.lehrertabelle); }

void kartei_dienste::zeige_kartei()
{
    vor_dem_zeigen_.kopiere_von(kartei_);
    fenster_.show_modal();
    gezeigt_ = true;
}

std::string kartei_dienste::statistikkuerzel(const std::string& code)
{
    return cardindex::statistikkuerzel(kartei_, code);
}

std::string kartei_dienste::lehrername(const std::string& code) { return cardindex::lehrername(kartei_, code); }

} // namespace cardindex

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
    kartei_.alle_loeschen();
    const int abgewiesen = kartei_.laden(name);
    kartei_.erster();
    fenster_.anzeigen();
    melde_nicht_geladene(abgewiesen);
}

void kartei_dienste::speichere_kartei(const std::string& name)
{
    // Discarded edits leave the store as the file holds it.
    if (!fenster_.speichere_kartei(name, std::exchange(gezeigt_, false)) && rtl::file_exists(name))
        lade_kartei(name);
}

void kartei_dienste::importiere_lehrdat(const std::string& name)
{
    // A school that has no teacher file yet goes on with the cards it has
    // (none, or those taken from "lehrer.int" at start-up); a file that exists
    // but cannot be read still raises.
    int abgewiesen = 0;
    if (rtl::file_exists(name)) {
        kartei_.alle_loeschen();
        abgewiesen = kartei_.import_lehrdat(name);
    }
    kartei_.erster();
    fenster_.anzeigen();
    melde_nicht_geladene(abgewiesen);
}

void kartei_dienste::alle_lehrer() { fenster_.alle_lehrer(sitzung_.lehrertabelle); }

void kartei_dienste::zeige_kartei()
{
    fenster_.show_modal();
    gezeigt_ = true;
}

std::string kartei_dienste::statistikkuerzel(const std::string& code)
{
    return cardindex::statistikkuerzel(kartei_, code);
}

std::string kartei_dienste::lehrername(const std::string& code) { return cardindex::lehrername(kartei_, code); }

} // namespace cardindex

#pragma once

#include "cardindex/card_store.h"
#include "model/card_index_link.h"
#include "model/session.h"

#include <string>

namespace cardindex {

class Tfrm_lehrerkartei;

// What the editor asks of the card index: load, save and import the cards,
// refill the teacher table, show the card window. Loading and importing also
// fill the window's controls, and saving first takes them into the card,
// whether or not the window is on the screen.
class kartei_dienste : public model::kartei_anbindung {
public:
    kartei_dienste(Tfrm_lehrerkartei& fenster, lehrertyp& kartei, model::Sitzung& sitzung);

    void lade_kartei(const std::string& name) override;
    void speichere_kartei(const std::string& name) override;
    void importiere_lehrdat(const std::string& name) override;
    void alle_lehrer() override;
    void zeige_kartei() override;
    std::string statistikkuerzel(const std::string& code) override;
    std::string lehrername(const std::string& code) override;

private:
    // The cards read from a file take the place of the store's, card 1 shown.
    void uebernimm(lehrertyp& gelesen, int abgewiesen);

    Tfrm_lehrerkartei& fenster_;
    lehrertyp& kartei_;
    model::Sitzung& sitzung_;
    bool gezeigt_ = false;     // the window was shown since the last save
    lehrertyp vor_dem_zeigen_; // the cards as they were when it was shown
};

} // namespace cardindex

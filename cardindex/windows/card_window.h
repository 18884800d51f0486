#pragma once

#include "cardindex/card_prints.h"
#include "cardindex/card_store.h"
#include "model/options.h"
#include "model/plan_model.h"
#include "ui/qt/form.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class Printer;
} // namespace ui

namespace ui::qt {
class Edit;
class ImageWidget;
class SpeedButton;
} // namespace ui::qt

namespace cardindex {

class TForm3;
class Tfrm_lehrerkartei_druck;

// "Adress- und Lehrerkartei": shows and edits the working copy of the current
// card of the store, steps through the cards, adds and deletes them, and marks
// a teacher's blocked periods on a small grid. Every step to another card
// first stores the shown one (sichern, then aendern).
class Tfrm_lehrerkartei : public ui::qt::Form {
public:
    Tfrm_lehrerkartei(lehrertyp& kartei, const model::optionen_t& optionen, QWidget* parent = nullptr);
    ~Tfrm_lehrerkartei() override;

    // The name list is created after this window at start-up.
    void set_namensliste(TForm3& namensliste);
    // The printer and the print choice come after this window at start-up;
    // without a printer a print raises ui::PrinterError.
    void set_drucker(ui::Printer& drucker);
    void set_druckauswahl(Tfrm_lehrerkartei_druck& druckauswahl);

    // Creation handler: loads the cards from the program folder. Failures
    // (a teacher file that cannot be read) propagate to the caller.
    void FormCreate(const std::string& programm_pfad);

    void anzeigen(); // working copy -> controls, grid drawn
    void sichern();  // controls -> working copy, each text cut to its field

    // Refills the teacher table from the cards; card 1 is current afterwards.
    void alle_lehrer(model::lehrertabelle_t& tabelle);

    // Takes the shown card into the store and writes the card file; a failed
    // write raises rtl::FileCreateError, which names the file. After the
    // user's edits in the window (nach_dem_zeigen) a failure keeps them
    // instead: the error is shown, the window opens again with them and OK
    // tries again; leaving it by its frame asks whether to discard them.
    // Returns false when the user has discarded them.
    bool speichere_kartei(const std::string& name, bool nach_dem_zeigen);

    void SpeedButton1Click(); // "<"
    void SpeedButton2Click(); // name list
    void SpeedButton3Click(); // ">"
    void SpeedButton4Click(); // new card
    void SpeedButton5Click(); // delete card
    void SpeedButton6Click(); // prints: asks which one in the print choice
    void BitBtn1Click();      // OK
    void Image1MouseDown(int x, int y);
    void CheckBox1Exit();
    void CheckBox1MouseUp();

    // The numbered controls, by the numbers of their names (Edit1 to Edit27,
    // ComboBox1 and 2, SpeedButton1 to 6).
    ui::qt::Edit& edit(int nummer);
    QComboBox& combo_box(int nummer);
    ui::qt::SpeedButton& speed_button(int nummer);

    QCheckBox* CheckBox1 = nullptr; // "Lehrer"
    QWidget* Panel1 = nullptr;      // covers the teacher fields of a card that is no teacher's
    ui::qt::ImageWidget* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "OK"

private:
    // How one control shows a card field and stores it back.
    struct feld_bindung {
        std::function<void(const karteikarte&)> zeigen;
        std::function<void(karteikarte&)> sichern;
    };

    void baue_kartenfelder();
    void baue_lehrerfelder();
    void baue_knopfleiste();
    void baue_druckschriften();
    void setze_tabulatorfolge();

    template <std::size_t N>
    void text_feld(int nummer, const char* beschriftung, int label_links, int label_oben, bool fett, int links,
                   int oben, int breite, rtl::ShortString<N> karteikarte::*feld);
    template <std::size_t N>
    void auswahl_feld(int nummer, const char* beschriftung, int label_links, int label_oben, bool fett, int links,
                      int oben, int breite, const std::vector<const char*>& eintraege,
                      rtl::ShortString<N> karteikarte::*feld);
    QLabel* beschriftung(const char* text, int links, int oben, bool fett);
    void rahmen_beschriftung(const char* text, int links, int oben, int rahmen_rechts);
    ui::qt::SpeedButton* speed_knopf(int nummer, int links);

    void zeige_lehrerfelder();
    void zeichne_raster();
    bool gezeigte_karte_speichern();
    void melde_volle_kartei();
    template <class Schritte>
    void nach_speichern(Schritte weiter);
    void zeige_namensliste();
    ui::Printer& drucker() const;
    kartei_druckschriften druckschriften() const;
    template <class Druck>
    void drucke_gespeichert(Druck druck);
    void fokus();

    lehrertyp& kartei_;
    const model::optionen_t& optionen_;
    TForm3* namensliste_ = nullptr;
    ui::Printer* drucker_ = nullptr;
    Tfrm_lehrerkartei_druck* druckauswahl_ = nullptr;

    std::array<ui::qt::Edit*, 28> edits_{};
    std::array<QComboBox*, 3> combo_boxes_{};
    std::array<ui::qt::SpeedButton*, 7> speed_buttons_{};
    QLabel* Label20_ = nullptr; // hidden: its font is the prints' value font
    QLabel* Label35_ = nullptr; // hidden: its font is the prints' caption font
    std::vector<feld_bindung> bindungen_;
};

} // namespace cardindex

#pragma once

#include "cardindex/karteikarte.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace cardindex {

inline constexpr int max_karten = 200;

// The card store: up to 200 cards sorted by surname (byte order), one current
// card and its working copy karte, which the card window edits.
class lehrertyp {
public:
    karteikarte karte{};            // working copy of the current card
    std::uint16_t akt_karte = 0;    // 1-based; 0: no current card

    lehrertyp();                    // anlegen
    ~lehrertyp();
    lehrertyp(const lehrertyp&) = delete;
    lehrertyp& operator=(const lehrertyp&) = delete;

    std::uint16_t anzahl() const;
    const karteikarte& gespeicherte_karte(int nummer) const; // 1-based, read only

    // Each returns false when a full store refused the card; then no stored
    // card changed and karte holds the current card again (or is unchanged
    // when there is none), so a later aendern cannot overwrite a stored card.
    bool einfuegen();
    bool aendern();
    void loeschen();

    void erster();
    void naechster();
    void voriger();
    void gehe_zu(std::uint16_t nummer);
    void leeren();
    void alle_loeschen();

    // The whole store, cards, current card, working copy and the records kept
    // aside, changes place with andere: a file is read into a store of its
    // own and takes the place of the cards only when it was read whole.
    void tausche(lehrertyp& andere) noexcept;
    // The store becomes a copy of vorlage, to go back to it later.
    void kopiere_von(const lehrertyp& vorlage);

    // File operations raise rtl::InOutError; each returns how many records
    // a full store did not take. The records of a card file that the store
    // did not take, and a trailing part shorter than a record, stay aside
    // unchanged until alle_loeschen; speichern writes them behind the cards.
    int laden(const std::string& name);
    int import_lehrdat(const std::string& name);
    int import_lehrer(const std::string& name);
    void speichern(const std::string& name);

private:
    std::array<std::unique_ptr<karteikarte>, max_karten> karten_;
    std::uint16_t anzahl_ = 0;
    std::string nicht_geladen_; // bytes of the card file that the store did not take
};

} // namespace cardindex

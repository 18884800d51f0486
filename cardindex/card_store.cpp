#include "cardindex/card_store.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace cardindex {

namespace {

// Surnames compare as byte strings of the ANSI code page: capitals before
// small letters, accented letters after every unaccented one, a prefix first.
bool nachname_kleiner(const karteikarte& a, const karteikarte& b)
{
    const std::string_view x = a.nachname.text();
    const std::string_view y = b.nachname.text();
    const std::size_t common = std::min(x.size(), y.size());
    const int order = common == 0 ? 0 : std::memcmp(x.data(), y.data(), common);
    return order != 0 ? order < 0 : x.size() < y.size();
}

// Every text field of a card, so that emptying one misses none.
template <typename Karte, typename Visit>
void jedes_textfeld(Karte& k, Visit visit)
{
    visit(k.anrede);
    visit(k.titel);
    visit(k.vorname);
    visit(k.nachname);
    visit(k.strasse);
    visit(k.plz);
    visit(k.ort);
    visit(k.geburtsdatum);
    visit(k.geschlecht);
    visit(k.telefon);
    visit(k.mobil);
    visit(k.fax);
    visit(k.email);
    visit(k.bemerkungen);
    visit(k.funktion);
    visit(k.klassenlehrer_1);
    visit(k.klassenlehrer_2);
    visit(k.pflichtstunden);
    visit(k.unterrichtsstunden);
    visit(k.faecher);
    visit(k.kuerzel2);
    visit(k.kuerzel4);
    visit(k.rechtsverhaeltnis);
    visit(k.beschaeftigungsart);
    visit(k.einsatzstatus);
    visit(k.schulleitung);
    visit(k.staatsangehoerigkeit);
    visit(k.stammschule);
    visit(k.statistik_relevant);
}

// No text, no teacher mark, no blocked period: what the window shows for an
// empty store before anything is typed.
bool ist_leer(const karteikarte& k)
{
    bool leer = k.ist_lehrer == 0;
    jedes_textfeld(k, [&](const auto& feld) { leer = leer && feld.empty(); });
    const auto* gesperrt = &k.gesperrt[0][0];
    return leer && std::all_of(gesperrt, gesperrt + sizeof k.gesperrt, [](std::uint8_t b) { return b == 0; });
}

} // namespace

lehrertyp::lehrertyp() = default;
lehrertyp::~lehrertyp() = default;

std::uint16_t lehrertyp::anzahl() const { return anzahl_; }

const karteikarte& lehrertyp::gespeicherte_karte(int nummer) const
{
    if (nummer < 1 || nummer > anzahl_)
        throw std::out_of_range("no stored card " + std::to_string(nummer));
    return *karten_[static_cast<std::size_t>(nummer - 1)];
}

bool lehrertyp::einfuegen()
{
    if (anzahl_ >= max_karten) {
        // Refused: the working copy falls back to the stored current card, so
        // the window's next aendern stores that card unchanged.
        if (akt_karte != 0)
            karte = *karten_[akt_karte - 1u];
        return false;
    }
    const auto first = karten_.begin();
    const auto last = first + anzahl_;
    // The first stored card whose surname is not less than the new one: a new
    // card goes before the cards of its own surname.
    const auto stelle = std::find_if(first, last, [&](const std::unique_ptr<karteikarte>& gespeichert) {
        return !nachname_kleiner(*gespeichert, karte);
    });
    std::move_backward(stelle, last, last + 1);
    *stelle = std::make_unique<karteikarte>(karte);
    ++anzahl_;
    akt_karte = static_cast<std::uint16_t>(stelle - first + 1);
    return true;
}

void lehrertyp::loeschen()
{
    if (akt_karte == 0)
        return;
    const auto first = karten_.begin();
    const auto stelle = first + (akt_karte - 1);
    std::move(stelle + 1, first + anzahl_, stelle);
    karten_[anzahl_ - 1u].reset();
    --anzahl_;
    if (akt_karte > anzahl_)
        akt_karte = anzahl_;
    if (akt_karte != 0)
        karte = *karten_[akt_karte - 1u];
}

bool lehrertyp::aendern()
{
    // With no current card the working copy becomes a new card, but a blank
    // one is none: closing the window of an empty store, or its new-card
    // button, must not leave a nameless card behind.
    if (akt_karte == 0 && ist_leer(karte))
        return true;
    // Deleting first makes room, so on a full store the edited card still fits.
    const karteikarte bearbeitet = karte;
    loeschen();
    karte = bearbeitet;
    return einfuegen();
}

void lehrertyp::erster()
{
    gehe_zu(1);
}

void lehrertyp::naechster()
{
    if (akt_karte == 0)
        return;
    gehe_zu(akt_karte < anzahl_ ? static_cast<std::uint16_t>(akt_karte + 1) : akt_karte);
}

void lehrertyp::voriger()
{
    if (akt_karte == 0)
        return;
    gehe_zu(akt_karte > 1 ? static_cast<std::uint16_t>(akt_karte - 1) : akt_karte);
}

void lehrertyp::gehe_zu(std::uint16_t nummer)
{
    // A number outside the store (and so any number on an empty store)
    // changes nothing.
    if (nummer < 1 || nummer > anzahl_)
        return;
    akt_karte = nummer;
    karte = *karten_[nummer - 1u];
}

void lehrertyp::leeren()
{
    jedes_textfeld(karte, [](auto& feld) { feld.clear(); });
    karte.ist_lehrer = 0;
    std::memset(karte.gesperrt, 0, sizeof karte.gesperrt);
}

void lehrertyp::alle_loeschen()
{
    // Deleting card 1 over and over leaves the last card of the order in karte.
    if (anzahl_ > 0)
        karte = *karten_[anzahl_ - 1u];
    for (auto& gespeichert : karten_)
        gespeichert.reset();
    anzahl_ = 0;
    akt_karte = 0;
    nicht_geladen_.clear();
}

void lehrertyp::tausche(lehrertyp& andere) noexcept
{
    std::swap(karte, andere.karte);
    std::swap(akt_karte, andere.akt_karte);
    std::swap(karten_, andere.karten_);
    std::swap(anzahl_, andere.anzahl_);
    std::swap(nicht_geladen_, andere.nicht_geladen_);
}

void lehrertyp::kopiere_von(const lehrertyp& vorlage)
{
    if (&vorlage == this)
        return;
    for (std::size_t i = 0; i < karten_.size(); ++i)
        karten_[i] = vorlage.karten_[i] ? std::make_unique<karteikarte>(*vorlage.karten_[i]) : nullptr;
    anzahl_ = vorlage.anzahl_;
    nicht_geladen_ = vorlage.nicht_geladen_;
    karte = vorlage.karte;
    akt_karte = vorlage.akt_karte;
}

} // namespace cardindex

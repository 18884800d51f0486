// The card file "adresslehrdat.int" and the imports of the two older files.
#include "cardindex/card_store.h"
#include "cardindex/old_teacher_records.h"
#include "rtl/errors.h"
#include "rtl/record_file.h"

#include <cstring>
#include <vector>

namespace cardindex {

namespace {

struct eingelesen {
    int abgewiesen = 0;      // records that a full store refused
    std::string rest;        // the bytes behind the last whole record
};

// Reads every whole record of the file, lets fill turn it into the working
// copy and inserts that; a record that a full store refuses goes to refused.
template <typename Satz, typename Fill, typename Refused>
eingelesen fuege_saetze_ein(lehrertyp& kartei, const std::string& name, Fill fill, Refused refused)
{
    rtl::RecordReader datei(name, sizeof(Satz));
    Satz satz;
    eingelesen ergebnis;
    while (datei.next(&satz)) {
        fill(satz);
        if (!kartei.einfuegen()) {
            ++ergebnis.abgewiesen;
            refused(satz);
        }
    }
    ergebnis.rest = datei.trailing();
    return ergebnis;
}

template <typename Satz, typename Fill>
int fuege_saetze_ein(lehrertyp& kartei, const std::string& name, Fill fill)
{
    return fuege_saetze_ein<Satz>(kartei, name, fill, [](const Satz&) {}).abgewiesen;
}

// A text of an older record into a card field; the card field is never
// smaller, and a damaged length byte is clamped to the record field.
template <std::size_t Ziel, std::size_t Quelle>
void uebernimm(ShortString<Ziel>& ziel, const ShortString<Quelle>& quelle)
{
    ziel.assign(quelle.text());
}

} // namespace

int lehrertyp::laden(const std::string& name)
{
    // What the store cannot take is kept as it came, so that the next save
    // writes it back instead of deleting it.
    const eingelesen ergebnis = fuege_saetze_ein<karteikarte>(
        *this, name, [this](const karteikarte& satz) { karte = satz; },
        [this](const karteikarte& satz) { nicht_geladen_.append(reinterpret_cast<const char*>(&satz), sizeof satz); });
    nicht_geladen_ += ergebnis.rest;
    return ergebnis.abgewiesen;
}

int lehrertyp::import_lehrdat(const std::string& name)
{
    return fuege_saetze_ein<lehrdat_satz>(*this, name, [this](const lehrdat_satz& satz) {
        leeren();
        uebernimm(karte.nachname, satz.nachname);
        uebernimm(karte.funktion, satz.funktion);
        uebernimm(karte.faecher, satz.faecher);
        uebernimm(karte.bemerkungen, satz.bemerkungen);
        uebernimm(karte.pflichtstunden, satz.pflichtstunden);
        uebernimm(karte.unterrichtsstunden, satz.unterrichtsstunden);
        uebernimm(karte.kuerzel4, satz.kuerzel4);
        uebernimm(karte.kuerzel2, satz.kuerzel2);
        static_assert(sizeof karte.gesperrt == sizeof satz.gesperrt);
        std::memcpy(karte.gesperrt, satz.gesperrt, sizeof karte.gesperrt);
        karte.ist_lehrer = 1;
    });
}

int lehrertyp::import_lehrer(const std::string& name)
{
    return fuege_saetze_ein<lehrer_satz>(*this, name, [this](const lehrer_satz& satz) {
        leeren();
        uebernimm(karte.nachname, satz.nachname);
        uebernimm(karte.strasse, satz.strasse);
        uebernimm(karte.ort, satz.ort);
        uebernimm(karte.telefon, satz.telefon);
        uebernimm(karte.geburtsdatum, satz.geburtsdatum);
        uebernimm(karte.funktion, satz.funktion);
        uebernimm(karte.bemerkungen, satz.bemerkungen);
        karte.ist_lehrer = satz.ist_lehrer;
        uebernimm(karte.klassenlehrer_1, satz.klassenlehrer_1);
        uebernimm(karte.pflichtstunden, satz.pflichtstunden);
        uebernimm(karte.kuerzel4, satz.kuerzel4);
        uebernimm(karte.faecher, satz.faecher);
    });
}

void lehrertyp::speichern(const std::string& name)
{
    const std::uint16_t aktuell = akt_karte;
    std::vector<char> inhalt(std::size_t{anzahl_} * sizeof(karteikarte));
    for (int nummer = 1; nummer <= anzahl_; ++nummer)
        std::memcpy(inhalt.data() + (nummer - 1) * sizeof(karteikarte), &gespeicherte_karte(nummer),
                    sizeof(karteikarte));
    inhalt.insert(inhalt.end(), nicht_geladen_.begin(), nicht_geladen_.end());
    // The same card is current again and karte holds its stored content,
    // whether or not the write below succeeds.
    gehe_zu(aktuell);
    rtl::write_file_atomically(name, inhalt.data(), inhalt.size());
}

} // namespace cardindex

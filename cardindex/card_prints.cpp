/*
 * Prints cards as labelled boxes on a model::druckblatt built over the printer. drucke_karte lays
 * out one card at fixed positions. drucke_adressliste walks the stored cards in order, skips those
 * the list type excludes, and prints one row of four boxes per card, starting a new page when the
 * row position passes the limit. Both open the job with begin_doc before the druckblatt is built
 * and close it with end_doc, and every box goes through druck_feld.
 */
#include "cardindex/card_prints.h"

#include <initializer_list>

namespace cardindex {

namespace {

constexpr int adresszeile_hoehe = 30;
constexpr int adresszeile_abstand = 40;
constexpr int erste_zeile = 50;
// Rows sit at 50, 90, …, 970; the next one would be at 1010, which is above 1000, so 24 rows fit
// on a page.
constexpr int letzte_zeile_bis = 1000; // a row below this starts a new page

struct kartenfeld {
    int x1, y1, x2, y2;
    const char* titel;
    // These are views into the card's fields, so the card must stay alive until drucke_felder
    // returns.
    std::string_view wert;
};

void drucke_felder(model::druckblatt& blatt, const kartei_druckschriften& schriften,
                   std::initializer_list<kartenfeld> felder)
{
    for (const auto& feld : felder)
        druck_feld(blatt, schriften, feld.x1, feld.y1, feld.x2, feld.y2, feld.wert, feld.titel);
}

// The boxes captioned "PLZ Ort" hold the town alone.
void drucke_adresszeile(model::druckblatt& blatt, const kartei_druckschriften& schriften, const karteikarte& karte,
                        int y)
{
    const int y2 = y + adresszeile_hoehe;
    // The columns are 200, 200, 200 and 100 wide, and a row is 30 high within its 40 of spacing.
    // Captions are split after a \x escape because a following hex digit would otherwise be read
    // as part of the escape.
    drucke_felder(blatt, schriften,
                  {{50, y, 250, y2, "Name", karte.nachname.text()},
                   {250, y, 450, y2, "Stra\xDF" "e", karte.strasse.text()},
                   {450, y, 650, y2, "PLZ Ort", karte.ort.text()},
                   {650, y, 750, y2, "Telefon", karte.telefon.text()}});
}

bool gehoert_in_liste(const karteikarte& karte, adressliste_art art)
{
    // The full list takes every card; the teacher list takes only cards whose mark is not 0.
    return art == adressliste_art::alle || ist_lehrer(karte);
}

} // namespace

void druck_umriss(model::druckblatt& blatt, int x1, int y1, int x2, int y2)
{
    blatt.linie(x1, y1, x2, y1);
    blatt.linie(x2, y1, x2, y2);
    blatt.linie(x2, y2, x1, y2);
    blatt.linie(x1, y2, x1, y1);
}

void druck_feld(model::druckblatt& blatt, const kartei_druckschriften& schriften, int x1, int y1, int x2, int y2,
                std::string_view wert, std::string_view titel)
{
    druck_umriss(blatt, x1, y1, x2, y2);
    ui::Canvas& canvas = blatt.canvas();
    canvas.font = schriften.wert;
    // The value goes in first, in the value font, 5 right and 9 down. The caption follows at 1,1
    // in the small font, so the canvas keeps the caption font and each box sets its own font
    // again.
    blatt.text(x1 + 5, y1 + 9, wert);
    canvas.font = schriften.beschriftung;
    blatt.text(x1 + 1, y1 + 1, titel);
}

void drucke_karte(ui::Printer& drucker, const kartei_druckschriften& schriften, const karteikarte& karte)
{
    drucker.begin_doc();
    model::druckblatt blatt(drucker);
    drucke_felder(blatt, schriften,
                  {{50, 50, 400, 80, "Name", karte.nachname.text()},
                   {50, 80, 400, 110, "Stra\xDF" "e", karte.strasse.text()},
                   {50, 110, 400, 140, "PLZ Ort", karte.ort.text()},
                   {50, 140, 400, 170, "Telefon", karte.telefon.text()},
                   {50, 180, 400, 210, "Funktion", karte.funktion.text()},
                   {50, 220, 400, 250, "Bemerkungen", karte.bemerkungen.text()},
                   {250, 260, 400, 290, "Geburtsdatum", karte.geburtsdatum.text()},
                   {50, 260, 200, 290, "Lehrer", ist_lehrer(karte) ? "Lehrer" : "--"}});
    // The teacher boxes go below the card's boxes, from 300 to 360.
    if (ist_lehrer(karte))
        drucke_felder(blatt, schriften,
                      {{50, 300, 125, 330, "K\xFCrzel", karte.kuerzel4.text()},
                       {175, 300, 250, 330, "Klassenlehrer der", karte.klassenlehrer_1.text()},
                       {300, 300, 400, 330, "Pflichtstunden", karte.pflichtstunden.text()},
                       {50, 330, 400, 360, "F\xE4" "cher", karte.faecher.text()}});
    drucker.end_doc();
}

void drucke_adressliste(ui::Printer& drucker, const kartei_druckschriften& schriften, const lehrertyp& kartei,
                        adressliste_art art)
{
    drucker.begin_doc();
    model::druckblatt blatt(drucker);
    int y = erste_zeile;
    for (int nummer = 1; nummer <= kartei.anzahl(); ++nummer) {
        const karteikarte& karte = kartei.gespeicherte_karte(nummer);
        if (!gehoert_in_liste(karte, art))
            continue;
        // This is checked before the row is drawn, so a page break happens only when another
        // qualifying card follows; exactly 24 rows fill one page.
        if (y > letzte_zeile_bis) {
            drucker.new_page();
            y = erste_zeile;
        }
        drucke_adresszeile(blatt, schriften, karte, y);
        y += adresszeile_abstand;
    }
    drucker.end_doc();
}

} // namespace cardindex

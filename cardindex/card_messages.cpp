/*
 * Builds the UTF-8 messages for a full card store; each starts with the same sentence, which
 * quotes max_karten as the capacity.
 */
#include "cardindex/card_messages.h"

#include "cardindex/card_store.h"

namespace cardindex {

namespace {

std::string kartei_voll() { return "Die Kartei ist voll: sie fasst höchstens " + std::to_string(max_karten) + " Karten."; }

} // namespace

std::string kartei_voll_meldung() { return kartei_voll() + " Die Karte wurde nicht gespeichert."; }

std::string nicht_geladen_meldung(int anzahl)
{
    if (anzahl == 1)
        return kartei_voll() + " 1 Karte der Datei wurde nicht geladen.";
    // Any count other than 1 takes the plural form, so 3 gives "3 Karten der Datei wurden nicht
    // geladen."
    return kartei_voll() + " " + std::to_string(anzahl) + " Karten der Datei wurden nicht geladen.";
}

} // namespace cardindex

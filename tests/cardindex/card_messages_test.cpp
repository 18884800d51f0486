/*
 * Checks the exact German texts for a full store: a fixed one for a card not saved, and a load
 * warning using singular for 1 and plural for 17.
 */
#include "cardindex/card_messages.h"

#include <gtest/gtest.h>

namespace cardindex {
namespace {

TEST(CardMessages, FullStoreTexts)
{
    EXPECT_EQ(kartei_voll_meldung(),
              "Die Kartei ist voll: sie fasst höchstens 200 Karten. Die Karte wurde nicht gespeichert.");
    EXPECT_EQ(nicht_geladen_meldung(1),
              "Die Kartei ist voll: sie fasst höchstens 200 Karten. 1 Karte der Datei wurde nicht geladen.");
    EXPECT_EQ(nicht_geladen_meldung(17),
              "Die Kartei ist voll: sie fasst höchstens 200 Karten. 17 Karten der Datei wurden nicht geladen.");
}

} // namespace
} // namespace cardindex

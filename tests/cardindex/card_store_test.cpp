/*
 * Exercises the lehrertyp card store through its working copy karte: a card is put into karte,
 * then einfuegen or aendern stores it at a sorted position, and moving, deleting and leeren change
 * which stored card is current and what karte holds. Stored cards are numbered from 1, akt_karte
 * is 0 when nothing is current, and gespeicherte_karte reads a stored card without touching karte.
 * The tests fill stores through fuege_ein and compare whole cards byte by byte with gleich, so
 * bytes behind a text's length count too. volle_kartei builds the full store that the last three
 * tests share.
 */
#include "card_test_support.h"

#include "cardindex/card_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace cardindex {
namespace {

using test::fuege_ein;
using test::gleich;
using test::karte_mit;
using test::nachnamen;
using test::vornamen;
using ::testing::ElementsAre;

// Surnames compare byte by byte: the empty name comes first, a prefix such as Ab comes before
// Abel, capitals come before lowercase because 'Z' is below 'a' in ASCII, and the byte \xD6 sorts
// after every ASCII letter.
TEST(CardStore, SortsSurnamesAsBytes)
{
    lehrertyp kartei;
    // "\xD6" is the Windows-1252 capital O with diaeresis.
    fuege_ein(kartei, {karte_mit("de Vries"), karte_mit("\xD6zt\xFCrk"), karte_mit("Zander"), karte_mit("Abel"),
                       karte_mit(""), karte_mit("Ab"), karte_mit("abel")});
    EXPECT_THAT(nachnamen(kartei),
                ElementsAre("", "Ab", "Abel", "Zander", "abel", "de Vries", "\xD6zt\xFCrk"));
}

TEST(CardStore, NewCardBecomesCurrentAndIsACopy)
{
    lehrertyp kartei;
    fuege_ein(kartei, {karte_mit("Berg"), karte_mit("Dorn")});
    // Berg, Cramer, Dorn puts the new card at number 2, which becomes current; einfuegen stores a
    // copy, so later edits to karte leave the stored card as it was.
    kartei.karte = karte_mit("Cramer");
    ASSERT_TRUE(kartei.einfuegen());
    EXPECT_EQ(kartei.akt_karte, 2);
    kartei.karte.nachname.assign("Xaver"); // not stored until einfuegen or aendern
    EXPECT_EQ(kartei.gespeicherte_karte(2).nachname, "Cramer");
}

TEST(CardStore, NewCardGoesBeforeCardsOfTheSameSurname)
{
    lehrertyp kartei;
    // Each Meier goes ahead of the Meier cards already stored, so after Adam the order is the
    // reverse of insertion, and the last insert, dritte, is current at number 2.
    fuege_ein(kartei, {karte_mit("Meier", "erste"), karte_mit("Meier", "zweite"), karte_mit("Adam"),
                       karte_mit("Meier", "dritte")});
    EXPECT_THAT(vornamen(kartei), ElementsAre("", "dritte", "zweite", "erste"));
    EXPECT_EQ(kartei.akt_karte, 2);
}

TEST(CardStore, AendernResortsTheCurrentCard)
{
    lehrertyp kartei;
    // Inserting puts b before a, so a is card 2 before the first aendern.
    fuege_ein(kartei, {karte_mit("Meier", "a"), karte_mit("Meier", "b"), karte_mit("Zahn")});
    // Unchanged surname: the card moves before the others of its surname.
    kartei.gehe_zu(2);
    ASSERT_EQ(kartei.karte.vorname, "a");
    kartei.karte.anrede.assign("Frau");
    ASSERT_TRUE(kartei.aendern());
    EXPECT_THAT(vornamen(kartei), ElementsAre("a", "b", ""));
    // The stored card moves ahead of b and so becomes card 1.
    EXPECT_EQ(kartei.akt_karte, 1);
    EXPECT_EQ(kartei.gespeicherte_karte(1).anrede, "Frau");

    // Changed surname: current at its new number.
    kartei.karte.nachname.assign("Zander");
    ASSERT_TRUE(kartei.aendern());
    // Zander sorts after Zahn, so the edited card goes from number 1 to number 3 and the count
    // stays 3.
    EXPECT_THAT(nachnamen(kartei), ElementsAre("Meier", "Zahn", "Zander"));
    EXPECT_EQ(kartei.akt_karte, 3);
    EXPECT_EQ(kartei.anzahl(), 3);
}

TEST(CardStore, AendernWithoutCurrentCardInserts)
{
    lehrertyp kartei;
    kartei.karte = karte_mit("Neu");
    // With akt_karte 0 there is no card to overwrite, so aendern inserts the working copy and
    // makes it card 1.
    ASSERT_TRUE(kartei.aendern());
    EXPECT_THAT(nachnamen(kartei), ElementsAre("Neu"));
    EXPECT_EQ(kartei.akt_karte, 1);
}

TEST(CardStore, AendernOfABlankCardIntoAnEmptyStoreStoresNothing)
{
    lehrertyp kartei;
    // An all-blank working copy with no current card is not stored, yet aendern still reports
    // success.
    ASSERT_TRUE(kartei.aendern());
    EXPECT_EQ(kartei.anzahl(), 0);
    // Any content makes it a card: a text, the teacher mark, a blocked period.
    for (auto fill : {+[](karteikarte& k) { k.kuerzel4.assign("MEIE"); },
                      +[](karteikarte& k) { k.ist_lehrer = 1; },
                      +[](karteikarte& k) { k.gesperrt[5][8] = 1; }}) {
        lehrertyp neu;
        // fill is a function pointer: the unary plus turns each captureless lambda into one,
        // giving the braced list a single element type.
        fill(neu.karte);
        ASSERT_TRUE(neu.aendern());
        EXPECT_EQ(neu.anzahl(), 1);
    }
}

TEST(CardStore, LoeschenKeepsANeighbourCurrent)
{
    lehrertyp kartei;
    fuege_ein(kartei, {karte_mit("A"), karte_mit("B"), karte_mit("C")});
    kartei.gehe_zu(2);
    // Deleting B moves C to number 2; akt_karte keeps its number, so the next card becomes current
    // and is loaded into karte.
    kartei.loeschen();
    EXPECT_THAT(nachnamen(kartei), ElementsAre("A", "C"));
    EXPECT_EQ(kartei.akt_karte, 2);
    EXPECT_EQ(kartei.karte.nachname, "C");

    kartei.loeschen(); // the last card: the one before it becomes current
    EXPECT_EQ(kartei.akt_karte, 1);
    EXPECT_EQ(kartei.karte.nachname, "A");
}

TEST(CardStore, DeletingTheOnlyCardLeavesItsContentInKarte)
{
    lehrertyp kartei;
    karteikarte einzige = karte_mit("Einzig", "Eva");
    fuege_ein(kartei, {einzige});
    // With no neighbour left, akt_karte drops to 0 and karte is not cleared, so it still matches
    // the deleted card in every byte.
    kartei.loeschen();
    EXPECT_EQ(kartei.anzahl(), 0);
    EXPECT_EQ(kartei.akt_karte, 0);
    EXPECT_TRUE(gleich(kartei.karte, einzige));

    kartei.loeschen(); // nothing current: nothing happens
    EXPECT_EQ(kartei.anzahl(), 0);
}

TEST(CardStore, MovingReloadsTheWorkingCopyAndStopsAtTheEnds)
{
    lehrertyp kartei;
    fuege_ein(kartei, {karte_mit("A"), karte_mit("B"), karte_mit("C")});
    kartei.erster();
    // voriger on card 1 stays on card 1.
    kartei.voriger();
    EXPECT_EQ(kartei.akt_karte, 1);

    kartei.gehe_zu(3);
    kartei.karte.nachname.assign("nicht gespeichert");
    // naechster on the last card does not move, but it still reloads karte from the stored card,
    // dropping the unstored surname.
    kartei.naechster();
    EXPECT_EQ(kartei.akt_karte, 3);
    EXPECT_EQ(kartei.karte.nachname, "C");

    kartei.voriger();
    EXPECT_EQ(kartei.karte.nachname, "B");
    kartei.naechster();
    EXPECT_EQ(kartei.karte.nachname, "C");
    kartei.gehe_zu(0); // outside the store: nothing changes
    kartei.gehe_zu(4);
    EXPECT_EQ(kartei.akt_karte, 3);
}

TEST(CardStore, MovingOnAnEmptyStoreKeepsKarte)
{
    lehrertyp kartei;
    kartei.karte = karte_mit("Entwurf");
    // With no cards, every move leaves akt_karte at 0 and keeps the unstored draft in karte.
    kartei.erster();
    kartei.naechster();
    kartei.voriger();
    kartei.gehe_zu(1);
    EXPECT_EQ(kartei.akt_karte, 0);
    EXPECT_EQ(kartei.karte.nachname, "Entwurf");
}

TEST(CardStore, LeerenEmptiesOnlyTheWorkingCopy)
{
    lehrertyp kartei;
    karteikarte voll;
    std::memset(&voll, 'x', sizeof voll); // every byte used, lengths included
    fuege_ein(kartei, {voll});
    // leeren works only on karte; the stored card 1 is compared against voll at the end.
    kartei.leeren();

    EXPECT_EQ(kartei.karte.ist_lehrer, 0);
    for (const auto& tag : kartei.karte.gesperrt)
        for (std::uint8_t stunde : tag)
            EXPECT_EQ(stunde, 0);
    EXPECT_TRUE(kartei.karte.nachname.empty());
    EXPECT_TRUE(kartei.karte.statistik_relevant.empty());
    EXPECT_TRUE(kartei.karte.anrede.empty());
    // Only the length bytes change: the characters behind them stay.
    EXPECT_EQ(kartei.karte.nachname.chars[0], 'x');

    // Every text field's length byte, and nothing else among the texts.
    karteikarte erwartet = voll;
    // The expected copy is voll with the blocked periods and the teacher mark zeroed and a zero at
    // each listed length offset, so gleich fails if leeren changes any other byte.
    std::memset(erwartet.gesperrt, 0, sizeof erwartet.gesperrt);
    erwartet.ist_lehrer = 0;
    for (std::size_t offset : {0, 21, 52, 113, 174, 235, 246, 307, 328, 339, 400, 461, 522, 583, 834, 936, 947,
                               958, 969, 980, 1041, 1106, 1113, 1144, 1175, 1206, 1237, 1268, 1289})
        reinterpret_cast<unsigned char*>(&erwartet)[offset] = 0;
    EXPECT_TRUE(gleich(kartei.karte, erwartet));
    EXPECT_TRUE(gleich(kartei.gespeicherte_karte(1), voll));
}

TEST(CardStore, AlleLoeschenLeavesTheLastCardInKarte)
{
    lehrertyp kartei;
    fuege_ein(kartei, {karte_mit("B"), karte_mit("C"), karte_mit("A")});
    // The cards sort as A, B, C, and karte is left holding C, the last stored card.
    kartei.alle_loeschen();
    EXPECT_EQ(kartei.anzahl(), 0);
    EXPECT_EQ(kartei.akt_karte, 0);
    EXPECT_EQ(kartei.karte.nachname, "C");

    kartei.karte = karte_mit("bleibt");
    // On an empty store alle_loeschen does not overwrite karte.
    kartei.alle_loeschen();
    EXPECT_EQ(kartei.karte.nachname, "bleibt");
}

// A store holding the full 200 cards "K000" to "K199", card 100 current.
std::unique_ptr<lehrertyp> volle_kartei()
{
    auto kartei = std::make_unique<lehrertyp>();
    // The names are inserted in increasing order, so card i holds the name for i - 1: card 1 is
    // K000 and card 100 is K099. Any refusal before max_karten throws.
    for (int i = 0; i < max_karten; ++i) {
        char name[16];
        // %03d pads to three digits, so byte order matches numeric order for every i below 1000.
        std::snprintf(name, sizeof name, "K%03d", i);
        kartei->karte = karte_mit(name);
        if (!kartei->einfuegen())
            throw std::runtime_error("store full too early");
    }
    kartei->gehe_zu(100);
    return kartei;
}

TEST(CardStore, FullStoreRefusesANewCardWithoutTouchingStoredCards)
{
    auto kartei = volle_kartei();
    const karteikarte aktuelle = kartei->gespeicherte_karte(100);

    kartei->karte = karte_mit("A", "abgewiesen");
    // The refused insert reloads karte from the current stored card, so the draft is lost and
    // karte equals card 100 byte for byte.
    EXPECT_FALSE(kartei->einfuegen());
    EXPECT_EQ(kartei->anzahl(), max_karten);
    EXPECT_EQ(kartei->akt_karte, 100);
    EXPECT_TRUE(gleich(kartei->karte, aktuelle));

    // The window's next store step stores the current card unchanged.
    EXPECT_TRUE(kartei->aendern());
    EXPECT_EQ(kartei->anzahl(), max_karten);
    EXPECT_EQ(kartei->gespeicherte_karte(1).nachname, "K000");
    EXPECT_TRUE(gleich(kartei->gespeicherte_karte(100), aktuelle));
    // No stored card may carry the refused first name.
    for (int i = 1; i <= kartei->anzahl(); ++i)
        EXPECT_NE(kartei->gespeicherte_karte(i).vorname, "abgewiesen");
}

TEST(CardStore, FullStoreNewCardButtonKeepsTheShownCard)
{
    auto kartei = volle_kartei();
    const karteikarte aktuelle = kartei->gespeicherte_karte(100);
    // The window's new-card step: store, empty the copy, insert.
    ASSERT_TRUE(kartei->aendern());
    kartei->leeren();
    // leeren empties karte, the insert is refused, and karte is refilled from card 100.
    EXPECT_FALSE(kartei->einfuegen());
    EXPECT_TRUE(gleich(kartei->karte, aktuelle));
}

TEST(CardStore, FullStoreStillTakesAnEditedCard)
{
    auto kartei = volle_kartei();
    // Changing card 100's surname needs no free slot: aendern replaces the card, and Z sorts it
    // last, at number max_karten.
    kartei->karte.nachname.assign("Z");
    EXPECT_TRUE(kartei->aendern());
    EXPECT_EQ(kartei->anzahl(), max_karten);
    EXPECT_EQ(kartei->akt_karte, max_karten);
    EXPECT_EQ(kartei->gespeicherte_karte(max_karten).nachname, "Z");
}

} // namespace
} // namespace cardindex

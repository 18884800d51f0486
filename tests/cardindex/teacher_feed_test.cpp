/*
 * Checks that alle_lehrer copies each stored card's kuerzel2, unterrichtsstunden and gesperrt into
 * the 1-based teacher table in stored order. It also checks that code and hours are cut to four
 * characters, that later entries are emptied, that nothing is written past the table and that card
 * 1 is left current. The code lookups lehrername and statistikkuerzel are tested too.
 */
#include "card_test_support.h"

#include "cardindex/teacher_feed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace cardindex {
namespace {

using test::fuege_ein;
using test::gleich;
using test::karte_mit;

// Builds a card from karte_mit with the given code and hours; sperre fills every byte of gesperrt,
// so 1 blocks every period and 0 none.
karteikarte lehrer(std::string_view nachname, std::string_view kuerzel, std::string_view stunden = {},
                   std::uint8_t sperre = 0)
{
    karteikarte karte = karte_mit(nachname);
    karte.kuerzel2.assign(kuerzel);
    karte.unterrichtsstunden.assign(stunden);
    std::memset(karte.gesperrt, sperre, sizeof karte.gesperrt);
    return karte;
}

// The table with guard bytes behind it, to see that nothing beyond it is written.
struct BewachteTabelle {
    model::lehrertabelle_t tabelle;
    std::uint8_t wache[64];
};

// Prefills entries 1 to lehrer_anzahl with values no fed card carries, so an unwritten entry shows
// up: code "alt" plus the last digit of i, hours "99" and every block byte 3. The guard bytes get
// 0xAB.
std::unique_ptr<BewachteTabelle> tabelle_mit_alten_eintraegen()
{
    auto t = std::make_unique<BewachteTabelle>();
    for (int i = 1; i <= model::lehrer_anzahl; ++i) {
        t->tabelle[i].kuerzel.assign("alt" + std::to_string(i % 10));
        t->tabelle[i].soll.assign("99");
        std::memset(t->tabelle[i].gesperrt, 3, sizeof t->tabelle[i].gesperrt);
    }
    std::memset(t->wache, 0xAB, sizeof t->wache);
    return t;
}

// Card i is "L01".."L45" with code "C01".. and hours i.
std::unique_ptr<lehrertyp> kartei_mit(int karten)
{
    // Card i gets surname "L" plus two digits, code "C" plus the same digits, those digits as
    // hours and block byte i % 2; card 7 is "L07", "C07", "07" with every period 1.
    auto kartei = std::make_unique<lehrertyp>();
    for (int i = 1; i <= karten; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d", i);
        fuege_ein(*kartei, {lehrer(std::string("L") + name, std::string("C") + name, name,
                                   static_cast<std::uint8_t>(i % 2))});
    }
    return kartei;
}

TEST(TeacherFeed, TheFirstFortyCardsFillTheTable)
{
    auto kartei = kartei_mit(45);
    auto t = tabelle_mit_alten_eintraegen();
    alle_lehrer(*kartei, t->tabelle);
    for (int i = 1; i <= model::lehrer_anzahl; ++i) {
        SCOPED_TRACE(i);
        // Entry i is compared with the i-th stored card, not the current card, so the table
        // follows the store's order.
        const auto& karte = kartei->gespeicherte_karte(i);
        EXPECT_EQ(t->tabelle[i].kuerzel, karte.kuerzel2.text());
        EXPECT_EQ(t->tabelle[i].soll, karte.unterrichtsstunden.text());
        EXPECT_EQ(std::memcmp(t->tabelle[i].gesperrt, karte.gesperrt, 54), 0);
    }
    for (std::uint8_t byte : t->wache)
        EXPECT_EQ(byte, 0xAB);
}

TEST(TeacherFeed, EntriesBeyondTheLastCardAreEmptied)
{
    for (const int karten : {3, 0}) {
        SCOPED_TRACE(karten);
        auto kartei = kartei_mit(karten);
        auto t = tabelle_mit_alten_eintraegen();
        alle_lehrer(*kartei, t->tabelle);
        if (karten > 0) {
            EXPECT_EQ(t->tabelle[karten].kuerzel, "C03");
        }
        // Entries past the last card must equal a value-initialized entry byte for byte; with 0
        // cards that is the whole table.
        const model::lehrereintrag leer{};
        for (int i = karten + 1; i <= model::lehrer_anzahl; ++i)
            EXPECT_EQ(std::memcmp(&t->tabelle[i], &leer, sizeof leer), 0) << i;
        for (std::uint8_t byte : t->wache)
            EXPECT_EQ(byte, 0xAB);
    }
}

TEST(TeacherFeed, CodeAndHoursAreCutToFour)
{
    lehrertyp kartei;
    fuege_ein(kartei, {lehrer("A", "ABC", "26,5", 1), lehrer("B", "ABCDEF", "123456"), lehrer("C", "")});
    // Card 1 is changed through the current card and stored with aendern, so a block value of 2
    // must reach the table unchanged.
    kartei.erster();
    kartei.karte.gesperrt[2][4] = 2;
    kartei.aendern();
    model::lehrertabelle_t tabelle{};
    alle_lehrer(kartei, tabelle);
    EXPECT_EQ(tabelle[1].kuerzel, "ABC");
    EXPECT_EQ(tabelle[1].soll, "26,5");
    EXPECT_EQ(tabelle[1].gesperrt[0][0], 1);
    EXPECT_EQ(tabelle[1].gesperrt[2][4], 2); // bytes copied as they are
    EXPECT_EQ(tabelle[2].kuerzel, "ABCD");
    EXPECT_EQ(tabelle[2].soll, "1234");
    EXPECT_TRUE(tabelle[3].kuerzel.empty()); // a card without a code still takes an entry
}

TEST(TeacherFeed, LeavesCardOneCurrentAndDropsUnstoredChanges)
{
    auto kartei = kartei_mit(3);
    // Card 3 is current with an unstored surname; after the feed card 1 is current and equals its
    // stored form, so the edit is gone.
    kartei->gehe_zu(3);
    kartei->karte.nachname.assign("nicht gespeichert");
    model::lehrertabelle_t tabelle{};
    alle_lehrer(*kartei, tabelle);
    EXPECT_EQ(kartei->akt_karte, 1);
    EXPECT_TRUE(gleich(kartei->karte, kartei->gespeicherte_karte(1)));

    // With an empty store the current card keeps its draft and akt_karte stays 0.
    lehrertyp leer;
    leer.karte = karte_mit("Entwurf");
    alle_lehrer(leer, tabelle);
    EXPECT_EQ(leer.akt_karte, 0);
    EXPECT_EQ(leer.karte.nachname, "Entwurf");
}

TEST(CardLookup, Lehrername)
{
    lehrertyp kartei;
    fuege_ein(kartei, {lehrer("M\xFC" "ller, Hans", "MU"), lehrer("Komma,", "KO"), lehrer(",Anfang", "AN"),
                       lehrer("", "LE"), lehrer("Kurz,a,b", "KU"), lehrer("Ohne", "ab"), lehrer("Zweiter", "DO"),
                       lehrer("Erster", "DO"), lehrer("Ohne Code", "")});
    struct Fall {
        const char* code;
        const char* name;
    };
    // The name is cut at a comma, so "Kurz,a,b" gives "Kurz", yet "Komma," stays whole. An empty
    // or comma-led name and an unknown code give the code in brackets. Codes match case and
    // trailing spaces exactly. Of the two "DO" cards "Erster" is returned, and an empty code gives
    // an empty name although one card has an empty code.
    for (const Fall fall : {Fall{"MU", "M\xFC" "ller"}, Fall{"KO", "Komma,"}, Fall{"AN", "[AN]"}, Fall{"LE", "[LE]"},
                            Fall{"KU", "Kurz"}, Fall{"XY", "[XY]"}, Fall{"AB", "[AB]"}, Fall{"ab", "Ohne"},
                            Fall{"DO", "Erster"}, Fall{"", ""}, Fall{"MU ", "[MU ]"}}) {
        SCOPED_TRACE(fall.code);
        // Each lookup starts on card 5 and must leave card 1 current and unchanged.
        kartei.gehe_zu(5);
        EXPECT_EQ(lehrername(kartei, fall.code), fall.name);
        EXPECT_EQ(kartei.akt_karte, 1);
        EXPECT_TRUE(gleich(kartei.karte, kartei.gespeicherte_karte(1)));
    }
}

TEST(CardLookup, Statistikkuerzel)
{
    lehrertyp kartei;
    karteikarte mit = lehrer("Berg", "BE");
    mit.kuerzel4.assign("BERG");
    karteikarte ohne_code = lehrer("Adam", "");
    ohne_code.kuerzel4.assign("ADAM");
    fuege_ein(kartei, {mit, lehrer("Cramer", "CR"), ohne_code});

    struct Fall {
        const char* code;
        const char* kuerzel;
    };
    // Returns the kuerzel4 of the card whose code matches; a card without kuerzel4, an unknown
    // code and an empty code all give an empty result, even though "Adam" has an empty code and
    // kuerzel4 "ADAM".
    for (const Fall fall : {Fall{"BE", "BERG"}, Fall{"CR", ""}, Fall{"XY", ""}, Fall{"", ""}}) {
        SCOPED_TRACE(fall.code);
        kartei.gehe_zu(3);
        EXPECT_EQ(statistikkuerzel(kartei, fall.code), fall.kuerzel);
        EXPECT_EQ(kartei.akt_karte, 1);
    }
}

} // namespace
} // namespace cardindex

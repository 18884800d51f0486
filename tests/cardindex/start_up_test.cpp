/*
 * Checks which file lade_kartei_beim_start reads into a store: adresslehrdat.int wins over
 * lehrdat.int, which wins over lehrer.int, and whatever the store held before is replaced. lege_an
 * writes one-record files whose surname names the file that was loaded. Without any file the store
 * ends empty with result 0, and cards beyond max_karten come back as a count.
 */
#include "card_test_support.h"

#include "cardindex/start_up.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cardindex {
namespace {

using test::Bytes;
using test::fuege_ein;
using test::karte_mit;
using test::kartensatz;
using test::nachnamen;
using test::schreibe_datei;
using test::setze_text;
using velmora::test::TestFolder;
using ::testing::ElementsAre;

// Each file holds one record whose surname names the file it came from.
void lege_an(const TestFolder& ordner, std::string_view name)
{
    // adresslehrdat.int holds full card records; the other two files use records of their own
    // sizes, zero-filled, with only the surname text set at offset 0.
    if (name == "adresslehrdat.int") {
        schreibe_datei(ordner.file(name), kartensatz(karte_mit("aus Kartei")));
        return;
    }
    Bytes satz(name == "lehrdat.int" ? 406 : 493, 0);
    setze_text(satz, 0, name == "lehrdat.int" ? "aus lehrdat" : "aus lehrer");
    schreibe_datei(ordner.file(name), satz);
}

TEST(StartUp, TakesTheFirstFileThatExists)
{
    struct Fall {
        std::vector<std::string_view> dateien;
        const char* karte;
    };
    for (const Fall& fall : {Fall{{"adresslehrdat.int", "lehrdat.int", "lehrer.int"}, "aus Kartei"},
                             Fall{{"lehrdat.int", "lehrer.int"}, "aus lehrdat"},
                             Fall{{"lehrer.int"}, "aus lehrer"}}) {
        SCOPED_TRACE(fall.karte);
        TestFolder ordner;
        for (std::string_view name : fall.dateien)
            lege_an(ordner, name);
        lehrertyp kartei;
        // The card stored before loading must be gone afterwards, so the surname found can only
        // come from the file.
        fuege_ein(kartei, {karte_mit("von vorher")});

        EXPECT_EQ(lade_kartei_beim_start(kartei, ordner.path() + "/"), 0);
        EXPECT_THAT(nachnamen(kartei), ElementsAre(fall.karte));
    }
}

TEST(StartUp, WithoutAnyFileTheStoreStartsEmptyWithoutAnError)
{
    TestFolder ordner;
    lehrertyp kartei;
    fuege_ein(kartei, {karte_mit("von vorher")});
    EXPECT_EQ(lade_kartei_beim_start(kartei, ordner.path() + "/"), 0);
    EXPECT_EQ(kartei.anzahl(), 0);
    EXPECT_EQ(kartei.akt_karte, 0);
}

TEST(StartUp, ReportsCardsAFullStoreDidNotTake)
{
    TestFolder ordner;
    Bytes inhalt;
    // Three records more than the store can take; the return value counts the cards that were left
    // out.
    for (int i = 0; i < max_karten + 3; ++i) {
        const Bytes satz = kartensatz(karte_mit("K"));
        inhalt.insert(inhalt.end(), satz.begin(), satz.end());
    }
    schreibe_datei(ordner.file("adresslehrdat.int"), inhalt);
    lehrertyp kartei;
    EXPECT_EQ(lade_kartei_beim_start(kartei, ordner.path() + "/"), 3);
    EXPECT_EQ(kartei.anzahl(), max_karten);
}

} // namespace
} // namespace cardindex

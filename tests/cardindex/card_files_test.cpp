/*
 * Tests the file side of lehrertyp. laden adds whole 1300-byte card records from a file to the
 * sorted store, and speichern writes every stored card. import_lehrdat and import_lehrer take the
 * 406-byte and 493-byte old record layouts. Records are built byte by byte with satz_mit_resten,
 * lehrdat_satz and lehrer_satz, joined with verkette and written with schreibe_datei, so each test
 * controls the exact bytes. Full-store cases run at max_karten, where laden and the imports return
 * the number of records left out. Failures surface as rtl::InOutError codes.
 */
#include "card_test_support.h"

#include "cardindex/card_store.h"
#include "rtl/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/resource.h>

namespace cardindex {
namespace {

using test::Bytes;
using test::fuege_ein;
using test::gleich;
using test::karte_mit;
using test::lies_datei;
using test::nachnamen;
using test::schreibe_datei;
using test::setze_text;
using velmora::test::TestFolder;
using test::vornamen;
using ::testing::ElementsAre;

// A card record whose bytes behind every length are filled, as older saves leave them.
Bytes satz_mit_resten(std::string_view nachname, std::string_view vorname = {})
{
    Bytes satz(sizeof(karteikarte));
    for (std::size_t i = 0; i < satz.size(); ++i)
        satz[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Only the listed offsets are zeroed; setze_text then writes the surname at 113 and the first
    // name at 52.
    for (std::size_t offset : {0, 21, 52, 113, 174, 235, 246, 307, 328, 339, 400, 461, 522, 583, 834, 936, 947,
                               958, 969, 980, 1041, 1106, 1113, 1144, 1175, 1206, 1237, 1268, 1289})
        satz[offset] = 0;
    setze_text(satz, 113, nachname);
    setze_text(satz, 52, vorname);
    return satz;
}

Bytes verkette(const std::vector<Bytes>& saetze)
{
    Bytes inhalt;
    for (const Bytes& satz : saetze)
        inhalt.insert(inhalt.end(), satz.begin(), satz.end());
    return inhalt;
}

TEST(CardFile, LoadsOnlyWholeRecords)
{
    struct Fall {
        std::size_t groesse;
        int karten;
    };
    // Each record is 1300 bytes. Cut to 1299 bytes, the file yields no card; 2700 bytes are two
    // whole records plus 100 that are ignored. laden returns 0 in every case because nothing is
    // refused.
    for (const Fall fall : {Fall{0, 0}, Fall{1299, 0}, Fall{1300, 1}, Fall{2700, 2}}) {
        SCOPED_TRACE(fall.groesse);
        TestFolder ordner;
        Bytes inhalt = verkette({satz_mit_resten("Erster"), satz_mit_resten("Zweiter"), satz_mit_resten("Dritter")});
        inhalt.resize(fall.groesse);
        schreibe_datei(ordner.file("adresslehrdat.int"), inhalt);

        lehrertyp kartei;
        EXPECT_EQ(kartei.laden(ordner.file("adresslehrdat.int")), 0);
        EXPECT_EQ(kartei.anzahl(), fall.karten);
    }
}

TEST(CardFile, LoadAddsToTheStoreAndReversesEqualSurnames)
{
    TestFolder ordner;
    schreibe_datei(ordner.file("adresslehrdat.int"),
                   verkette({satz_mit_resten("Meier", "1"), satz_mit_resten("Meier", "2"), satz_mit_resten("Adam")}));
    lehrertyp kartei;
    // The store already holds "M" before the load, so the load adds to it instead of replacing it.
    fuege_ein(kartei, {karte_mit("M")});

    EXPECT_EQ(kartei.laden(ordner.file("adresslehrdat.int")), 0);
    EXPECT_THAT(nachnamen(kartei), ElementsAre("Adam", "M", "Meier", "Meier"));
    // The file holds Meier "1" before Meier "2", but the store holds "2" before "1": equal
    // surnames end up reversed.
    EXPECT_THAT(vornamen(kartei), ElementsAre("", "", "2", "1"));
    // The last record read is current.
    EXPECT_EQ(kartei.akt_karte, 1);
    EXPECT_EQ(kartei.karte.nachname, "Adam");

    kartei.speichern(ordner.file("neu.int"));
    lehrertyp wieder;
    wieder.laden(ordner.file("neu.int"));
    // Saving writes "2" then "1", and loading that file reverses them once more.
    EXPECT_THAT(vornamen(wieder), ElementsAre("", "", "1", "2")); // reversed again
}

TEST(CardFile, MissingFileRaisesFileNotFound)
{
    TestFolder ordner;
    lehrertyp kartei;
    try {
        kartei.laden(ordner.file("adresslehrdat.int"));
        FAIL() << "no error";
    } catch (const rtl::InOutError& fehler) {
        // Code 2 with the text "Datei nicht gefunden".
        EXPECT_EQ(fehler.code(), 2);
        EXPECT_STREQ(fehler.what(), "Datei nicht gefunden");
    }
}

TEST(CardFile, SaveWritesEveryCardAndKeepsTheCurrentOne)
{
    TestFolder ordner;
    // Sorted, distinct surnames: a load and save gives the same bytes back,
    // the bytes behind the lengths included.
    const Bytes original = verkette({satz_mit_resten("Adam"), satz_mit_resten("Berg"), satz_mit_resten("Cramer")});
    schreibe_datei(ordner.file("alt.int"), original);
    lehrertyp kartei;
    kartei.laden(ordner.file("alt.int"));
    kartei.gehe_zu(2);
    // The working copy of card 2 is changed but not stored.
    kartei.karte.nachname.assign("nicht gespeichert");

    kartei.speichern(ordner.file("adresslehrdat.int"));
    // Only stored cards are written, so the bytes equal the original file; the unstored change is
    // not in it.
    EXPECT_EQ(lies_datei(ordner.file("adresslehrdat.int")), original);
    EXPECT_EQ(kartei.akt_karte, 2);
    // The working copy is now the stored card 2 again, so the unstored change is gone.
    EXPECT_TRUE(gleich(kartei.karte, kartei.gespeicherte_karte(2)));
}

TEST(CardFile, SaveOfAnEmptyStoreEmptiesTheFile)
{
    TestFolder ordner;
    schreibe_datei(ordner.file("adresslehrdat.int"), satz_mit_resten("Alt"));
    lehrertyp kartei;
    kartei.karte = karte_mit("Entwurf");
    // Saving an empty store empties the file on disk and leaves the working copy's draft and
    // akt_karte 0 alone.
    kartei.speichern(ordner.file("adresslehrdat.int"));
    EXPECT_TRUE(lies_datei(ordner.file("adresslehrdat.int")).empty());
    EXPECT_EQ(kartei.akt_karte, 0);
    EXPECT_EQ(kartei.karte.nachname, "Entwurf");
}

// Runs speichern with the file size limited, so the write stops part-way.
int speichere_mit_grenze(lehrertyp& kartei, const std::string& name, rlim_t grenze)
{
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    rlimit eng = alt;
    // Only the soft limit is lowered; the old limit is restored afterwards.
    eng.rlim_cur = grenze;
    // SIGXFSZ is ignored so an oversized write fails with an error instead of ending the process.
    const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &eng);
    // The result is 0 when speichern throws nothing, otherwise the InOutError code.
    int code = 0;
    try {
        kartei.speichern(name);
    } catch (const rtl::InOutError& fehler) {
        code = fehler.code();
    }
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alter_handler);
    return code;
}

TEST(CardFile, FailedSaveLeavesThePreviousFile)
{
    TestFolder ordner;
    const std::string name = ordner.file("adresslehrdat.int");
    const Bytes vorher = satz_mit_resten("Vorher");
    schreibe_datei(name, vorher);
    lehrertyp kartei;
    fuege_ein(kartei, {karte_mit("A"), karte_mit("B"), karte_mit("C")});
    kartei.gehe_zu(2);

    // Three cards of 1300 bytes are 3900 bytes, beyond the 2000-byte limit, so the write fails.
    EXPECT_NE(speichere_mit_grenze(kartei, name, 2000), 0);
    EXPECT_EQ(lies_datei(name), vorher);
    // The folder still holds only the one file, so no partial file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 1); // no leftover
    EXPECT_EQ(kartei.akt_karte, 2);
    EXPECT_EQ(kartei.anzahl(), 3);
}

TEST(CardFile, SaveIntoAMissingFolderFails)
{
    TestFolder ordner;
    lehrertyp kartei;
    fuege_ein(kartei, {karte_mit("A")});
    try {
        kartei.speichern(ordner.file("fehlt/adresslehrdat.int"));
        FAIL() << "no error";
    } catch (const rtl::InOutError& fehler) {
        // Code 3 for a path whose folder does not exist; the store keeps its card.
        EXPECT_EQ(fehler.code(), 3);
    }
    EXPECT_EQ(kartei.anzahl(), 1);
}

// A file of 201 cards: "K000" to "K199", then "A", which would sort first.
TEST(CardFile, FullStoreLeavesTheRestOfTheFile)
{
    TestFolder ordner;
    std::vector<Bytes> saetze;
    for (int i = 0; i < max_karten; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "K%03d", i);
        saetze.push_back(satz_mit_resten(name));
    }
    saetze.push_back(satz_mit_resten("A", "abgewiesen"));
    schreibe_datei(ordner.file("adresslehrdat.int"), verkette(saetze));

    auto kartei = std::make_unique<lehrertyp>();
    // One record is refused. Although "A" would sort first, it is left out: cards past capacity
    // are refused in file order.
    EXPECT_EQ(kartei->laden(ordner.file("adresslehrdat.int")), 1);
    EXPECT_EQ(kartei->anzahl(), max_karten);
    EXPECT_EQ(kartei->gespeicherte_karte(1).nachname, "K000");
    // The last card taken stays current, and the window's next aendern stores it unchanged.
    EXPECT_EQ(kartei->akt_karte, max_karten);
    EXPECT_TRUE(gleich(kartei->karte, kartei->gespeicherte_karte(max_karten)));
    // aendern succeeds on the full store because it rewrites the current card in its place.
    EXPECT_TRUE(kartei->aendern());
    EXPECT_EQ(kartei->gespeicherte_karte(max_karten).nachname, "K199");
    EXPECT_EQ(kartei->gespeicherte_karte(1).nachname, "K000");
}

// A save never drops what the store could not take: the refused records and a
// trailing part go back behind the cards as they came, and warn again.
TEST(CardFile, SaveKeepsTheRecordsAndBytesThatWereNotLoaded)
{
    struct Fall {
        int saetze;
        std::size_t rest; // bytes of a trailing partial record
        int abgewiesen;
    };
    // The cases: max_karten + 3 records plus 17 stray bytes, of which 3 records are refused; 2
    // records plus a 1299-byte partial record, refusing none; max_karten + 1 records, refusing 1.
    for (const Fall fall : {Fall{max_karten + 3, 17, 3}, Fall{2, 1299, 0}, Fall{max_karten + 1, 0, 1}}) {
        SCOPED_TRACE(fall.saetze);
        TestFolder ordner;
        const std::string name = ordner.file("adresslehrdat.int");
        std::vector<Bytes> saetze;
        for (int i = fall.saetze - 1; i >= 0; --i) { // the file is not in card order
            char nachname[16];
            std::snprintf(nachname, sizeof nachname, "K%03d", i);
            saetze.push_back(satz_mit_resten(nachname));
        }
        // The refused records are the last abgewiesen ones of the file. Together with the trailing
        // bytes they form what the store keeps aside.
        const Bytes geladen = verkette({saetze.begin(), saetze.end() - fall.abgewiesen});
        Bytes nicht_geladen = verkette({saetze.end() - fall.abgewiesen, saetze.end()});
        for (std::size_t i = 0; i < fall.rest; ++i)
            nicht_geladen.push_back(static_cast<std::uint8_t>(0xA0 + i % 50));
        Bytes inhalt = geladen;
        inhalt.insert(inhalt.end(), nicht_geladen.begin(), nicht_geladen.end());
        schreibe_datei(name, inhalt);

        auto kartei = std::make_unique<lehrertyp>();
        EXPECT_EQ(kartei->laden(name), fall.abgewiesen);
        kartei->speichern(name);
        const Bytes gespeichert = lies_datei(name);
        // The saved file has the same size as the loaded one; for the first case that is 203 *
        // 1300 + 17 bytes.
        ASSERT_EQ(gespeichert.size(), inhalt.size());
        // The bytes that were not loaded come back unchanged at the very end, behind the sorted
        // cards.
        EXPECT_TRUE(std::equal(nicht_geladen.begin(), nicht_geladen.end(), gespeichert.end() - nicht_geladen.size()));

        // alle_loeschen also drops the bytes kept aside, so the final save below writes nothing.
        kartei->alle_loeschen();
        EXPECT_EQ(kartei->laden(name), fall.abgewiesen); // the next load warns again
        kartei->alle_loeschen();
        kartei->speichern(name); // an emptied store has nothing aside
        EXPECT_TRUE(lies_datei(name).empty());
    }
}

// A "lehrdat.int" record built from its byte layout.
Bytes lehrdat_satz(std::string_view nachname, std::string_view kuerzel2)
{
    // Bytes between the fields stay 0xEE, so a read past a field's length would show.
    Bytes satz(406, 0xEE);
    setze_text(satz, 0, nachname);
    setze_text(satz, 61, "Fachleitung");
    setze_text(satz, 122, "Mathematik, Physik");
    setze_text(satz, 183, std::string(150, 'b'));
    setze_text(satz, 334, "26");
    setze_text(satz, 338, "24");
    setze_text(satz, 342, "MUELLE");
    setze_text(satz, 349, kuerzel2);
    // The 54 block bytes at 352 cycle 0, 1, 2.
    for (std::size_t i = 0; i < 54; ++i)
        satz[352 + i] = static_cast<std::uint8_t>(i % 3); // a 2 is carried as it is
    return satz;
}

// A working copy full of content, so that a missing leeren would show.
karteikarte gefuellte_karte()
{
    // Every field the import leaves out must come back empty, so the working copy starts full and
    // every block byte is 1.
    karteikarte karte = karte_mit("vorher", "Vera");
    karte.anrede.assign("Frau");
    karte.kuerzel2.assign("VV");
    karte.statistik_relevant.assign("ja");
    std::memset(karte.gesperrt, 1, sizeof karte.gesperrt);
    return karte;
}

TEST(OldTeacherFile, EveryFieldLandsInItsCardField)
{
    TestFolder ordner;
    Bytes zweiter = lehrdat_satz("Adler", "AD");
    // Length byte 9 on a field of 2 characters: only "AB" is read.
    zweiter[349] = 9; // damaged length: only the field's 2 characters count
    zweiter[350] = 'A';
    zweiter[351] = 'B';
    Bytes inhalt = verkette({lehrdat_satz("M\xFCller", "MU"), zweiter});
    // 405 more bytes are one short of a record, so only two cards are imported.
    inhalt.resize(inhalt.size() + 405, 0x41); // a trailing part is never read
    schreibe_datei(ordner.file("lehrdat.int"), inhalt);

    lehrertyp kartei;
    kartei.karte = gefuellte_karte();
    EXPECT_EQ(kartei.import_lehrdat(ordner.file("lehrdat.int")), 0);
    ASSERT_THAT(nachnamen(kartei), ElementsAre("Adler", "M\xFCller"));

    const karteikarte& karte = kartei.gespeicherte_karte(2);
    EXPECT_EQ(karte.funktion, "Fachleitung");
    EXPECT_EQ(karte.faecher, "Mathematik, Physik");
    EXPECT_EQ(karte.bemerkungen, std::string(150, 'b'));
    EXPECT_EQ(karte.pflichtstunden, "26");
    EXPECT_EQ(karte.unterrichtsstunden, "24");
    EXPECT_EQ(karte.kuerzel4, "MUELLE");
    EXPECT_EQ(karte.kuerzel2, "MU");
    // Every card from lehrdat.int is marked as a teacher with 1.
    EXPECT_EQ(karte.ist_lehrer, 1);
    // The block bytes of Müller's record, card 2 after sorting, are copied unchanged, including
    // the value 2.
    EXPECT_EQ(std::memcmp(karte.gesperrt, &inhalt[352], 54), 0);
    for (const auto* leer : {&karte.vorname, &karte.strasse, &karte.ort, &karte.telefon})
        EXPECT_TRUE(leer->empty());
    EXPECT_TRUE(karte.anrede.empty());
    EXPECT_TRUE(karte.statistik_relevant.empty());

    EXPECT_EQ(kartei.gespeicherte_karte(1).kuerzel2, "AB");
}

// A "lehrer.int" record built from its byte layout.
Bytes lehrer_satz(std::string_view nachname, std::uint8_t ist_lehrer)
{
    // Bytes between the fields stay 0xEE, as in lehrdat_satz.
    Bytes satz(493, 0xEE);
    setze_text(satz, 0, nachname);
    setze_text(satz, 61, "Hauptstra\xDF" "e 1");
    setze_text(satz, 122, "Velmora");
    setze_text(satz, 183, "0123 45678");
    setze_text(satz, 244, "01.02.1960");
    setze_text(satz, 257, std::string(22, 'f'));
    setze_text(satz, 280, "Bemerkung");
    // The teacher mark is a single byte at 431, here passed through as given.
    satz[431] = ist_lehrer;
    setze_text(satz, 432, "10a");
    setze_text(satz, 441, "28");
    setze_text(satz, 445, "SCHU");
    setze_text(satz, 452, std::string(40, 'g'));
    return satz;
}

TEST(OldAddressFile, EveryFieldLandsInItsCardField)
{
    TestFolder ordner;
    Bytes zweiter = lehrer_satz("Berg", 0);
    zweiter[257] = 200; // damaged length: the field's 22 characters, not the remarks behind it
    schreibe_datei(ordner.file("lehrer.int"), verkette({lehrer_satz("Schulz", 7), zweiter}));

    lehrertyp kartei;
    kartei.karte = gefuellte_karte();
    EXPECT_EQ(kartei.import_lehrer(ordner.file("lehrer.int")), 0);
    ASSERT_THAT(nachnamen(kartei), ElementsAre("Berg", "Schulz"));

    const karteikarte& karte = kartei.gespeicherte_karte(2);
    EXPECT_EQ(karte.strasse, "Hauptstra\xDF" "e 1");
    EXPECT_EQ(karte.ort, "Velmora");
    EXPECT_EQ(karte.telefon, "0123 45678");
    EXPECT_EQ(karte.geburtsdatum, "01.02.1960");
    EXPECT_EQ(karte.funktion, std::string(22, 'f'));
    EXPECT_EQ(karte.bemerkungen, "Bemerkung");
    EXPECT_EQ(karte.ist_lehrer, 7); // handed over unchanged
    EXPECT_EQ(karte.klassenlehrer_1, "10a");
    EXPECT_EQ(karte.pflichtstunden, "28");
    EXPECT_EQ(karte.kuerzel4, "SCHU");
    EXPECT_EQ(karte.faecher, std::string(40, 'g'));
    // lehrer.int has no two-letter code and no blocks, so both come out empty and zero.
    EXPECT_TRUE(karte.kuerzel2.empty());
    for (const auto& tag : karte.gesperrt)
        for (std::uint8_t stunde : tag)
            EXPECT_EQ(stunde, 0);
    EXPECT_TRUE(karte.vorname.empty());
    EXPECT_TRUE(karte.anrede.empty());
    EXPECT_TRUE(karte.statistik_relevant.empty());

    EXPECT_EQ(kartei.gespeicherte_karte(1).ist_lehrer, 0);
    EXPECT_EQ(kartei.gespeicherte_karte(1).funktion, std::string(22, 'f'));
}

TEST(OldTeacherFile, FullStoreCountsTheRecordsLeft)
{
    TestFolder ordner;
    schreibe_datei(ordner.file("lehrdat.int"),
                   verkette({lehrdat_satz("A", "AA"), lehrdat_satz("B", "BB"), lehrdat_satz("C", "CC")}));
    auto kartei = std::make_unique<lehrertyp>();
    // The loop fills all places but one with "X" cards.
    for (int i = 1; i < max_karten; ++i)
        fuege_ein(*kartei, {karte_mit("X")});

    // Only "A" fits; "B" and "C" are counted as left out.
    EXPECT_EQ(kartei->import_lehrdat(ordner.file("lehrdat.int")), 2);
    EXPECT_EQ(kartei->anzahl(), max_karten);
    EXPECT_EQ(kartei->gespeicherte_karte(1).nachname, "A");
    EXPECT_EQ(kartei->gespeicherte_karte(2).nachname, "X");
}

} // namespace
} // namespace cardindex

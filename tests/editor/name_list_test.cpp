/*
 * Tests name lists made of "abbreviation=long name" lines. zerlege_zeile splits a line, als_zeile
 * joins it back, bezeichnung_von looks up an abbreviation, and lies_namensliste and
 * schreibe_namensliste read and write whole files. Reading accepts any line end and refuses a file
 * above namensliste_hoechstgroesse with rtl::FileOpenError. Writing uses CRLF, and a refused write
 * raises rtl::FileCreateError and keeps the previous file. Files live in a TestFolder, whose
 * entries show that no other file is left behind.
 */
#include "editor/name_list.h"

#include "rtl/errors.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace editor;
using velmora::test::FileSizeLimit;
using velmora::test::TestFolder;

// Builds a list as if each text were a line read from a file.
namensliste liste_aus(std::initializer_list<std::string_view> zeilen)
{
    namensliste liste;
    for (const auto zeile : zeilen)
        liste.push_back(zerlege_zeile(zeile));
    return liste;
}

TEST(NamensZeile, AbbreviationEndsAtTheFirstEqualsSign)
{
    // The third field records whether an equals sign was present, so "Sp=" and "Ku" stay distinct
    // and both come back unchanged from als_zeile.
    EXPECT_EQ(zerlege_zeile("De=Deutsch"), (namens_zeile{"De", "Deutsch", true}));
    EXPECT_EQ(zerlege_zeile("Ph=Physik=Chemie"), (namens_zeile{"Ph", "Physik=Chemie", true}));
    EXPECT_EQ(zerlege_zeile("=Leer"), (namens_zeile{"", "Leer", true}));
    EXPECT_EQ(zerlege_zeile("Sp="), (namens_zeile{"Sp", "", true}));
    EXPECT_EQ(zerlege_zeile("Ku"), (namens_zeile{"Ku", "", false}));
    for (const std::string_view zeile : {"De=Deutsch", "Ph=Physik=Chemie", "Sp=", "Ku", ""})
        EXPECT_EQ(als_zeile(zerlege_zeile(zeile)), zeile);
}

TEST(NamensLookup, FindsTheFirstRowWithEqualsIgnoringCase)
{
    // The list holds entries that differ only in case and a line without "=", so the cases below
    // show which row wins.
    const namensliste liste = liste_aus({"Ku", "De=Deutsch", "de=zweites Deutsch", "Sp=", "Ph=Physik=Chemie",
                                         "Ku=Kunst", "\xD6k=\xD6kologie", "=ohne K\xFCrzel"});
    const struct {
        std::string_view kuerzel, bezeichnung;
    } faelle[] = {
        {"De", "Deutsch"}, {"de", "Deutsch"}, {"DE", "Deutsch"},
        {"Sp", "Sp"},                         // an empty long name gives the text itself
        {"Xy", "Xy"},                         // no row
        {"Ph", "Physik=Chemie"},
        {"Ku", "Kunst"},                      // the line without "=" never matches
        {"\xF6K", "\xD6kologie"},            // Windows-1252 letters ignore case too
        {"", "ohne K\xFCrzel"},
        {"D", "D"},
    };
    // A key must match the whole abbreviation: "D" finds no row although "De" starts with it, and
    // so falls back to itself.
    for (const auto& fall : faelle)
        EXPECT_EQ(bezeichnung_von(liste, fall.kuerzel), fall.bezeichnung) << fall.kuerzel;
    // An empty list yields the looked-up text itself.
    EXPECT_EQ(bezeichnung_von({}, ""), "");
    // A line without "=" is never a match, even when it is the only line.
    EXPECT_EQ(bezeichnung_von(liste_aus({"Ku"}), "Ku"), "Ku");
}

TEST(NamensDatei, ReadsEveryLineEndAndWritesCrLf)
{
    TestFolder folder;
    // CRLF, CR alone and LF alone each end a line. The empty line between two LFs is kept as an
    // empty row, and the last line needs no line end.
    const std::string pfad = folder.write("faecherkrz.int", "De=Deutsch\r\nMa=Mathe\rKu\n\nPh=A=B");
    const namensliste liste = lies_namensliste(pfad);
    EXPECT_EQ(liste, (namensliste{{"De", "Deutsch", true},
                                  {"Ma", "Mathe", true},
                                  {"Ku", "", false},
                                  {"", "", false},
                                  {"Ph", "A=B", true}}));

    schreibe_namensliste(pfad, liste);
    // Writing ends every line with CRLF, the last one included.
    EXPECT_EQ(TestFolder::read(pfad), "De=Deutsch\r\nMa=Mathe\r\nKu\r\n\r\nPh=A=B\r\n");

    // An empty list writes an empty file, which reads back as an empty list.
    schreibe_namensliste(pfad, {});
    EXPECT_EQ(TestFolder::read(pfad), "");
    EXPECT_TRUE(lies_namensliste(pfad).empty());
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"faecherkrz.int"});
}

// A list far beyond any school's is refused before it is read, so that it
// neither freezes the editor nor is written back whole.
TEST(NamensDatei, MissingUnreadableOrHugeFileRaisesTheOpenError)
{
    TestFolder folder;
    const std::string zeile = "De=Deutsch\r\n";
    // Its size is 12 + 3 + (bound - 15), which is exactly the bound; it still reads as two lines,
    // and one more byte is refused.
    const std::string laengste = zeile + "Ku=" + std::string(namensliste_hoechstgroesse - zeile.size() - 3, 'x');
    EXPECT_EQ(lies_namensliste(folder.write("laengste.int", laengste)).size(), 2u);
    const struct {
        std::string pfad, grund;
    } faelle[] = {
        {folder.file("raumkrz.int"), "Das System kann die angegebene Datei nicht finden"},
        {folder.path(), "Dateizugriff verweigert"}, // a folder opens but cannot be read
        {folder.write("faecherkrz.int", laengste + "x"), "Die Datei ist größer als 4 MiB"},
    };
    // Each case must throw; the message names the path and a German reason.
    for (const auto& fall : faelle) {
        try {
            lies_namensliste(fall.pfad);
            ADD_FAILURE() << fall.pfad;
        } catch (const rtl::FileOpenError& fehler) {
            EXPECT_EQ(std::string(fehler.what()), "Datei " + fall.pfad + " kann nicht geöffnet werden. " + fall.grund);
        }
    }
}

TEST(NamensDatei, FailedWriteRaisesTheCreateErrorAndKeepsTheOldFile)
{
    TestFolder folder;
    const std::string pfad = folder.write("faecherkrz.int", "De=Deutsch\r\n");
    const namensliste lang{{std::string(5000, 'x'), "lang", true}};
    try {
        // The limit holds only inside this block, and the 5000 byte line cannot be written under a
        // 100 byte limit.
        const FileSizeLimit limit(100);
        schreibe_namensliste(pfad, lang);
        ADD_FAILURE() << "no error";
    } catch (const rtl::FileCreateError& fehler) {
        EXPECT_EQ(std::string(fehler.what()), "Datei \"" + pfad + "\" kann nicht erstellt werden. E/A-Fehler 1027");
    }
    // The failed write leaves the old content in place and no extra file.
    EXPECT_EQ(TestFolder::read(pfad), "De=Deutsch\r\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"faecherkrz.int"});

    // A missing folder also fails with the create error.
    EXPECT_THROW(schreibe_namensliste(folder.file("fehlt/faecherkrz.int"), lang), rtl::FileCreateError);
}

// A list read at the bound grows by the line end added to its last line: it
// is not written, so that it still opens; a list that ends at the bound is.
TEST(NamensDatei, AListThatWouldPassTheBoundIsNotWritten)
{
    TestFolder folder;
    const std::string zeile = "De=Deutsch\r\n";
    const std::string bis_zur_schranke = zeile + "Ku=" + std::string(namensliste_hoechstgroesse - zeile.size() - 3, 'x');
    const std::string pfad = folder.write("faecherkrz.int", bis_zur_schranke);
    try {
        // Reading drops the fact that the last line had no line end. Writing would add CRLF and
        // reach bound + 2 bytes, so the write is refused before the file is touched.
        schreibe_namensliste(pfad, lies_namensliste(pfad));
        ADD_FAILURE() << "no error";
    } catch (const rtl::FileCreateError& fehler) {
        EXPECT_EQ(std::string(fehler.what()), "Datei \"" + pfad
                                                  + "\" kann nicht erstellt werden. Die Liste wäre größer als 4 MiB"
                                                    " und könnte nicht wieder geöffnet werden");
    }
    EXPECT_TRUE(TestFolder::read(pfad) == bis_zur_schranke);

    // Replacing the last two "x" by CRLF keeps the size at the bound, and such a list writes back
    // byte for byte.
    const std::string mit_zeilenende = bis_zur_schranke.substr(0, bis_zur_schranke.size() - 2) + "\r\n";
    folder.write("faecherkrz.int", mit_zeilenende);
    schreibe_namensliste(pfad, lies_namensliste(pfad));
    EXPECT_TRUE(TestFolder::read(pfad) == mit_zeilenende);
    EXPECT_EQ(lies_namensliste(pfad).size(), 2u);
}

} // namespace

/*
 * Tests the substitution file: 54 records of four short strings of capacity 2, 12 bytes each, then
 * nine zero bytes and the absent teacher as a short string, 660 bytes in all. lade_vertretung
 * fills the table and returns the teacher; speichere_vertretung writes the same bytes back. The
 * cases cover the byte layout, short and long files, damaged lengths, a missing file and saves
 * that fail or replace a longer file.
 */
#include "substitution/substitution_file.h"
#include "rtl/errors.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace substitution {
namespace {

using velmora::test::FileSizeLimit;
using velmora::test::TestFolder;

// One record of the table: four short strings of capacity 2, each padded
// with left-over bytes behind its length.
std::string satz(std::string_view klasse, std::string_view fach, std::string_view raum, std::string_view vertreter)
{
    // Each field is a length byte followed by the text padded or cut to two bytes with 0xb7, so
    // the bytes behind a length are not zero and a byte-exact round trip shows they are kept.
    std::string r;
    for (std::string_view feld : {klasse, fach, raum, vertreter}) {
        r += static_cast<char>(feld.size());
        std::string zeichen(feld);
        zeichen.resize(2, '\xb7');
        r += zeichen;
    }
    return r;
}

// A file with distinct content in every record; record 55 names "MEI" cut to "ME".
std::string beispieldatei()
{
    std::string datei;
    for (int nr = 1; nr <= 54; ++nr) {
        // nr % 10 gives classes 1a to 9a and 0a, the subject alternates, and every third record
        // names cover AB; record 12 is "2a", "M", "", "AB", record 54 is "4a".
        const std::string k = std::to_string(nr % 10) + "a";
        datei += satz(k, nr % 2 ? "D" : "M", "", nr % 3 ? "" : "AB");
    }
    // The twelve bytes after 54 records: nine zero bytes, then the teacher with length 2.
    datei += std::string(9, '\0') + "\x02ME";
    return datei;
}

TEST(Vertretungsdatei, RoundTripIsByteExactAndRecordsLieDayMajor)
{
    TestFolder ordner;
    const std::string datei = beispieldatei();
    vertretungstabelle vertretung{};
    EXPECT_EQ(lade_vertretung(ordner.write("a.vtp", datei), vertretung), "ME");
    // Record 9(d-1)+p is entry (d, p): record 12 is Tuesday, period 3.
    EXPECT_EQ(vertretung.eintrag(2, 3).klasse.str(), "2a");
    EXPECT_EQ(vertretung.eintrag(2, 3).vertreter.str(), "AB");
    EXPECT_EQ(vertretung.eintrag(6, 9).klasse.str(), "4a");

    speichere_vertretung(ordner.file("b.vtp"), vertretung, "ME");
    EXPECT_EQ(TestFolder::read(ordner.file("b.vtp")), datei);
}

TEST(Vertretungsdatei, TheAbsentTeacherIsCutToTwoCharactersAndRecordFiftyFiveIsZeroBeforeIt)
{
    TestFolder ordner;
    vertretungstabelle vertretung{};
    speichere_vertretung(ordner.file("v"), vertretung, "MEIX");
    const std::string bytes = TestFolder::read(ordner.file("v")); // no extension is added
    // An empty table saves as 648 zero bytes, the nine zero bytes and "ME" cut from "MEIX": 54 ×
    // 12 + 12 = 660.
    ASSERT_EQ(bytes.size(), 660u);
    EXPECT_EQ(bytes.substr(648), std::string(9, '\0') + "\x02ME");
    EXPECT_EQ(bytes.substr(0, 648), std::string(648, '\0'));
    EXPECT_EQ(lade_vertretung(ordner.file("v"), vertretung), "ME");
}

TEST(Vertretungsdatei, AShortFileFailsAndLeavesTheTableAsItWas)
{
    // Empty, two and a half records (2 × 12 + 7 = 31 bytes), all 54 records without the tail, and
    // one byte short of 660; each must fail with code 100.
    for (const std::size_t laenge : {std::size_t{0}, std::size_t{2 * 12 + 7}, std::size_t{648}, std::size_t{659}}) {
        SCOPED_TRACE(laenge);
        TestFolder ordner;
        vertretungstabelle vertretung{};
        vertretung.eintrag(1, 3).vertreter.assign("OLD");
        vertretung.eintrag(6, 9).klasse.assign("ZZ");
        const vertretungstabelle vorher = vertretung;
        try {
            lade_vertretung(ordner.write("k.vtp", beispieldatei().substr(0, laenge)), vertretung);
            FAIL() << "a short file must fail";
        } catch (const rtl::InOutError& e) {
            EXPECT_EQ(e.code(), 100);
            EXPECT_STREQ(e.what(), "Versuch hinter dem Dateiende zu lesen");
        }
        // The table must equal its copy byte for byte, bytes behind each length included, so a
        // failed load leaves no partly read record.
        EXPECT_EQ(std::memcmp(&vertretung, &vorher, sizeof vorher), 0);
    }
}

TEST(Vertretungsdatei, ALongerFileIsReadUpToItsSixHundredSixtiethByte)
{
    TestFolder ordner;
    vertretungstabelle vertretung{};
    // A 13th twelve-byte record makes the file 672 bytes long; everything past byte 660 is ignored
    // and the teacher is still "ME".
    EXPECT_EQ(lade_vertretung(ordner.write("l.vtp", beispieldatei() + satz("9z", "", "", "QQ")), vertretung), "ME");
}

TEST(Vertretungsdatei, DamagedLengthBytesAreClamped)
{
    TestFolder ordner;
    std::string datei = beispieldatei();
    // Byte 9 is the length of record 1's fourth field, behind three fields of 3 bytes, and byte
    // 657 is the teacher's length; both must be clamped to capacity 2.
    datei[9] = '\xff';          // cover of record 1
    datei[648 + 9] = '\xfe';    // the absent teacher
    vertretungstabelle vertretung{};
    EXPECT_EQ(lade_vertretung(ordner.write("d.vtp", datei), vertretung).size(), 2u);
    EXPECT_EQ(vertretung.eintrag(1, 1).vertreter.text().size(), 2u);
}

TEST(Vertretungsdatei, AMissingFileIsNotFound)
{
    TestFolder ordner;
    vertretungstabelle vertretung{};
    try {
        lade_vertretung(ordner.file("fehlt.vtp"), vertretung);
        FAIL();
    } catch (const rtl::InOutError& e) {
        EXPECT_STREQ(e.what(), "Datei nicht gefunden");
    }
}

TEST(Vertretungsdatei, AFailedSaveLeavesTheOldFileWhole)
{
    TestFolder ordner;
    const std::string alt = beispieldatei();
    const std::string pfad = ordner.write("alt.vtp", alt);
    vertretungstabelle vertretung{};
    {
        // A 100-byte size limit stops the save well before 660 bytes; afterwards the old file must
        // be intact and no other entry may remain in the folder.
        const FileSizeLimit grenze(100);
        EXPECT_THROW(speichere_vertretung(pfad, vertretung, "NEU"), rtl::InOutError);
    }
    EXPECT_EQ(TestFolder::read(pfad), alt);
    EXPECT_EQ(ordner.entries(), std::vector<std::string>{"alt.vtp"});
}

TEST(Vertretungsdatei, SavingOverALongerFileLeavesExactlyTheNewOne)
{
    TestFolder ordner;
    const std::string pfad = ordner.write("x.vtp", std::string(2000, 'x'));
    vertretungstabelle vertretung{};
    speichere_vertretung(pfad, vertretung, "");
    // The 2000-byte file becomes exactly 660 bytes, so no tail of the old content survives.
    EXPECT_EQ(TestFolder::read(pfad), std::string(660, '\0'));
}

} // namespace
} // namespace substitution

/*
 * Tests the binary plan file and the routines that empty a plan. lade_plan and speichere_plan move
 * plantyp as one raw record of plan_size bytes. The tests therefore build file images byte by byte
 * with the offset helpers and compare them with the plan's memory. Failures are read as numeric
 * codes and German messages through inout_code. leere_plan is checked to reset only lengths and
 * marks while keeping the characters behind them, and init_plan to run its card steps in a fixed
 * order, shown by a recording kartei.
 */
#include "editor/init_plan.h"
#include "model/plan_file.h"

#include "rtl/errors.h"
#include "tests/support/inout_code.h"
#include "tests/support/test_folder.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace editor;
using velmora::test::TestFolder;

// The slots take 6 days * 9 periods * 40 columns * 17 bytes = 36720 bytes. After them come 20
// classes of 20 bytes and 10 times of 22 bytes: 36720 + 400 + 220 = 37340.
constexpr std::size_t plan_size = 37340;

// Byte offsets of the file layout.
std::size_t slot_offset(int d, int p, int c) { return ((d - 1) * 9 + (p - 1)) * 680 + (c - 1) * 17; }
// A slot holds teacher, subject and room at 0, 5 and 10 and the dispensable mark at 15, so
// slot_offset(6, 9, 40) = 53 * 680 + 39 * 17 = 36703 is the last slot. A class holds four counted
// texts at 0, 5, 10 and 15, the last one being the weekly hours.
std::size_t klasse_offset(int k) { return 36720 + 20 * (k - 1); }
// A period's start is at 0 and its end at 11; for example, zeit_offset(10) + 11 = 37329.
std::size_t zeit_offset(int p) { return 37120 + 22 * (p - 1); }

// Every byte different from its neighbours, so that a misplaced block shows;
// lengths run up to 255, above the capacities, as a damaged file may have them.
std::string pattern_bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// Writes a counted text into the file image: length byte, then the characters.
void put_text(std::string& bytes, std::size_t offset, std::string_view text)
{
    bytes[offset] = static_cast<char>(text.size());
    bytes.replace(offset + 1, text.size(), text);
}

// The comparisons with file images rely on plantyp matching the file record byte for byte.
std::string bytes_of(const plantyp& plan) { return {reinterpret_cast<const char*>(&plan), sizeof plan}; }

class PlanFile : public ::testing::Test {
protected:
    TestFolder folder;
    std::unique_ptr<plantyp> plan = std::make_unique<plantyp>();

    // A plan in memory that differs from every file the tests write.
    void fill_plan_with(char byte) { std::memset(plan.get(), byte, sizeof(plantyp)); }
};

TEST_F(PlanFile, LoadedFieldsLieWhereTheLayoutSays)
{
    std::string bytes(plan_size, '\0');
    put_text(bytes, slot_offset(1, 1, 1), "MUE");
    put_text(bytes, slot_offset(1, 1, 1) + 5, "D");
    put_text(bytes, slot_offset(1, 1, 1) + 10, "R1");
    put_text(bytes, slot_offset(1, 1, 1) + 15, "v");
    put_text(bytes, slot_offset(6, 9, 40), "LAST");
    put_text(bytes, slot_offset(3, 4, 17) + 5, "Ma");
    put_text(bytes, klasse_offset(1), "5a");
    put_text(bytes, klasse_offset(20) + 15, "32");
    put_text(bytes, zeit_offset(1), "7.45");
    put_text(bytes, zeit_offset(10) + 11, "16.00");
    lade_plan(*plan, folder.write("a.vlm", bytes));

    EXPECT_EQ(plan->slot(1, 1, 1).lehrer, "MUE");
    EXPECT_EQ(plan->slot(1, 1, 1).fach, "D");
    EXPECT_EQ(plan->slot(1, 1, 1).raum, "R1");
    // The mark at offset 15 is the text "v".
    EXPECT_TRUE(plan->slot(1, 1, 1).ist_verzichtbar());
    EXPECT_EQ(plan->slot(6, 9, 40).lehrer, "LAST");
    EXPECT_EQ(plan->slot(3, 4, 17).fach, "Ma");
    EXPECT_EQ(plan->klasse(1).klasse, "5a");
    EXPECT_EQ(plan->klasse(20).wochenstunden, "32");
    EXPECT_EQ(plan->zeit(1).beginn, "7.45");
    EXPECT_EQ(plan->zeit(10).ende, "16.00");
}

TEST_F(PlanFile, LoadAndSaveGiveTheSameBytesLeftOversIncluded)
{
    // The pattern also fills the bytes behind each length, and these must survive load and save
    // unchanged.
    const std::string bytes = pattern_bytes(plan_size);
    lade_plan(*plan, folder.write("a.vlm", bytes));
    EXPECT_EQ(bytes_of(*plan), bytes);
    speichere_plan(*plan, folder.file("b.vlm"));
    EXPECT_EQ(TestFolder::read(folder.file("b.vlm")), bytes);
}

TEST_F(PlanFile, ShortFileIsNotLoadedAndLeavesThePlan)
{
    // An empty file, a one byte file and a file one byte short are each refused with code 100, and
    // the plan keeps its 0x5a filling.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, plan_size - 1}) {
        fill_plan_with('\x5a');
        const std::string path = folder.write("kurz.vlm", pattern_bytes(size));
        std::string message;
        EXPECT_EQ(velmora::test::inout_code([&] { lade_plan(*plan, path); }, &message), 100) << size << " bytes";
        EXPECT_EQ(message, "Versuch hinter dem Dateiende zu lesen");
        EXPECT_EQ(bytes_of(*plan), std::string(plan_size, '\x5a')) << size << " bytes";
    }
}

TEST_F(PlanFile, LongerFileLoadsItsFirstRecordAndSavesOneRecord)
{
    const std::string bytes = pattern_bytes(plan_size + 1000);
    lade_plan(*plan, folder.write("lang.vlm", bytes));
    // Only the first plan_size bytes are taken, and saving over the same file shortens it to one
    // record.
    EXPECT_EQ(bytes_of(*plan), bytes.substr(0, plan_size));
    speichere_plan(*plan, folder.file("lang.vlm"));
    EXPECT_EQ(TestFolder::read(folder.file("lang.vlm")), bytes.substr(0, plan_size));
}

TEST_F(PlanFile, ZeroPlanSavesZeroBytes)
{
    // A value-initialised plantyp is all zero, its length bytes included.
    const auto zero = std::make_unique<plantyp>();
    speichere_plan(*zero, folder.file("leer.vlm"));
    EXPECT_EQ(TestFolder::read(folder.file("leer.vlm")), std::string(plan_size, '\0'));
}

TEST_F(PlanFile, FailedSaveKeepsThePreviousFile)
{
    // A folder standing in the file's place makes the save fail for anyone.
    const std::string target = folder.file("plan.vlm");
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    // The save fails with code 5, and the folder in the file's place must still stand afterwards.
    EXPECT_EQ(velmora::test::inout_code([&] { speichere_plan(*plan, target); }), 5);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plan.vlm"}) << "no temporary file stays behind";
}

TEST_F(PlanFile, FailedWriteKeepsThePreviousFile)
{
    const std::string previous = pattern_bytes(plan_size);
    const std::string path = folder.write("plan.vlm", previous);
    int code = 0;
    {
        // The limit caps the file size at half a record for this block only, so the write breaks
        // off midway.
        const velmora::test::FileSizeLimit limit(plan_size / 2);
        code = velmora::test::inout_code([&] { speichere_plan(*plan, path); });
    }
    // A system errno comes back offset by rtl::system_error_base, here EFBIG from the size limit.
    EXPECT_EQ(code, rtl::system_error_base + EFBIG);
    EXPECT_EQ(TestFolder::read(path), previous);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plan.vlm"});
}

// Where the folder takes no temporary file, a writable plan file is still
// saved, in place; a new name there fails and leaves nothing behind.
TEST_F(PlanFile, SaveIntoAProtectedFolderWritesAWritableFileInPlace)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const std::string path = folder.write("plan.vlm", pattern_bytes(plan_size));
    fill_plan_with('\x22');
    ::chmod(folder.path().c_str(), 0555);
    EXPECT_EQ(velmora::test::run_as(*user, folder.path(), [&] { return velmora::test::inout_code([&] { speichere_plan(*plan, path); }); }), 0);
    EXPECT_EQ(velmora::test::run_as(*user, folder.path(),
                                    [&] { return velmora::test::inout_code([&] { speichere_plan(*plan, folder.file("neu.vlm")); }); }),
              5);
    ::chmod(folder.path().c_str(), 0755);
    // The save went into the existing file in place, replacing its pattern with the 0x22 plan.
    EXPECT_EQ(TestFolder::read(path), std::string(plan_size, '\x22'));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plan.vlm"});
}

TEST_F(PlanFile, GermanMessagesForMissingAndRefusedFiles)
{
    const struct {
        std::string path;
        int code;
        const char* message;
    } cases[] = {
        {folder.file("fehlt.vlm"), 2, "Datei nicht gefunden"},
        {folder.file("fehlt/plan.vlm"), 3, "Ungültiger Dateiname"},
        {folder.path(), 5, "Dateizugriff verweigert"},
    };
    // A missing file gives 2, a missing folder 3 and a folder opened as a plan 5, each with its
    // German text and without touching the plan.
    for (const auto& c : cases) {
        fill_plan_with('\x11');
        std::string message;
        EXPECT_EQ(velmora::test::inout_code([&] { lade_plan(*plan, c.path); }, &message), c.code) << c.path;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(bytes_of(*plan), std::string(plan_size, '\x11'));
    }
    std::string message;
    // Saving into a missing folder gives code 3 as well.
    EXPECT_EQ(velmora::test::inout_code([&] { speichere_plan(*plan, folder.file("fehlt/plan.vlm")); }, &message), 3);
    EXPECT_EQ(message, "Ungültiger Dateiname");
}

TEST_F(PlanFile, ProtectedFileIsRefused)
{
    const auto user = velmora::test::unprivileged_user();
    if (!user)
        GTEST_SKIP() << velmora::test::no_unprivileged_user;
    const std::string previous = pattern_bytes(plan_size);
    const std::string path = folder.write("plan.vlm", previous);
    ::chmod(path.c_str(), 0);
    // The message travels as the result: 1 when it is the German text.
    EXPECT_EQ(velmora::test::run_as(*user, folder.path(), [&] {
                  std::string message;
                  const int code = velmora::test::inout_code([&] { lade_plan(*plan, path); }, &message);
                  return code == 5 && message == "Dateizugriff verweigert" ? 1 : 0;
              }),
              1);
    // Saving to a file the user may not write is refused with 5, and its content stays as it was.
    EXPECT_EQ(velmora::test::run_as(*user, folder.path(), [&] { return velmora::test::inout_code([&] { speichere_plan(*plan, path); }); }), 5);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(TestFolder::read(path), previous);
}

TEST(Verzichtbar, TheCharacterAloneDecides)
{
    stundentyp slot{};
    // Length and character are set independently to show that only chars[0] decides: a "v" with
    // length 0 counts, while uppercase "V", a space or NUL does not.
    slot.verzichtbar.length = 0;
    slot.verzichtbar.chars[0] = 'v';
    EXPECT_TRUE(slot.ist_verzichtbar());
    slot.verzichtbar.length = 1;
    slot.verzichtbar.chars[0] = ' ';
    EXPECT_FALSE(slot.ist_verzichtbar());
    slot.verzichtbar.chars[0] = 'V';
    EXPECT_FALSE(slot.ist_verzichtbar());
    slot.verzichtbar.chars[0] = '\0';
    EXPECT_FALSE(slot.ist_verzichtbar());
}

// "Neu" on a plan loaded from a file full of texts.
class LeerePlan : public PlanFile {
protected:
    // The plan starts from this file image, and leere_plan then runs on it together with a teacher
    // table filled with 0x33 bytes.
    std::string before = pattern_bytes(plan_size);
    std::unique_ptr<lehrertabelle_t> lehrer = std::make_unique<lehrertabelle_t>();

    void SetUp() override
    {
        std::memcpy(plan.get(), before.data(), plan_size);
        std::memset(lehrer.get(), 0x33, sizeof(lehrertabelle_t));
        leere_plan(*plan, *lehrer);
    }

    std::string after() const { return bytes_of(*plan); }
};

TEST_F(LeerePlan, SlotsHoldThreeEmptyTextsAndANormalLesson)
{
    const std::string bytes = after();
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p)
            for (int c = 1; c <= spalten; ++c) {
                const std::size_t at = slot_offset(d, p, c);
                const std::string slot = bytes.substr(at, 17);
                // Teacher, subject and room get length 0, and the mark becomes the one character
                // text " ".
                ASSERT_EQ(slot[0], 0);
                ASSERT_EQ(slot[5], 0);
                ASSERT_EQ(slot[10], 0);
                ASSERT_EQ(slot[15], 1);
                ASSERT_EQ(slot[16], ' ');
                // Every other byte keeps the previous plan's characters.
                for (const std::size_t i : {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14})
                    ASSERT_EQ(slot[i], before[at + i]) << d << "/" << p << "/" << c << " byte " << i;
            }
}

TEST_F(LeerePlan, ClassesAndTimesKeepOnlyTheirCharacters)
{
    std::string expected = before;
    // Expected: the previous bytes, with only the length bytes of the four class texts and of the
    // two time texts set to 0.
    for (int k = 1; k <= klassen_anzahl; ++k)
        for (const std::size_t field : {0, 5, 10, 15})
            expected[klasse_offset(k) + field] = 0;
    for (int p = 1; p <= zeiten_anzahl; ++p)
        for (const std::size_t field : {0, 11})
            expected[zeit_offset(p) + field] = 0;
    // Compares from the end of the slots onwards, which covers the classes and the times.
    EXPECT_EQ(after().substr(36720), expected.substr(36720));
}

TEST_F(LeerePlan, TeacherTableIsEmptied)
{
    for (int i = 1; i <= lehrer_anzahl; ++i) {
        const lehrereintrag& eintrag = (*lehrer)[i];
        EXPECT_EQ(eintrag.kuerzel.length, 0);
        EXPECT_EQ(eintrag.soll.length, 0);
        // Only the lengths go to 0; the 0x33 character behind kuerzel's length remains.
        EXPECT_EQ(eintrag.kuerzel.chars[0], 0x33) << "characters behind the length stay";
        for (int d = 1; d <= tage; ++d)
            for (int p = 1; p <= stunden; ++p)
                EXPECT_FALSE(eintrag.ist_gesperrt(d, p));
        // The whole block of 54 lock bytes, 6 days by 9 periods, is zeroed.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(eintrag.gesperrt), 54), std::string(54, '\0'));
    }
}

TEST_F(LeerePlan, SaveWritesTheLeftOverBytes)
{
    speichere_plan(*plan, folder.file("neu.vlm"));
    EXPECT_EQ(TestFolder::read(folder.file("neu.vlm")), after());
}

TEST(InitPlan, EmptiesThePlanWithoutCards)
{
    Sitzung sitzung;
    const TestFolder folder;
    // The session's program path points at an empty temporary folder; the trailing slash is there
    // because the card file names are appended to the path directly.
    sitzung.programm_pfad = folder.path() + "/";
    sitzung.plan.slot(2, 3, 4).lehrer.assign("ABC");
    sitzung.plan.klasse(20).klasse.assign("13b");
    sitzung.plan.zeit(10).beginn.assign("8.00");
    sitzung.lehrertabelle[40].kuerzel.assign("XY");
    // The lock set here is the one checked further down as day 6, period 9.
    sitzung.lehrertabelle[40].gesperrt[5][8] = 1;
    keine_kartei kartei;
    init_plan(sitzung, kartei);

    EXPECT_TRUE(sitzung.plan.slot(2, 3, 4).leer());
    // An emptied slot has the one-space mark, the same one leere_plan gives.
    EXPECT_EQ(sitzung.plan.slot(2, 3, 4).verzichtbar, " ");
    EXPECT_TRUE(sitzung.plan.klasse(20).klasse.empty());
    EXPECT_TRUE(sitzung.plan.zeit(10).beginn.empty());
    EXPECT_TRUE(sitzung.lehrertabelle[40].kuerzel.empty());
    EXPECT_FALSE(sitzung.lehrertabelle[40].ist_gesperrt(6, 9));
}

// Records the card steps of "Neu" with the file names they get.
class AufgezeichneteKartei : public keine_kartei {
public:
    // Each overridden step appends its name and file, so the vector keeps the order of the calls.
    std::vector<std::string> schritte;
    void lade_kartei(const std::string& name) override { schritte.push_back("lade " + name); }
    void speichere_kartei(const std::string& name) override { schritte.push_back("speichere " + name); }
    void importiere_lehrdat(const std::string& name) override { schritte.push_back("importiere " + name); }
    void alle_lehrer() override { schritte.push_back("alle_lehrer"); }
};

TEST(InitPlan, ConvertsTheOldTeacherFileOnlyWhenNoCardFileExists)
{
    const TestFolder folder;
    Sitzung sitzung;
    sitzung.programm_pfad = folder.path() + "/";
    const std::string karten = sitzung.programm_pfad + "adresslehrdat.int";
    const std::string alt = sitzung.programm_pfad + "lehrdat.int";

    // Without adresslehrdat.int, the old lehrdat.int is imported, saved as the card file and
    // loaded back, and then alle_lehrer runs.
    AufgezeichneteKartei ohne;
    init_plan(sitzung, ohne);
    EXPECT_EQ(ohne.schritte, (std::vector<std::string>{"importiere " + alt, "speichere " + karten, "lade " + karten,
                                                       "alle_lehrer"}));

    // An existing card file, even an empty one, skips the import and the save.
    folder.write("adresslehrdat.int", "");
    AufgezeichneteKartei mit;
    init_plan(sitzung, mit);
    EXPECT_EQ(mit.schritte, (std::vector<std::string>{"lade " + karten, "alle_lehrer"}));
}

} // namespace

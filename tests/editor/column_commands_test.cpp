/*
 * Tests the timetable editor's class column commands on a plantyp: hit-testing the grid image, the
 * dispensable mark, emptying a cell, inserting and deleting class columns, filling a class from
 * its weekly periods, and replacing a teacher code. Each class k owns two slot columns,
 * linke_spalte(k) and rechte_spalte(k), which the cases use as 2k-1 and 2k; class 20 uses columns
 * 39 and 40. The fixture writes slots and class records through setze and setze_klasse, and checks
 * the empty state the commands leave behind.
 */
#include "editor/column_commands.h"

#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace editor {
namespace {

class ColumnCommandsTest : public ::testing::Test {
protected:
    plantyp plan{};

    // Writes teacher, subject and room of one slot and returns it, so a caller can also set its
    // verzichtbar mark.
    stundentyp& setze(int tag, int stunde, int spalte, std::string_view lehrer, std::string_view fach = "",
                      std::string_view raum = "")
    {
        stundentyp& s = plan.slot(tag, stunde, spalte);
        s.lehrer.assign(lehrer);
        s.fach.assign(fach);
        s.raum.assign(raum);
        return s;
    }

    void setze_klasse(int k, std::string_view name, std::string_view lehrer = "", std::string_view raum = "",
                      std::string_view wochenstunden = "")
    {
        klassentyp& daten = plan.klasse(k);
        daten.klasse.assign(name);
        daten.klassenlehrer.assign(lehrer);
        daten.klassenraum.assign(raum);
        daten.wochenstunden.assign(wochenstunden);
    }

    // Every lesson of the class is empty as a class column command leaves it:
    // no text, and the mark " " with length 0.
    void erwarte_leere_spalten(int k) const
    {
        for (int tag = 1; tag <= tage; ++tag)
            for (int stunde = 1; stunde <= stunden; ++stunde)
                for (const int spalte : {linke_spalte(k), rechte_spalte(k)}) {
                    const stundentyp& s = plan.slot(tag, stunde, spalte);
                    EXPECT_TRUE(s.leer()) << tag << "/" << stunde << "/" << spalte;
                    EXPECT_EQ(s.verzichtbar.length, 0);
                    EXPECT_EQ(s.verzichtbar.chars[0], ' ');
                }
    }

    static void erwarte_leere_klassendaten(const klassentyp& k)
    {
        EXPECT_TRUE(k.klasse.empty());
        EXPECT_TRUE(k.klassenlehrer.empty());
        EXPECT_TRUE(k.klassenraum.empty());
        EXPECT_TRUE(k.wochenstunden.empty());
    }
};

// Cells are 50 pixels wide and 75 high behind a header row and column, so class k spans x
// 50k..50k+49 and period p spans y 75p..75p+74. So (50,75) is class 1, period 1 and (999,749) is
// class 19, period 9. Class 20 has no column in the image.
TEST(PopupTarget, OnlyLessonCellsOfTheGrid)
{
    struct Case {
        int x, y;
        std::optional<stundenzelle> zelle;
    };
    const Case cases[] = {
        {10, 10, std::nullopt},    // corner
        {120, 30, std::nullopt},   // class header
        {20, 300, std::nullopt},   // period header
        {50, 75, stundenzelle{1, 1}},
        {999, 749, stundenzelle{19, 9}},
        {1000, 100, std::nullopt}, // class 20 has no cell
        {100, 750, std::nullopt},
        {-1, 100, std::nullopt},   // a drag may carry the mouse off the image
        {100, -30, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zelle_unter_maus(c.x, c.y), c.zelle) << c.x << "," << c.y;
}

// verzichtbar_ziel chooses the right column 2k only when the class has a right lesson (teacher or
// room set) and the mouse is in the right half, from x 50k+25. Otherwise it chooses the left
// column 2k-1. For class 3 the boundary is 175.
TEST_F(ColumnCommandsTest, DispensableMarkGoesLeftUnlessTheMouseIsRightOfARightLesson)
{
    struct Case {
        const char* rechts_lehrer;
        const char* rechts_raum;
        int maus_x; // within class 3's cell, x 150..199
        int ziel;
    };
    const Case cases[] = {
        {"", "", 190, 5},    // right half, but no right lesson
        {"", "", 150, 5},
        {"MU", "", 174, 5},  // last pixel of the left half
        {"MU", "", 175, 6},  // first pixel of the right half
        {"", "12", 199, 6},  // a room alone makes a right lesson
    };
    for (const Case& c : cases) {
        // Only the right slot varies from case to case; the left slot stays empty throughout.
        setze(2, 4, 6, c.rechts_lehrer, "", c.rechts_raum);
        EXPECT_EQ(verzichtbar_ziel(plan, 2, {3, 4}, c.maus_x), c.ziel) << c.rechts_lehrer << c.rechts_raum << c.maus_x;
    }
}

// Setting or clearing the mark writes only its character and leaves the length byte as it was, in
// either direction.
TEST_F(ColumnCommandsTest, MarkingWritesOnlyTheCharacter)
{
    stundentyp& links = setze(1, 2, 3, "AB");
    links.verzichtbar.length = 0; // as stored by a file that kept only the character
    // x 110 is in the left half of class 2's cell, and column 4 has no lesson, so column 3 is
    // marked.
    markiere_verzichtbar(plan, 1, {2, 2}, 110, true);
    EXPECT_TRUE(links.ist_verzichtbar());
    EXPECT_EQ(links.verzichtbar.length, 0);

    links.verzichtbar.length = 1;
    markiere_verzichtbar(plan, 1, {2, 2}, 110, false);
    EXPECT_EQ(links.verzichtbar.chars[0], ' ');
    EXPECT_EQ(links.verzichtbar.length, 1);
    EXPECT_FALSE(plan.slot(1, 2, 4).ist_verzichtbar());
}

// Both slots of the class and period are emptied. The length bytes of teacher, subject and room
// drop to 0 while their characters stay, and the mark character becomes a space with its length
// kept. Other slots are compared byte for byte.
TEST_F(ColumnCommandsTest, EmptyingACellKeepsLengthOfMarkAndLeftOverBytes)
{
    stundentyp& links = setze(3, 5, 7, "ABCD", "De", "101");
    links.verzichtbar.assign("v");
    stundentyp& rechts = setze(3, 5, 8, "XY", "Ma", "");
    const stundentyp nachbar = setze(3, 5, 9, "KL", "En", "2");
    const stundentyp andere_stunde = setze(3, 6, 7, "QR");

    // Class 4 owns columns 7 and 8, emptied here on day 3, period 5.
    leere_zelle(plan, 3, {4, 5});

    for (const stundentyp* s : {&links, &rechts}) {
        EXPECT_TRUE(s->leer());
        EXPECT_EQ(s->verzichtbar.chars[0], ' ');
    }
    EXPECT_EQ(links.verzichtbar.length, 1);
    EXPECT_EQ(rechts.verzichtbar.length, 0);
    EXPECT_EQ(std::string(links.lehrer.chars, 4), "ABCD"); // only the length byte went
    EXPECT_EQ(std::memcmp(&plan.slot(3, 5, 9), &nachbar, sizeof nachbar), 0);
    EXPECT_EQ(std::memcmp(&plan.slot(3, 6, 7), &andere_stunde, sizeof andere_stunde), 0);
}

// Inserting at class 19 shifts class 19 into columns 39 and 40 and drops the old class 20. Class
// 19 is left empty and class 18 untouched byte for byte.
TEST_F(ColumnCommandsTest, InsertAtTheLastVisibleClassPushesItIntoClass20)
{
    setze_klasse(19, "9c", "HU", "R9", "30");
    setze_klasse(20, "10a");
    setze(6, 9, 37, "HU", "Ma", "R9").verzichtbar.assign("v");
    setze(1, 1, 38, "ZZ");
    setze(1, 1, 39, "OLD");
    const klassentyp klasse18 = plan.klasse(18);

    spalte_einfuegen(plan, 19);

    EXPECT_EQ(plan.klasse(20).klasse, "9c");
    EXPECT_EQ(plan.klasse(20).wochenstunden, "30");
    EXPECT_EQ(plan.slot(6, 9, 39).lehrer, "HU");
    EXPECT_TRUE(plan.slot(6, 9, 39).ist_verzichtbar()); // moved lessons keep their mark
    EXPECT_EQ(plan.slot(1, 1, 40).lehrer, "ZZ");
    EXPECT_TRUE(plan.slot(1, 1, 39).leer()); // the old class 20 is gone
    erwarte_leere_klassendaten(plan.klasse(19));
    erwarte_leere_spalten(19);
    EXPECT_EQ(std::memcmp(&plan.klasse(18), &klasse18, sizeof klasse18), 0);
}

TEST_F(ColumnCommandsTest, InsertMovesEveryClassFromTheSelectedOneOn)
{
    for (int k = 1; k <= klassen_anzahl; ++k) {
        setze_klasse(k, std::to_string(k));
        // Each class gets a lesson at a day and period derived from k in its right column, so a
        // shift shows as the lesson of k-1 found at class k.
        setze(k % tage + 1, k % stunden + 1, rechte_spalte(k), std::to_string(k));
    }
    spalte_einfuegen(plan, 3);

    EXPECT_EQ(plan.klasse(2).klasse, "2");
    erwarte_leere_klassendaten(plan.klasse(3));
    erwarte_leere_spalten(3);
    for (int k = 4; k <= klassen_anzahl; ++k) {
        EXPECT_EQ(plan.klasse(k).klasse, std::to_string(k - 1));
        EXPECT_EQ(plan.rechte_stunde((k - 1) % tage + 1, (k - 1) % stunden + 1, k).lehrer, std::to_string(k - 1));
    }
}

// Deleting class 1 shifts classes 2 to 20 one to the left, marks included: class 7's left column
// 13 becomes column 11.
TEST_F(ColumnCommandsTest, DeleteAtClass1MovesTheRestLeftAndEmptiesClass20)
{
    setze_klasse(1, "5a", "AA");
    for (int k = 2; k <= klassen_anzahl; ++k) {
        setze_klasse(k, std::to_string(k));
        setze(2, 3, linke_spalte(k), std::to_string(k)).verzichtbar.assign(k == 7 ? "v" : "");
    }
    spalte_loeschen(plan, 1);

    for (int k = 1; k < klassen_anzahl; ++k) {
        EXPECT_EQ(plan.klasse(k).klasse, std::to_string(k + 1));
        EXPECT_EQ(plan.linke_stunde(2, 3, k).lehrer, std::to_string(k + 1));
    }
    EXPECT_TRUE(plan.slot(2, 3, 11).ist_verzichtbar()); // class 7 became class 6
    erwarte_leere_klassendaten(plan.klasse(20));
    erwarte_leere_spalten(20);
}

// The class's two columns are emptied on every day. Then the class teacher and room are written
// into the left column for the weekly period count, Monday to Friday of period 1 first, then
// period 2, and so on. Counts above 45 stop at 45, negative counts place none, and a leading space
// is accepted.
TEST_F(ColumnCommandsTest, AutomaticFillPlacesMondayToFridayPeriodByPeriod)
{
    struct Case {
        const char* wochenstunden;
        int gesetzt;
    };
    for (const Case& c : {Case{"12", 12}, Case{"50", 45}, Case{"45", 45}, Case{"0", 0}, Case{"-3", 0},
                          Case{" 7", 7}}) {
        plan = plantyp{};
        setze_klasse(4, "6b", "MEI", "R12", c.wochenstunden);
        setze(6, 1, 7, "SA").verzichtbar.assign("v"); // Saturday is emptied too
        setze(1, 1, 8, "RE", "Re", "R1");             // and the right column
        setze(1, 1, 9, "NB");                         // the neighbour stays

        klasse_automatisch_fuellen(plan, 4);

        int gesetzt = 0;
        for (int tag = 1; tag <= tage; ++tag)
            for (int stunde = 1; stunde <= stunden; ++stunde) {
                // For 12, numbers 0 to 11 are set: periods 1 and 2 on all five days, plus Monday
                // and Tuesday of period 3.
                const int nummer = (stunde - 1) * 5 + (tag - 1); // Monday to Friday, period by period
                const bool erwartet = tag <= 5 && nummer < c.gesetzt;
                const stundentyp& s = plan.slot(tag, stunde, 7);
                if (erwartet) {
                    ++gesetzt;
                    EXPECT_EQ(s.lehrer, "MEI") << c.wochenstunden << " " << tag << "/" << stunde;
                    EXPECT_EQ(s.raum, "R12");
                    EXPECT_TRUE(s.fach.empty());
                    EXPECT_FALSE(s.ist_verzichtbar());
                } else {
                    EXPECT_TRUE(s.leer()) << c.wochenstunden << " " << tag << "/" << stunde;
                }
                EXPECT_TRUE(plan.slot(tag, stunde, 8).leer());
            }
        EXPECT_EQ(gesetzt, c.gesetzt);
        EXPECT_EQ(plan.slot(1, 1, 9).lehrer, "NB");
        EXPECT_EQ(plan.klasse(4).klasse, "6b"); // the class record stays
    }
}

// A count that is no integer throws rtl::ConvertError before anything changes. The byte comparison
// of the whole plan shows that nothing was partly cleared.
TEST_F(ColumnCommandsTest, AutomaticFillWithNoNumberFailsAndLeavesTheClassAsItWas)
{
    setze_klasse(2, "5b", "KL", "R2", "1x");
    setze(3, 4, 3, "AB", "De", "R2").verzichtbar.assign("v");
    setze(6, 9, 4, "CD");
    const plantyp vorher = plan;
    try {
        klasse_automatisch_fuellen(plan, 2);
        FAIL() << "no ConvertError";
    } catch (const rtl::ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1x' ist kein gültiger Integerwert");
    }
    EXPECT_EQ(std::memcmp(&plan, &vorher, sizeof plan), 0);
}

// The whole stored code is compared, case sensitively, in every slot including class 20 and
// Saturday. The new code is cut to 4 characters, and class teacher records are left alone.
TEST_F(ColumnCommandsTest, TeacherReplacementMatchesTheWholeCodeExactly)
{
    struct Case {
        const char* alt;
        const char* neu;
        const char* lehrer_vorher;
        const char* lehrer_nachher;
    };
    const Case cases[] = {
        {"M\xDC", "SCHMIDT", "M\xDC", "SCHM"}, // new code cut to 4
        {"M\xDC", "KL", "M\xDCL", "M\xDCL"}, // no part of a code
        {"m\xFC", "KL", "M\xDC", "M\xDC"}, // case counts
        {"ABCDE", "X", "ABCD", "ABCD"},  // an old code longer than 4 never matches
        {"AB", "", "AB", ""},            // an empty new code removes the teacher
        {"", "NN", "", "NN"},            // an empty old code matches lessons without a teacher
    };
    for (const Case& c : cases) {
        plan = plantyp{};
        setze_klasse(1, "5a", c.lehrer_vorher);
        // Classes 1 and 20, both columns, Monday and Saturday.
        for (const int spalte : {1, 2, 39, 40})
            for (const int tag : {1, 6})
                setze(tag, tag == 1 ? 1 : 9, spalte, c.lehrer_vorher, "Ma", "R1");

        lehrer_ersetzen(plan, c.alt, c.neu);

        for (const int spalte : {1, 2, 39, 40})
            for (const int tag : {1, 6}) {
                const stundentyp& s = plan.slot(tag, tag == 1 ? 1 : 9, spalte);
                EXPECT_EQ(s.lehrer, c.lehrer_nachher) << c.alt << "->" << c.neu << " " << tag << "/" << spalte;
                EXPECT_EQ(s.fach, "Ma");
            }
        EXPECT_EQ(plan.klasse(1).klassenlehrer, c.lehrer_vorher); // class teachers stay
    }
}

// With an empty old code, every slot without a teacher gets the new code, while slots with a
// teacher keep theirs.
TEST_F(ColumnCommandsTest, EmptyOldCodeFillsEveryLessonWithoutTeacher)
{
    setze(2, 2, 2, "AB");
    lehrer_ersetzen(plan, "", "NN");
    EXPECT_EQ(plan.slot(2, 2, 2).lehrer, "AB");
    EXPECT_EQ(plan.slot(6, 9, 40).lehrer, "NN");
    EXPECT_EQ(plan.slot(1, 1, 1).lehrer, "NN");
}

} // namespace
} // namespace editor

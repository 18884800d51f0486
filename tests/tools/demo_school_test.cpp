// The demo school in examples/demo-school: what the generator writes, read
// back through the program's own readers.
#include "cardindex/teacher_feed.h"
#include "editor/conflict_marks.h"
#include "editor/name_list.h"
#include "model/plan_file.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

// Names are appended to this folder directly, without a separator of their own, so the value must
// end with one.
const std::string demo = VELMORA_DEMO_SCHOOL;
constexpr const char* plan_datei = "demoschule.vlm";

// Each of the three card and name files and the plan file must be byte for byte the same in the
// build's output and in the repository copy; SCOPED_TRACE names the file that differs.
TEST(DemoSchool, TheFilesInTheRepositoryAreWhatTheGeneratorWrites)
{
    const std::string gebaut = VELMORA_DEMO_SCHOOL_BUILD;
    for (const char* name : {"adresslehrdat.int", "faecherkrz.int", "raumkrz.int", plan_datei}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(velmora::test::TestFolder::read(gebaut + name), velmora::test::TestFolder::read(demo + name))
            << "examples/demo-school is out of date: copy the build's examples/demo-school over it";
    }
}

// Each test gets a freshly loaded plan, card index and teacher table.
class DemoSchoolFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: alle_lehrer fills tabelle from the cards, so the card index has to be
        // loaded first.
        model::lade_plan(*plan, demo + plan_datei);
        kartei.laden(demo + "adresslehrdat.int");
        cardindex::alle_lehrer(kartei, tabelle);
    }

    std::unique_ptr<model::plantyp> plan = std::make_unique<model::plantyp>();
    cardindex::lehrertyp kartei;
    // Value-initialised, so the table starts with nothing in it before alle_lehrer fills it.
    model::lehrertabelle_t tabelle{};
};

TEST_F(DemoSchoolFiles, EightClassesWithTimesAndAFullWeek)
{
    // Classes are numbered from 1; exactly the first eight have a name, and every later one up to
    // klassen_anzahl must be empty.
    for (int k = 1; k <= model::klassen_anzahl; ++k)
        EXPECT_EQ(plan->klasse(k).klasse.empty(), k > 8) << k;
    for (int stunde = 1; stunde <= model::stunden; ++stunde)
        EXPECT_FALSE(plan->zeit(stunde).beginn.empty() || plan->zeit(stunde).ende.empty()) << stunde;
    // Counted over all six days, including Saturday's empty slots.
    int verzichtbar = 0;
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int k = 1; k <= 8; ++k)
            for (int stunde = 1; stunde <= 6; ++stunde) {
                // Only periods 1 to 6 and classes 1 to 8 are checked, never the later periods or
                // classes.
                const model::stundentyp& slot = plan->linke_stunde(tag, stunde, k);
                // Monday to Friday every class has its first six periods; Saturday is free.
                EXPECT_EQ(slot.lehrer.empty() || slot.fach.empty() || slot.raum.empty(), tag == 6)
                    << tag << " " << stunde << " " << k;
                verzichtbar += slot.ist_verzichtbar() ? 1 : 0;
            }
    EXPECT_GE(verzichtbar, 3);
}

// Every teacher and room mark of periods 1 to stunden on Monday to Friday is collected as text; a
// set, so several columns marked in the same period give one entry.
TEST_F(DemoSchoolFiles, MondayShowsEveryKindOfMarkAndTheOtherDaysNone)
{
    std::set<std::string> marken;
    for (int tag = 1; tag <= 5; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde) {
            // The colour lists hold one entry per column, while columns are numbered from 1; hence
            // the index spalte - 1.
            const auto lehrer = editor::lehrer_farben(*plan, tabelle, tag, stunde);
            const auto raeume = editor::raum_farben(*plan, tag, stunde);
            for (int spalte = 1; spalte <= model::spalten; ++spalte) {
                // For Monday's second period this gives "Mo2", the form the expected set uses.
                const std::string wo = std::string(model::tage_kurz[tag]) + std::to_string(stunde);
                if (lehrer[spalte - 1] == ui::colors::red)
                    marken.insert(wo + " Lehrer rot");
                if (lehrer[spalte - 1] == ui::colors::purple)
                    marken.insert(wo + " Lehrer lila");
                if (raeume[spalte - 1] == ui::colors::red)
                    marken.insert(wo + " Raum rot");
            }
        }
    // Period 2 a teacher twice, period 4 a blocked teacher and a room twice,
    // period 5 a code without a card.
    EXPECT_EQ(marken, (std::set<std::string>{"Mo2 Lehrer rot", "Mo4 Lehrer rot", "Mo4 Raum rot", "Mo5 Lehrer lila"}));
}

// Every card needs a last name, a first name and a street. Only cards with ist_lehrer equal to 1
// count as teachers and need both codes and both hour fields; every other card must have no
// two-letter code.
TEST_F(DemoSchoolFiles, CardsOfTeachersAndStaff)
{
    int lehrer = 0;
    int mit_sperre = 0;
    for (int nummer = 1; nummer <= kartei.anzahl(); ++nummer) {
        const cardindex::karteikarte& karte = kartei.gespeicherte_karte(nummer);
        SCOPED_TRACE(karte.nachname.str());
        EXPECT_FALSE(karte.nachname.empty() || karte.vorname.empty() || karte.strasse.empty());
        if (karte.ist_lehrer != 1) {
            EXPECT_TRUE(karte.kuerzel2.empty());
            continue;
        }
        ++lehrer;
        EXPECT_EQ(karte.kuerzel2.text().size(), 2u);
        EXPECT_EQ(karte.kuerzel4.text().size(), 4u);
        EXPECT_FALSE(karte.unterrichtsstunden.empty() || karte.pflichtstunden.empty());
        // The rows of a built-in array lie one after another, so the first 54 entries are searched
        // as one flat run for a 1.
        const auto* gesperrt = &karte.gesperrt[0][0];
        mit_sperre += std::find(gesperrt, gesperrt + 54, 1) != gesperrt + 54 ? 1 : 0;
    }
    EXPECT_GE(lehrer, 12);
    // At least two cards are not teachers' cards.
    EXPECT_GE(kartei.anzahl() - lehrer, 2);
    EXPECT_GE(mit_sperre, 3);
}

TEST_F(DemoSchoolFiles, EverySubjectAndRoomOfThePlanHasItsLongName)
{
    const editor::namensliste faecher = editor::lies_namensliste(demo + "faecherkrz.int");
    const editor::namensliste raeume = editor::lies_namensliste(demo + "raumkrz.int");
    // Every slot of the plan, Saturday included; empty subject or room fields are skipped.
    for (const auto& tag : plan->stundenplan)
        for (const auto& stunde : tag)
            for (const model::stundentyp& slot : stunde) {
                if (!slot.fach.empty()) {
                    // The check passes only when the lookup yields something other than the short
                    // code itself.
                    EXPECT_NE(editor::bezeichnung_von(faecher, slot.fach.text()), slot.fach.text());
                }
                if (!slot.raum.empty()) {
                    EXPECT_NE(editor::bezeichnung_von(raeume, slot.raum.text()), slot.raum.text());
                }
            }
}

} // namespace

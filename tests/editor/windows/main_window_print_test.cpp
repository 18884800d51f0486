// The print commands of the menu "Drucken" with the print choice on the real window.
#include "main_window_fixture.h"

#include "printing/windows/print_choice_dialog.h"
#include "ui/recording_printer.h"

#include <QListWidget>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <optional>

namespace {

using Kind = ui::ScriptedPrompter::Shown::Kind;

constexpr int skala = 6; // the recording printer's device pixels per logical unit

class PrintCommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The choice dialog form4 goes in the first slot and the other five stay empty, so every
        // choice a command opens is form4.
        form->set_nebenfenster({&form4, nullptr, nullptr, nullptr, nullptr, nullptr});
        // Jobs go to the recording printer, so tests can read back each drawn text and its
        // position.
        form->set_drucker(drucker);
        // A fixed clock makes the date line on each printout predictable.
        form->set_uhr([] { return rtl::Date{2026, 12, 14}; });
    }

    void TearDown() override
    {
        // The hook lives on the shared application, so it is cleared to keep it from reaching the
        // next test.
        app().modal_hook = nullptr;
        MainWindowTest::TearDown();
    }

    model::plantyp& plan() { return sitzung->plan; }

    // Sets teacher and room of one slot. Column 2×class−1 is a class's first lesson and 2×class
    // its second.
    void lehrer(int tag, int stunde, int spalte, std::string_view code, std::string_view raum = "")
    {
        plan().slot(tag, stunde, spalte).lehrer.assign(code);
        plan().slot(tag, stunde, spalte).raum.assign(raum);
    }

    // What the choice showed when it opened, and how often it opened.
    struct Gezeigt {
        // Counts every opening, including those ended by the close box.
        int mal = 0;
        std::vector<std::string> eintraege;
        bool sortiert = false;
    };

    // Answers the print choice: the rows are selected (in the given order),
    // then the button is pressed and its result goes back to the command.
    void waehle(std::vector<int> zeilen, QPushButton& (printing::TForm4::*knopf)() = &printing::TForm4::ok_button,
                bool alle = false)
    {
        // Runs in place of the dialog's modal loop each time a command opens the choice. What it
        // returns is the result the command sees.
        app().modal_hook = [this, zeilen, knopf, alle](QDialog& dialog) {
            EXPECT_EQ(&dialog, &form4);
            ++gezeigt.mal;
            gezeigt.eintraege = form4.eintraege();
            gezeigt.sortiert = form4.sortiert();
            // Each opening must start with no row selected, so a choice cannot leak from one
            // command into the next.
            EXPECT_TRUE(form4.gewaehlte_eintraege().empty()) << "a selection survived";
            for (const int zeile : zeilen) {
                QListWidgetItem* eintrag = form4.list_box().item(zeile);
                if (!eintrag) {
                    ADD_FAILURE() << "no row " << zeile;
                    continue;
                }
                eintrag->setSelected(true);
            }
            // alle is pressed after the rows are selected, so when it is used it decides the final
            // selection.
            if (alle)
                form4.alle_button().click();
            (form4.*knopf)().click();
            // The result set by the pressed button is handed back to the command.
            return form4.modal_result();
        };
    }

    // The close box: no button, no result.
    void schliesse_die_wahl()
    {
        app().modal_hook = [this](QDialog&) {
            ++gezeigt.mal;
            // none stands for closing the window without a button. The tests expect the command to
            // print nothing on it.
            return ui::ModalResult::none;
        };
    }

    // The text at the logical place (x, y) of job i, "" when none.
    std::string text_bei(std::size_t job, int x, int y) const
    {
        // Positions are compared in device pixels, so logical (5, 15) matches (30, 90) at skala 6.
        // Only the job's first page is searched.
        for (const auto& op : drucker.jobs.at(job).pages.at(0))
            if (op.kind == ui::DrawOp::Kind::text && op.x1 == x * skala && op.y1 == y * skala)
                return op.text;
        return "";
    }

    // Whether job i holds the text anywhere.
    bool enthaelt(std::size_t job, const std::string& text) const
    {
        for (const auto& op : drucker.jobs.at(job).pages.at(0))
            if (op.kind == ui::DrawOp::Kind::text && op.text == text)
                return true;
        return false;
    }

    printing::TForm4 form4;
    // One page of 800 by 1100 logical units, recorded in device pixels.
    ui::RecordingPrinter drucker{800 * skala, 1100 * skala};
    Gezeigt gezeigt;
};

TEST_F(PrintCommandsTest, GesamtplanOffersTheSixDaysAndPrintsTheChosenOnesInWeekOrder)
{
    lehrer(2, 1, 1, "AB");
    waehle({4, 1}); // "Fr" first, then "Di"
    form->Gesamtplan1->trigger();
    // The six days are offered unsorted in week order. The jobs still come out Di then Fr,
    // although Fr was chosen first.
    EXPECT_EQ(gezeigt.eintraege, (std::vector<std::string>{"Mo", "Di", "Mi", "Do", "Fr", "Sa"}));
    EXPECT_FALSE(gezeigt.sortiert);
    ASSERT_EQ(drucker.jobs.size(), 2u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::landscape);
    EXPECT_EQ(text_bei(0, 5, 15), "Di");
    EXPECT_EQ(text_bei(0, 65, 76), "AB");
    EXPECT_EQ(text_bei(1, 5, 15), "Fr");
    EXPECT_EQ(text_bei(0, 5, 780), "Stand: 14.12.2026");
    EXPECT_TRUE(prompter.shown.empty());
    // One command: printed into a file, its jobs are the pages of that file.
    EXPECT_NE(drucker.jobs[0].command, 0);
    EXPECT_EQ(drucker.jobs[1].command, drucker.jobs[0].command);
}

TEST_F(PrintCommandsTest, ClassesAreOfferedByNameAndPrintedByPosition)
{
    plan().klasse(1).klasse.assign("5a");
    plan().klasse(2).klasse.assign("5b");
    plan().klasse(4).klasse.assign("6a");
    // Classes without a name are left out, so row 2 is 6a, the name of class 4. Row 3 is 13, the
    // name of class 20.
    plan().klasse(20).klasse.assign("13");
    waehle({2});
    form->Klassenplan1->trigger();
    EXPECT_EQ(gezeigt.eintraege, (std::vector<std::string>{"5a", "5b", "6a", "13"}));
    EXPECT_FALSE(gezeigt.sortiert);
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);
    EXPECT_TRUE(enthaelt(0, "Klasse: 6a"));

    waehle({3});
    form->Klassenplanquer1->trigger();
    ASSERT_EQ(drucker.jobs.size(), 2u);
    EXPECT_EQ(drucker.jobs[1].orientation, ui::Orientation::landscape);
    EXPECT_TRUE(enthaelt(1, "13"));
    // The landscape class plan is a separate command, so its job carries a different command id.
    EXPECT_NE(drucker.jobs[1].command, drucker.jobs[0].command);
}

TEST_F(PrintCommandsTest, TeachersAreSortedOnceAndPrintedTopDownWhateverTheOrderOfSelection)
{
    lehrer(1, 1, 1, "Xy");
    lehrer(1, 2, 1, "ab");
    lehrer(3, 4, 2, "AB");  // a second lesson
    // Four lessons give three distinct codes, listed AB, ab, Xy. ab appears once although it is
    // used twice.
    lehrer(6, 9, 40, "ab"); // class 20
    // Rows 2 then 0 are chosen, but the jobs follow list order: AB before Xy.
    waehle({2, 0});
    form->Lehrerplan1->trigger();
    EXPECT_EQ(gezeigt.eintraege, (std::vector<std::string>{"AB", "ab", "Xy"}));
    EXPECT_TRUE(gezeigt.sortiert);
    ASSERT_EQ(drucker.jobs.size(), 2u);
    EXPECT_TRUE(enthaelt(0, "Lehrer: AB"));
    EXPECT_TRUE(enthaelt(1, "Lehrer: Xy"));
}

TEST_F(PrintCommandsTest, AlleSelectsEveryRoomAndTheNextChoiceStartsEmpty)
{
    lehrer(1, 1, 1, "AB", "R2");
    lehrer(1, 1, 3, "CD", "101");
    // With no rows chosen and alle pressed, every room is selected, listed 101 before R2.
    waehle({}, &printing::TForm4::ok_button, true);
    form->Raumplan1->trigger();
    EXPECT_EQ(gezeigt.eintraege, (std::vector<std::string>{"101", "R2"}));
    ASSERT_EQ(drucker.jobs.size(), 2u);
    EXPECT_TRUE(enthaelt(0, "Raum: 101"));
    EXPECT_TRUE(enthaelt(1, "Raum: R2"));

    // The second opening must start empty, and OK with nothing selected adds no job.
    waehle({}); // OK with nothing selected
    form->Raumplan1->trigger();
    EXPECT_EQ(gezeigt.mal, 2);
    EXPECT_EQ(drucker.jobs.size(), 2u);
}

TEST_F(PrintCommandsTest, AlleOnAnEmptyListPrintsNothing)
{
    // With no teachers in the plan the list is empty, so alle selects nothing and nothing is
    // printed.
    waehle({}, &printing::TForm4::ok_button, true);
    form->Lehrerplan1->trigger();
    EXPECT_EQ(gezeigt.mal, 1);
    EXPECT_TRUE(gezeigt.eintraege.empty());
    EXPECT_TRUE(drucker.jobs.empty());
}

TEST_F(PrintCommandsTest, AbbrechenOrTheCloseBoxPrintsAndAsksNothing)
{
    lehrer(1, 1, 1, "AB", "R1");
    plan().klasse(1).klasse.assign("5a");
    for (QAction* befehl : {form->Gesamtplan1, form->Klassenplan1, form->Klassenplanquer1, form->Lehrerplan1,
                            form->Raumplan1, form->Vertretungsplan1}) {
        // Each command is cancelled once with a row and alle selected, then closed by the close
        // box: six commands, two openings each, give 12.
        waehle({0}, &printing::TForm4::abbrechen_button, true);
        befehl->trigger();
        schliesse_die_wahl();
        befehl->trigger();
    }
    EXPECT_EQ(gezeigt.mal, 12);
    EXPECT_TRUE(drucker.jobs.empty());
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PrintCommandsTest, VertretungsplanAsksOnceAfterOkEvenWithoutASelection)
{
    lehrer(1, 1, 1, "AB");
    lehrer(1, 1, 3, "CD");
    // Answers are queued before the command runs. This first question is answered no.
    prompter.answers.push_back(false);
    waehle({});
    form->Vertretungsplan1->trigger();
    EXPECT_EQ(prompter.texts(Kind::question), (std::vector<std::string>{"Mit Vorschlägen drucken?"}));
    EXPECT_TRUE(drucker.jobs.empty());

    prompter.answers.push_back(true);
    // Rows 0 and 1 are AB and CD. Answered yes, one portrait job is printed per teacher.
    waehle({0, 1});
    form->Vertretungsplan1->trigger();
    EXPECT_EQ(prompter.texts(Kind::question).size(), 2u);
    ASSERT_EQ(drucker.jobs.size(), 2u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);
    EXPECT_TRUE(enthaelt(0, "Vertretungsplan: AB"));
    EXPECT_TRUE(enthaelt(1, "Vertretungsplan: CD"));
    EXPECT_EQ(prompter.unexpected, 0);
}

TEST_F(PrintCommandsTest, OverviewsNeedNoChoiceAndOneToSixFollowsTheNumbering)
{
    lehrer(1, 1, 1, "P1");
    lehrer(1, 2, 1, "P2");
    // The hook only counts openings, so a count of 0 proves the overviews never open the choice.
    schliesse_die_wahl();
    form->bersichtsplan1->trigger();
    form->bersichtsplan161->trigger();
    // Zero-based numbering shifts both overviews: the 1-6 print starts one period later, and row
    // labels begin at 0.
    form->Stunden081->trigger();
    form->bersichtsplan161->trigger();
    form->bersichtsplan1->trigger();
    EXPECT_EQ(gezeigt.mal, 0);
    ASSERT_EQ(drucker.jobs.size(), 4u);
    for (const auto& job : drucker.jobs)
        EXPECT_EQ(job.orientation, ui::Orientation::portrait);
    EXPECT_EQ(text_bei(0, 5, 20), "1");  // all periods: row 1 at y = 18
    EXPECT_EQ(text_bei(0, 50, 20), "P1");
    EXPECT_EQ(text_bei(1, 50, 30), "P1"); // 1-6: periods 1 to 6
    EXPECT_EQ(text_bei(2, 50, 30), "P2"); // 1-6 counted from 0: periods 2 to 7
    EXPECT_EQ(text_bei(2, 5, 30), "1");
    EXPECT_EQ(text_bei(3, 5, 20), "0");
}

TEST_F(PrintCommandsTest, TheOrientationOfThePrinterSetupDoesNotOverrideAPrint)
{
    int eingerichtet = 0;
    // The setup hook turns the printer to landscape. Each print command still sets its own
    // orientation, as the portrait jobs show.
    form->druckereinrichtung = [&] {
        ++eingerichtet;
        drucker.set_orientation(ui::Orientation::landscape);
    };
    form->Druckereinrichtung1->trigger();
    EXPECT_EQ(eingerichtet, 1);
    lehrer(1, 1, 1, "AB");
    waehle({0});
    form->Lehrerplan1->trigger();
    form->bersichtsplan1->trigger();
    ASSERT_EQ(drucker.jobs.size(), 2u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);
    EXPECT_EQ(drucker.jobs[1].orientation, ui::Orientation::portrait);
}

TEST_F(PrintCommandsTest, WithoutAPrinterEveryPrintEndsInThePrinterErrorAfterTheChoice)
{
    lehrer(1, 1, 1, "AB", "R1");
    plan().klasse(1).klasse.assign("5a");
    // A full copy, used to check that the failed prints leave the plan unchanged byte for byte.
    const model::plantyp vorher = plan();
    drucker.available = false;
    for (QAction* befehl : {form->Gesamtplan1, form->Klassenplan1, form->Klassenplanquer1, form->Lehrerplan1,
                            form->Raumplan1, form->Vertretungsplan1, form->bersichtsplan1, form->bersichtsplan161}) {
        waehle({0});
        befehl->trigger();
    }
    // Six commands open the choice before failing. The two overviews fail without it, yet all
    // eight report the same error.
    EXPECT_EQ(gezeigt.mal, 6);
    EXPECT_EQ(prompter.errors(), std::vector<std::string>(8, "Zur Zeit ist kein Standard-Drucker gewählt"));
    EXPECT_TRUE(drucker.jobs.empty());
    EXPECT_EQ(std::memcmp(&vorher, &plan(), sizeof vorher), 0);
}

TEST_F(PrintCommandsTest, WithNoPrinterSetTheErrorIsTheSame)
{
    // A second window that is never given a printer. It shares the session and the choice dialog.
    editor::TForm1 ohne_drucker(app(), *sitzung);
    ohne_drucker.FormCreate();
    ohne_drucker.set_nebenfenster({&form4, nullptr, nullptr, nullptr, nullptr, nullptr});
    waehle({1});
    ohne_drucker.Gesamtplan1->trigger();
    ohne_drucker.bersichtsplan1->trigger();
    ohne_drucker.Druckereinrichtung1->trigger(); // no setup dialog to run: nothing happens
    // Only Gesamtplan opens the choice. The two errors come from the two prints, and the setup
    // item adds none.
    EXPECT_EQ(gezeigt.mal, 1);
    EXPECT_EQ(prompter.errors(), std::vector<std::string>(2, "Zur Zeit ist kein Standard-Drucker gewählt"));
}

// The dialog itself, as the commands fill it.
class PrintChoiceDialogTest : public ::testing::Test {
protected:
    // The dialog on its own, not attached to any window.
    printing::TForm4 form4;
};

TEST_F(PrintChoiceDialogTest, LayoutOfTheChoice)
{
    EXPECT_EQ(form4.windowTitle().toStdString(), "zum drucken wählen");
    EXPECT_EQ(form4.size(), QSize(258, 287));
    // Equal minimum and maximum sizes make the dialog fixed in size.
    EXPECT_EQ(form4.minimumSize(), form4.maximumSize());
    EXPECT_EQ(form4.list_box().geometry(), QRect(12, 8, 109, 217));
    EXPECT_EQ(form4.list_box().selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(form4.font().pixelSize(), 13);
    const auto knopf = [](QPushButton& b) { return std::make_pair(b.text().toStdString(), b.geometry()); };
    EXPECT_EQ(knopf(form4.alle_button()), std::make_pair(std::string("alle"), QRect(12, 240, 109, 33)));
    EXPECT_EQ(knopf(form4.abbrechen_button()), std::make_pair(std::string("Abbrechen"), QRect(136, 192, 117, 33)));
    EXPECT_EQ(knopf(form4.ok_button()), std::make_pair(std::string("OK"), QRect(136, 240, 117, 33)));
    EXPECT_TRUE(form4.ok_button().isDefault());
}

TEST_F(PrintChoiceDialogTest, SortedItKeepsTheOrderOfTheChoiceListsAsEntriesAreAdded)
{
    form4.set_sortiert(true);
    form4.hinzufuegen({"b", "\xC4rger", "A", "a", "C"});
    // In sorted mode, entries take their order as they are added: A before a, then b and C, with
    // the non-ASCII entry last.
    EXPECT_EQ(form4.eintraege(), (std::vector<std::string>{"A", "a", "b", "C", "\xC4rger"}));
    form4.leeren();
    form4.set_sortiert(false);
    form4.hinzufuegen({"b", "A"});
    EXPECT_EQ(form4.eintraege(), (std::vector<std::string>{"b", "A"}));
    // Button1Click selects every row.
    form4.Button1Click();
    EXPECT_EQ(form4.gewaehlte_eintraege(), (std::vector<int>{0, 1}));
    form4.ok_button().click();
    EXPECT_EQ(form4.modal_result(), ui::ModalResult::ok);
    // Abbrechen replaces OK's result with abort.
    form4.abbrechen_button().click();
    EXPECT_EQ(form4.modal_result(), ui::ModalResult::abort);
}

} // namespace

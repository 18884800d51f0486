// The file commands of the main window, driven through its menu items.
#include "main_window_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <sys/stat.h>

namespace {

using Kind = ui::ScriptedPrompter::Shown::Kind;

// Uses the main window fixture unchanged; the tests drive the window's file menu actions.
class FileCommandsTest : public MainWindowTest {};

TEST_F(FileCommandsTest, StartsWithoutPlanInTheWorkingFolder)
{
    EXPECT_TRUE(form->kein_plan());
    // The working folder with a trailing slash serves as the program path.
    EXPECT_EQ(sitzung->programm_pfad, folder.path() + "/");
    EXPECT_TRUE(form->plan_dateiname().empty());
    EXPECT_EQ(form->akt_tag(), 1);
    EXPECT_EQ(form->Notebook1->active_page(), "leer");
    EXPECT_EQ(form->TabControl1Tabs->currentIndex(), 0);
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothing)
{
    const QImage before = form->Image1->image();
    // A nullopt answer stands for a cancelled file dialog: one for Laden... and one for Speichern
    // unter...
    prompter.file_names = {std::nullopt, std::nullopt};
    form->Planladen1->trigger();
    form->Planspeichernunter1->trigger();
    EXPECT_TRUE(form->kein_plan());
    EXPECT_TRUE(form->plan_dateiname().empty());
    EXPECT_EQ(form->Image1->image(), before);
    // Nothing has been written to the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(prompter.unexpected, 0);
}

TEST_F(FileCommandsTest, SaveAfterNewAsksForANameAndAfterLoadWritesWithoutOne)
{
    neuer_plan();
    EXPECT_FALSE(form->kein_plan());
    // With no file name yet, Speichern asks through the save dialog with the Velmora filter and
    // writes the full 37340-byte plan.
    prompter.file_names = {path("woche.vlm")};
    form->Planspeichern1->trigger();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, Kind::save_dialog);
    EXPECT_EQ(prompter.shown[0].text, "Velmora|*.vlm");
    EXPECT_EQ(prompter.shown[0].default_extension, "*.vlm");
    EXPECT_EQ(bytes_of(path("woche.vlm")).size(), 37340u);

    prompter.file_names = {path("woche.vlm")};
    form->Planladen1->trigger();
    EXPECT_EQ(prompter.shown.back().kind, Kind::open_dialog);
    EXPECT_EQ(form->plan_dateiname(), path("woche.vlm"));

    sitzung->plan.slot(1, 1, 1).lehrer.assign("Mu");
    // After a load the plan has a file name, so a second Speichern shows no dialog.
    const auto shown_before = prompter.shown.size();
    form->Planspeichern1->trigger();
    EXPECT_EQ(prompter.shown.size(), shown_before);
    const auto saved = bytes_of(path("woche.vlm"));
    // Slot 1,1,1's teacher comes first in the file as a length byte followed by its characters:
    // "Mu" gives 2 and then 'M'.
    EXPECT_EQ(saved[0], 2);
    EXPECT_EQ(saved[1], 'M');
}

TEST_F(FileCommandsTest, SaveBeforeAnyPlanWritesZeroBytes)
{
    // Saving before any plan still asks for a name and writes a full-size file made only of zero
    // bytes.
    prompter.file_names = {path("leer.vlm")};
    form->Planspeichern1->trigger();
    const auto saved = bytes_of(path("leer.vlm"));
    ASSERT_EQ(saved.size(), 37340u);
    EXPECT_TRUE(std::all_of(saved.begin(), saved.end(), [](char c) { return c == 0; }));
}

TEST_F(FileCommandsTest, SaveAsReplacesAnExistingFileWithoutAQuestion)
{
    // The 50000-byte file is cut to the plan's 37340 bytes, so Speichern unter truncates the file
    // rather than writing over its start.
    write_bytes(path("alt.vlm"), std::vector<char>(50000, 'x'));
    neuer_plan();
    prompter.file_names = {path("alt.vlm")};
    form->Planspeichernunter1->trigger();
    EXPECT_EQ(bytes_of(path("alt.vlm")).size(), 37340u);
    EXPECT_TRUE(prompter.texts(Kind::question).empty());
    EXPECT_EQ(form->plan_dateiname(), path("alt.vlm"));
}

TEST_F(FileCommandsTest, LoadShowsTheLoadedPlanOnTheDayShown)
{
    auto plan = std::make_unique<model::plantyp>();
    plan->slot(1, 1, 1).lehrer.assign("ABCD");
    // The plan is written with model::speichere_plan directly, so loading must read the format the
    // model writes.
    model::speichere_plan(*plan, path("plan.vlm"));
    prompter.file_names = {path("plan.vlm")};
    form->Planladen1->trigger();
    EXPECT_EQ(sitzung->plan.slot(1, 1, 1).lehrer.text(), "ABCD");
    EXPECT_TRUE(prompter.errors().empty());
    EXPECT_EQ(form->akt_tag(), 1);
}

// After "Laden..." the edits of the page shown hold the loaded plan's texts
// of the selected cell, so neither typing nor the copy button brings the old
// plan's texts into the new one; "Neu" leaves them empty.
TEST_F(FileCommandsTest, AfterLoadOrNewTheEditsShowWhatThePlanHolds)
{
    auto plan = std::make_unique<model::plantyp>();
    plan->slot(1, 2, 1).lehrer.assign("CD");
    plan->slot(1, 2, 1).fach.assign("De");
    plan->klasse(1).klasse.assign("6b");
    plan->zeit(2).beginn.assign("8:50");
    model::speichere_plan(*plan, path("neu.vlm"));
    // Each case selects a cell whose page shows the given edit: a lesson, a class header (period
    // 0) or a time cell (class 0). The edit is reached through a member pointer.
    const struct {
        int klasse;
        int stunde;
        ui::qt::Edit* editor::TForm1::*edit;
        const char* page;
        const char* loaded;
    } cases[] = {
        {1, 2, &editor::TForm1::edit1, "Plan", "CD"},
        {1, 2, &editor::TForm1::edit2, "Plan", "De"},
        {1, 0, &editor::TForm1::Edit7, "Klassen", "6b"},
        {0, 2, &editor::TForm1::edit10, "Stunden", "8:50"},
    };
    for (const auto& c : cases) {
        neuer_plan();
        click_cell(c.klasse, c.stunde);
        // Applies the member pointer to the current window, which each iteration's neuer_plan
        // keeps.
        ui::qt::Edit& edit = *(form.get()->*c.edit);
        // The typed text must be replaced by the loaded plan's text, and the following neuer_plan
        // must clear it again.
        edit.setText("AB");
        prompter.file_names = {path("neu.vlm")};
        form->Planladen1->trigger();
        EXPECT_EQ(form->Notebook1->active_page(), c.page);
        EXPECT_EQ(edit.ansi_text(), c.loaded) << c.page;
        neuer_plan();
        EXPECT_EQ(edit.ansi_text(), "") << c.page;
    }
    EXPECT_TRUE(prompter.errors().empty());

    // The copy button takes the loaded lesson into the next period.
    click_cell(1, 2);
    form->edit1->setText("AB");
    prompter.file_names = {path("neu.vlm")};
    form->Planladen1->trigger();
    // SpeedButton1 copies the selected period's lesson into the next period. It must copy CD and
    // De from the loaded plan, not the typed AB.
    form->SpeedButton1->click();
    EXPECT_EQ(sitzung->plan.slot(1, 2, 1).lehrer.text(), "CD");
    EXPECT_EQ(sitzung->plan.slot(1, 3, 1).lehrer.text(), "CD");
    EXPECT_EQ(sitzung->plan.slot(1, 3, 1).fach.text(), "De");
}

struct FailureCase {
    const char* name;
    const char* message;
};

// Each parameter names one way a load can fail and gives the message the error box must show.
class LoadFailureTest : public MainWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailureTest, ShowsTheGermanMessageInTheErrorBoxAndKeepsThePlan)
{
    const FailureCase& failure = GetParam();
    std::string name = path("fehlt.vlm");
    // A path inside a folder that does not exist.
    if (std::string(failure.name) == "folder")
        name = path("kein_ordner/plan.vlm");
    if (std::string(failure.name) == "short")
        write_bytes(name, std::vector<char>(100, 'a'));
    if (std::string(failure.name) == "refused")
        std::filesystem::create_directory(name); // a folder cannot be read as a plan, not even by root

    // A change to the current plan, which a failed load must keep.
    sitzung->plan.slot(2, 3, 4).fach.assign("De");
    prompter.file_names = {name};
    form->Planladen1->trigger();
    ASSERT_EQ(prompter.errors(), std::vector<std::string>{failure.message});
    EXPECT_EQ(prompter.shown.back().title, "Velmora");
    EXPECT_EQ(sitzung->plan.slot(2, 3, 4).fach.text(), "De");
    EXPECT_TRUE(form->plan_dateiname().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFailureTest,
                         ::testing::Values(FailureCase{"file", "Datei nicht gefunden"},
                                           FailureCase{"folder", "Ungültiger Dateiname"},
                                           FailureCase{"short", "Versuch hinter dem Dateiende zu lesen"},
                                           FailureCase{"refused", "Dateizugriff verweigert"}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(FileCommandsTest, AFailedSaveLeavesThePreviousFileAndShowsTheError)
{
    // A full-size file of 'p' bytes must come through the failed save byte for byte.
    write_bytes(path("plan.vlm"), std::vector<char>(37340, 'p'));
    neuer_plan();
    // The file's folder is gone by the time the user saves.
    prompter.file_names = {path("weg/plan.vlm")};
    // Saving into the missing folder weg fails with the invalid file name message.
    form->Planspeichernunter1->trigger();
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Ungültiger Dateiname"});
    EXPECT_EQ(bytes_of(path("plan.vlm")), std::vector<char>(37340, 'p'));
}

TEST_F(FileCommandsTest, MenusHoldEveryItemInItsOrder)
{
    // Separators appear as "-", so the checks cover both the order of the entries and their
    // grouping.
    const auto captions = [](QMenu* menu) {
        std::vector<std::string> result;
        for (QAction* action : menu->actions())
            result.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        return result;
    };
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "Datei");
    EXPECT_EQ(bar[1]->text(), "Optionen");
    EXPECT_EQ(bar[2]->text(), "Extras");
    EXPECT_EQ(captions(bar[0]->menu()),
              (std::vector<std::string>{"Neu", "Laden...", "Speichern", "Speichern unter...", "-", "Export UVD.txt",
                                        "-", "Drucken", "Druckereinrichtung...", "-", "Lehrerdatei...",
                                        "Vertretungsplan...", "-", "Info", "-", "Programmende"}));
    // druck1 is a QMenu held by the window; its eight entries are checked the same way.
    EXPECT_EQ(captions(form->druck1),
              (std::vector<std::string>{"Gesamtplan", "Klassenplan", "Klassenplan quer", "Lehrerplan", "Raumplan",
                                        "Übersichtsplan", "Übersichtsplan (1-6)", "Vertretungsplan"}));
    EXPECT_EQ(captions(bar[1]->menu()),
              (std::vector<std::string>{"doppelten Lehrereinsatz anzeigen", "doppelte Raumnutzung anzeigen", "-",
                                        "Klassenplan anzeigen", "Raum/Lehrerplan anzeigen", "Statistik anzeigen",
                                        "Lehrereinsatz anzeigen", "-", "Raum \"tu\" gelb unterlegen (Ausdruck)",
                                        "Raum \"sw\" blau unterlegen (Ausdruck)",
                                        "Fach/Raum \"fö\" grün unterlegen (Ausdruck)",
                                        "Klassenlehrer unterlegen (Ausdruck Kl-Plan quer)", "-",
                                        "Stunden 0-8 (statt 1-9)"}));
    EXPECT_EQ(captions(bar[2]->menu()),
              (std::vector<std::string>{"Lehrer ersetzen...", "Fächerbezeichnungen...", "Raumbezeichnungen..."}));
}

TEST_F(FileCommandsTest, ProgrammendeClosesTheMainWindow)
{
    form->Programmende1->trigger();
    // Programmende closes the window, which leaves it hidden.
    EXPECT_FALSE(form->isVisible());
}

} // namespace

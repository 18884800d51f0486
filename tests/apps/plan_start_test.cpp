// The start of plan: its windows in their order, the cards loaded at start,
// and the road from the old teacher file to a blocked period in the grid.
#include "tests/support/test_folder.h"
#include "apps/plan_start.h"

#include "cardindex/old_teacher_records.h"
#include "cardindex/windows/card_print_choice.h"
#include "cardindex/windows/card_window.h"
#include "cardindex/windows/name_list_window.h"
#include "editor/windows/about_box.h"
#include "editor/windows/name_list_windows.h"
#include "editor/windows/replace_teacher_dialog.h"
#include "printing/windows/print_choice_dialog.h"
#include "substitution/windows/substitution_window.h"
#include "model/plan_file.h"
#include "editor/windows/main_window.h"
#include "ui/qt/application.h"
#include "ui/qt/form.h"
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace {

// Value-initialised, so every field the test does not set is zero; only the surname, the
// two-letter code and the taught hours "24" are filled in.
cardindex::lehrdat_satz lehrer(const char* nachname, const char* kuerzel)
{
    cardindex::lehrdat_satz satz{};
    satz.nachname.assign(nachname);
    satz.kuerzel2.assign(kuerzel);
    satz.unterrichtsstunden.assign("24");
    return satz;
}

class PlanStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working directory moves into the test folder because the program takes its path from
        // it; test one expects programm_pfad to be the folder plus "/".
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        // Messages, file choices and errors go to the scripted prompter, which records them
        // instead of showing them.
        app().set_prompter(prompter);
    }
    void TearDown() override
    {
        // The hook captures locals of the finished test, so it is cleared before a later test can
        // show a dialog.
        app().modal_hook = nullptr;
        std::filesystem::current_path(previous);
    }
    static ui::qt::Application& app() { return ui::qt::Application::instance(); }
    std::string file(const char* name) const { return folder.path() + "/" + name; }

    void write_lehrdat(const std::vector<cardindex::lehrdat_satz>& saetze) const
    {
        // The records are dumped as raw bytes, one sizeof(lehrdat_satz) after another, as the old
        // teacher file holds them.
        std::ofstream out(file("lehrdat.int"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(saetze.data()),
                  static_cast<std::streamsize>(saetze.size() * sizeof(cardindex::lehrdat_satz)));
    }

    // The most strongly inked pixel of the teacher's text in the cell of
    // period 2, class 1 tells its colour.
    static QRgb teacher_colour(const editor::TForm1& form)
    {
        const QImage& image = form.Image1->image();
        // The search starts from white and keeps the pixel with the lowest green value. Black, red
        // and purple ink all have less green than white, so the strongest stroke wins.
        QRgb inked = 0xFFFFFFFF;
        // The box x 65..94, y 151..169 lies inside the grid cell of period 2, class 1.
        for (int x = 65; x < 95; ++x)
            for (int y = 151; y < 170; ++y)
                if (qGreen(image.pixel(x, y)) < qGreen(inked))
                    inked = image.pixel(x, y);
        return inked;
    }

    // True when the grid and the status bar show the model: drawing the day
    // again changes nothing on screen.
    static bool shows_the_model(editor::TForm1& form)
    {
        // A snapshot of the grid and the three status panels is compared after a full rebuild and
        // a redraw of the current day.
        const QImage before = form.Image1->image();
        const std::array<std::string, 3> status = {form.StatusBar1->panel(0), form.StatusBar1->panel(1),
                                                   form.StatusBar1->panel(2)};
        form.aufbau_plan();
        form.anzeigen(form.akt_tag());
        return form.Image1->image() == before && status[0] == form.StatusBar1->panel(0) &&
               status[1] == form.StatusBar1->panel(1) && status[2] == form.StatusBar1->panel(2);
    }

    // A plan whose Monday period 2 of class 1 is taught by Zz.
    void write_plan(const std::string& name) const
    {
        auto plan = std::make_unique<model::plantyp>();
        plan->klasse(1).klasse.assign("5a");
        plan->slot(1, 2, 1).lehrer.assign("Zz");
        // The plan holds class "5a" and teacher "Zz" in Monday period 2 of class 1; every other
        // slot is left as the constructor made it.
        model::speichere_plan(*plan, name);
    }

    velmora::test::TestFolder folder;
    std::filesystem::path previous;
    ui::ScriptedPrompter prompter;
};

TEST_F(PlanStartTest, CreatesTheElevenWindowsAndStartsWithoutTeacherFilesWithoutAnError)
{
    // In an empty folder start-up asks nothing and loads no cards.
    plan_programm programm(app());
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(programm.Form1->windowTitle(), "Velmora V2.2");
    EXPECT_EQ(programm.sitzung.programm_pfad, folder.path() + "/");
    EXPECT_EQ(programm.kartei.anzahl(), 0);
    // These ten windows plus the main window Form1, checked above, make the eleven of the test
    // name.
    const std::vector<std::pair<ui::qt::Form*, const char*>> windows = {
        {programm.frm_lehrerkartei.get(), "Adress- und Lehrerkartei"},
        {programm.Form3.get(), "Namensliste"},
        {programm.Form4.get(), "zum drucken wählen"},
        {programm.AboutBox.get(), "Info"},
        {programm.Form5.get(), "Vertretungsplan"},
        {programm.Form6.get(), "Lehrerwahl"},
        {programm.Form7.get(), "Lehrer ersetzen"},
        {programm.Form8.get(), "Fächer"},
        {programm.Form9.get(), "Raumbezeichnungen"},
        {programm.frm_lehrerkartei_druck.get(), "drucken"},
    };
    for (const auto& [window, caption] : windows)
        EXPECT_EQ(window->windowTitle().toStdString(), caption);
}

TEST_F(PlanStartTest, InfoAndSubstitutionItemsShowTheirWindowsModally)
{
    plan_programm programm(app());
    std::vector<QString> shown;
    // The hook answers each modal dialog with ok without showing it, and records its caption so
    // the order can be checked.
    app().modal_hook = [&](QDialog& dialog) {
        shown.push_back(dialog.windowTitle());
        return ui::ModalResult::ok;
    };
    programm.Form1->Info1->trigger();
    programm.Form1->Vertretungsplan2->trigger();
    EXPECT_EQ(shown, (std::vector<QString>{"Info", "Vertretungsplan"}));
}

TEST_F(PlanStartTest, FromTheOldTeacherFileToABlockedPeriodInTheGrid)
{
    // Both old records are loaded at start, with no error.
    write_lehrdat({lehrer("Zander", "Za"), lehrer("Albers", "Al")});
    plan_programm programm(app());
    EXPECT_TRUE(prompter.errors().empty());
    EXPECT_EQ(programm.kartei.anzahl(), 2);

    // "Neu" saves the store as a card file of two 1300-byte cards, 2600 bytes.
    programm.Form1->Neu1->trigger();
    ASSERT_TRUE(std::filesystem::exists(file("adresslehrdat.int")));
    EXPECT_EQ(std::filesystem::file_size(file("adresslehrdat.int")), 2u * 1300u);
    // Entry 1 of the teacher table is Albers's "Al": the cards are in surname order, so Albers
    // comes before Zander.
    EXPECT_EQ(programm.sitzung.lehrertabelle[1].kuerzel.text(), "Al");

    editor::TForm1& form = *programm.Form1;
    programm.sitzung.plan.slot(1, 2, 1).lehrer.assign("Za");
    // With a known teacher who has no blocked period there, the cell is drawn in black ink, red
    // below 60.
    form.feld(1, 2, 1, false);
    EXPECT_LT(qRed(teacher_colour(form)), 60); // known and free: black

    // The card window shows card 1 (Albers); step to Zander, block Monday period 2, close.
    std::string first_shown;
    // Inside the modal card window: record which card is shown, step once with SpeedButton3, click
    // the blocking grid at (30, 35), then close with BitBtn1.
    app().modal_hook = [&](QDialog&) {
        first_shown = programm.kartei.karte.nachname.str();
        programm.frm_lehrerkartei->SpeedButton3Click();
        programm.frm_lehrerkartei->Image1MouseDown(30, 35);
        programm.frm_lehrerkartei->BitBtn1Click();
        return ui::ModalResult::ok;
    };
    form.Lehrerdatei1->trigger();
    EXPECT_EQ(first_shown, "Albers");
    EXPECT_TRUE(prompter.errors().empty());
    // Zander is entry 2 of the teacher table, and the click blocked his Monday period 2.
    EXPECT_TRUE(programm.sitzung.lehrertabelle[2].ist_gesperrt(1, 2));
    EXPECT_EQ(form.Notebook1->active_page(), "leer");

    // Drawn again, the cell's teacher now shows in red ink: high red, low green.
    form.feld(1, 2, 1, false);
    const QRgb colour = teacher_colour(form);
    EXPECT_GT(qRed(colour), 150);
    EXPECT_LT(qGreen(colour), 100);
}

TEST_F(PlanStartTest, InAnEmptyFolderTheFirstCardIsEnteredAfterNeu)
{
    plan_programm programm(app());
    editor::TForm1& form = *programm.Form1;
    form.Neu1->trigger();
    EXPECT_TRUE(prompter.shown.empty());
    // After "Neu" in an empty folder the screen matches the model, with no message.
    EXPECT_TRUE(shows_the_model(form));
    // The empty store is saved as an empty card file, without a nameless card.
    ASSERT_TRUE(std::filesystem::exists(file("adresslehrdat.int")));
    EXPECT_EQ(std::filesystem::file_size(file("adresslehrdat.int")), 0u);

    // The code "M\xfc" belongs to no card yet.
    programm.sitzung.plan.slot(1, 2, 1).lehrer.assign("M\xfc");
    form.feld(1, 2, 1, false);
    // An unknown teacher is drawn in purple, with both red and blue above 100.
    const QRgb purple = teacher_colour(form);
    EXPECT_GT(qRed(purple), 100);
    EXPECT_GT(qBlue(purple), 100);

    app().modal_hook = [&](QDialog&) {
        // SpeedButton4 starts a new card; edit 1 takes the surname and edit 7 the two-letter code
        // before BitBtn1 closes the window.
        programm.frm_lehrerkartei->SpeedButton4Click();
        programm.frm_lehrerkartei->edit(1).setText("Müller");
        programm.frm_lehrerkartei->edit(7).setText("Mü");
        programm.frm_lehrerkartei->BitBtn1Click();
        return ui::ModalResult::ok;
    };
    form.Lehrerdatei1->trigger();
    EXPECT_TRUE(prompter.shown.empty());
    ASSERT_EQ(std::filesystem::file_size(file("adresslehrdat.int")), 1300u);
    cardindex::lehrertyp gelesen;
    gelesen.laden(file("adresslehrdat.int"));
    // The typed names come back from the file in the single-byte form, the same bytes as the code
    // put into the slot above.
    EXPECT_EQ(gelesen.gespeicherte_karte(1).nachname.str(), "M\xfcller");
    EXPECT_EQ(gelesen.gespeicherte_karte(1).kuerzel2.str(), "M\xfc");

    form.feld(1, 2, 1, false);
    // Now the code matches a card, so the same cell turns black.
    EXPECT_LT(qRed(teacher_colour(form)), 60); // a known teacher: black
}

TEST_F(PlanStartTest, WithoutCardFileTheCardsOfTheStartGoOn)
{
    // Only the old address file: start-up imports it, and "Neu" keeps and saves those cards.
    cardindex::lehrer_satz satz{};
    satz.nachname.assign("Albers");
    std::ofstream(file("lehrer.int"), std::ios::binary).write(reinterpret_cast<const char*>(&satz), sizeof satz);
    plan_programm programm(app());
    // "Neu" saves the card imported at start instead of an empty store.
    programm.Form1->Neu1->trigger();
    EXPECT_TRUE(prompter.shown.empty());
    cardindex::lehrertyp gelesen;
    gelesen.laden(file("adresslehrdat.int"));
    ASSERT_EQ(gelesen.anzahl(), 1);
    EXPECT_EQ(gelesen.gespeicherte_karte(1).nachname.str(), "Albers");
}

// The cards that start-up took from "lehrer.int" survive "Laden..." (there
// is no card file to read yet) and a "Laden..." whose card file cannot be
// read, and "Lehrerdatei..." writes every one of them.
TEST_F(PlanStartTest, WithoutCardFileTheCardsOfTheStartSurviveLadenAndLehrerdatei)
{
    std::vector<cardindex::lehrer_satz> saetze(2);
    saetze[0].nachname.assign("Albers");
    saetze[1].nachname.assign("Berg");
    // Two old address records, and no card file.
    std::ofstream(file("lehrer.int"), std::ios::binary)
        .write(reinterpret_cast<const char*>(saetze.data()), 2 * sizeof(cardindex::lehrer_satz));
    // The plan lies beside the test folder, not in it, so removing the folder later leaves the
    // plan in place.
    const std::string elsewhere = folder.path() + "-plan.vlm";
    write_plan(elsewhere);
    plan_programm programm(app());
    editor::TForm1& form = *programm.Form1;

    // The scripted prompter answers the open dialog of "Laden..." with this file name.
    prompter.file_names = {elsewhere};
    form.Planladen1->trigger();
    EXPECT_TRUE(prompter.errors().empty());
    EXPECT_EQ(programm.sitzung.plan.slot(1, 2, 1).lehrer.text(), "Zz");
    // With no card file to read, loading the plan keeps the two imported cards.
    EXPECT_EQ(programm.kartei.anzahl(), 2);

    // A FIFO stands at the card file's name, so the next load cannot read it and reports
    // "Dateizugriff verweigert". The store still keeps its two cards.
    ASSERT_EQ(::mkfifo(file("adresslehrdat.int").c_str(), 0644), 0);
    prompter.file_names = {elsewhere};
    form.Planladen1->trigger();
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Dateizugriff verweigert"});
    EXPECT_EQ(programm.kartei.anzahl(), 2);
    // The FIFO is removed so that "Lehrerdatei..." can write a regular file.
    std::filesystem::remove(file("adresslehrdat.int"));

    app().modal_hook = [&](QDialog&) {
        programm.frm_lehrerkartei->BitBtn1Click();
        return ui::ModalResult::ok;
    };
    form.Lehrerdatei1->trigger();
    // The save adds no error; the one recorded came from the FIFO load.
    EXPECT_EQ(prompter.errors().size(), 1u);
    cardindex::lehrertyp gelesen;
    gelesen.laden(file("adresslehrdat.int"));
    ASSERT_EQ(gelesen.anzahl(), 2);
    EXPECT_EQ(gelesen.gespeicherte_karte(1).nachname.str(), "Albers");
    EXPECT_EQ(gelesen.gespeicherte_karte(2).nachname.str(), "Berg");
    std::filesystem::remove(elsewhere);
}

TEST_F(PlanStartTest, LehrerdateiBeforeAnyPlanInAnEmptyFolderWritesAnEmptyCardFile)
{
    plan_programm programm(app());
    const QImage before = programm.Form1->Image1->image();
    // The window is closed with BitBtn1 straight away, which saves the empty store.
    bool shown = false;
    app().modal_hook = [&](QDialog&) {
        shown = true;
        programm.frm_lehrerkartei->BitBtn1Click();
        return ui::ModalResult::ok;
    };
    programm.Form1->Lehrerdatei1->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(std::filesystem::file_size(file("adresslehrdat.int")), 0u);
    // With no plan loaded, the grid image stays exactly as it was.
    EXPECT_EQ(programm.Form1->Image1->image(), before); // no plan: nothing drawn
}

// A command that fails half-way leaves the grid and the status bar showing
// what it has already changed.
TEST_F(PlanStartTest, FailedCommandsShowTheModelTheyLeave)
{
    const std::string elsewhere = folder.path() + "-plan.vlm";
    write_plan(elsewhere);
    plan_programm programm(app());
    editor::TForm1& form = *programm.Form1;
    // "Neu" first creates a card file, which the next step replaces by a FIFO.
    form.Neu1->trigger();

    // "Laden..." reads the plan, then cannot read the card file.
    std::filesystem::remove(file("adresslehrdat.int"));
    ASSERT_EQ(::mkfifo(file("adresslehrdat.int").c_str(), 0644), 0);
    prompter.file_names = {elsewhere};
    form.Planladen1->trigger();
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Dateizugriff verweigert"});
    EXPECT_EQ(programm.sitzung.plan.slot(1, 2, 1).lehrer.text(), "Zz");
    // The plan's file name is taken over even though reading the cards failed.
    EXPECT_EQ(form.plan_dateiname(), elsewhere);
    EXPECT_TRUE(shows_the_model(form));

    // "Neu" empties the plan, then cannot write the card file: the working folder is gone.
    form.Image1MouseDown(Qt::LeftButton, 70, 160);
    ASSERT_FALSE(form.StatusBar1->panel(2).empty());
    // Leaving and deleting the working folder makes the card-file write of "Neu" fail, which is
    // the second recorded error.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder.path());
    form.Neu1->trigger();
    EXPECT_EQ(prompter.errors().size(), 2u);
    EXPECT_TRUE(programm.sitzung.plan.slot(1, 2, 1).lehrer.empty());
    // Panel 2 is emptied along with the plan, and the screen still matches the model.
    EXPECT_TRUE(form.StatusBar1->panel(2).empty());
    EXPECT_TRUE(shows_the_model(form));
    std::filesystem::remove(elsewhere);
}

} // namespace

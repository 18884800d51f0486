// The start of plan: its windows in their order, the cards loaded at start,
// and the road from the old teacher file to a blocked period in the grid.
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
#include "editor/windows/main_window.h"
#include "ui/qt/application.h"
#include "ui/qt/form.h"
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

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
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path().toStdString());
        app().set_prompter(prompter);
    }
    void TearDown() override
    {
        app().modal_hook = nullptr;
        std::filesystem::current_path(previous);
    }
    static ui::qt::Application& app() { return ui::qt::Application::instance(); }
    std::string file(const char* name) const { return folder.path().toStdString() + "/" + name; }

    void write_lehrdat(const std::vector<cardindex::lehrdat_satz>& saetze) const
    {
        std::ofstream out(file("lehrdat.int"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(saetze.data()),
                  static_cast<std::streamsize>(saetze.size() * sizeof(cardindex::lehrdat_satz)));
    }

    QTemporaryDir folder;
    std::filesystem::path previous;
    ui::ScriptedPrompter prompter;
};

TEST_F(PlanStartTest, CreatesTheElevenWindowsAndGoesOnWithoutTeacherFiles)
{
    plan_programm programm(app());
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Datei nicht gefunden"});
    EXPECT_EQ(prompter.shown.at(0).title, "Velmora");
    EXPECT_EQ(programm.Form1->windowTitle(), "Velmora V2.2");
    EXPECT_EQ(programm.sitzung.programm_pfad, folder.path().toStdString() + "/");
    EXPECT_EQ(programm.kartei.anzahl(), 0);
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
    write_lehrdat({lehrer("Zander", "Za"), lehrer("Albers", "Al")});
    plan_programm programm(app());
    EXPECT_TRUE(prompter.errors().empty());
    EXPECT_EQ(programm.kartei.anzahl(), 2);

    programm.Form1->Neu1->trigger();
    ASSERT_TRUE(std::filesystem::exists(file("adresslehrdat.int")));
    EXPECT_EQ(std::filesystem::file_size(file("adresslehrdat.int")), 2u * 1300u);
    EXPECT_EQ(programm.sitzung.lehrertabelle[1].kuerzel.text(), "Al");

    editor::TForm1& form = *programm.Form1;
    programm.sitzung.plan.slot(1, 2, 1).lehrer.assign("Za");
    form.feld(1, 2, 1, false);
    // The most strongly inked pixel of the teacher's text tells its colour.
    const auto teacher_colour = [&] {
        const QImage& image = form.Image1->image();
        QRgb inked = 0xFFFFFFFF;
        for (int x = 65; x < 95; ++x)
            for (int y = 151; y < 170; ++y)
                if (qGreen(image.pixel(x, y)) < qGreen(inked))
                    inked = image.pixel(x, y);
        return inked;
    };
    EXPECT_LT(qRed(teacher_colour()), 60); // known and free: black

    // The card window shows card 1 (Albers); step to Zander, block Monday period 2, close.
    std::string first_shown;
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
    EXPECT_TRUE(programm.sitzung.lehrertabelle[2].ist_gesperrt(1, 2));
    EXPECT_EQ(form.Notebook1->active_page(), "leer");

    form.feld(1, 2, 1, false);
    const QRgb colour = teacher_colour();
    EXPECT_GT(qRed(colour), 150);
    EXPECT_LT(qGreen(colour), 100);
}

} // namespace

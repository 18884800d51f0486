/*
 * Provides a test fixture that builds a fresh session and main window inside a temporary working
 * folder, with every dialog answered by a scripted prompter. SetUp switches the process into that
 * folder before the window is created. TearDown destroys the window before switching back, so each
 * test runs against its own files. Helpers click the day grid by cell or by pixel and read its
 * pixels. Other helpers read or write whole files in binary.
 */
#pragma once

#include "tests/support/test_folder.h"
#include "model/plan_file.h"
#include "model/session.h"
#include "editor/windows/main_window.h"
#include "ui/qt/application.h"
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh main window in a fresh working folder, answering every dialog from
// a script. The window is shown (offscreen) so that focus and Tab work.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder is kept so TearDown can put the process back into it after every test.
        previous_folder = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        app().set_prompter(prompter);
        sitzung = std::make_unique<model::Sitzung>();
        // The window holds a reference to the session, so the session is made first; form is
        // declared after sitzung and is therefore destroyed before it.
        form = std::make_unique<editor::TForm1>(app(), *sitzung);
        form->FormCreate();
        form->show();
        form->activateWindow();
        // Fails early if the window never becomes active, since the focus and Tab tests depend on
        // an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        // The window is destroyed before the folder is restored, the reverse of SetUp's order.
        form.reset();
        std::filesystem::current_path(previous_folder);
    }

    static ui::qt::Application& app() { return ui::qt::Application::instance(); }

    std::string path(const std::string& name) const { return folder.path() + "/" + name; }

    static std::vector<char> bytes_of(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void write_bytes(const std::string& file, const std::vector<char>& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // A new plan through the menu, as the user makes one.
    void neuer_plan() { form->Neu1->trigger(); }

    void click_cell(int klasse, int stunde, Qt::MouseButton button = Qt::LeftButton)
    {
        // Cells are 50 pixels wide and 75 high, and the offsets land inside a cell: class 2,
        // period 3 clicks at (120, 255). Column 0 holds the period headers and row 0 the class
        // headers.
        click_at(50 * klasse + 20, 75 * stunde + 30, button);
    }

    void click_at(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->Image1, button, {}, QPoint(x, y));
    }

    QRgb pixel(int x, int y) const { return form->Image1->image().pixel(x, y); }

    velmora::test::TestFolder folder;
    std::filesystem::path previous_folder;
    ui::ScriptedPrompter prompter;
    std::unique_ptr<model::Sitzung> sitzung;
    std::unique_ptr<editor::TForm1> form;
};

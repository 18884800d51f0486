// The grid's popup menu, the class column buttons and "Lehrer ersetzen..." on the real window.
#include "main_window_fixture.h"

#include "editor/windows/replace_teacher_dialog.h"

#include <QMenu>
#include <QScrollArea>
#include <QWindow>
#include <cstring>

namespace {

using Kind = ui::ScriptedPrompter::Shown::Kind;

// Pixel colours as QRgb with alpha in the top byte: white for a plain cell, yellow for the
// selected cell, lime for a lesson marked verzichtbar.
constexpr QRgb weiss = 0xFFFFFFFF;
constexpr QRgb gelb = 0xFFFFFF00;
constexpr QRgb lime = 0xFF00FF00;

class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Each test starts from a new plan, so cells can be clicked and edited.
        neuer_plan();
    }

    void TearDown() override
    {
        // The hook set by antworte captures this fixture, so it is cleared before teardown to keep
        // it from outliving the fixture.
        app().modal_hook = nullptr;
        MainWindowTest::TearDown();
    }

    model::plantyp& plan() { return sitzung->plan; }

    // Writes the teacher, subject and room of one slot. Omitted fields are set empty rather than
    // kept. The slot is returned so that a test can set further fields such as verzichtbar.
    model::stundentyp& setze(int tag, int stunde, int spalte, std::string_view lehrer, std::string_view fach = "",
                              std::string_view raum = "")
    {
        model::stundentyp& s = plan().slot(tag, stunde, spalte);
        s.lehrer.assign(lehrer);
        s.fach.assign(fach);
        s.raum.assign(raum);
        return s;
    }

    // The mouse goes through the window system, as the user moves it, so that the
    // right button's press reaches the grid before its popup opens.
    QPoint im_fenster(int x, int y)
    {
        // Scrolls the grid so that the point, with a 60 by 80 margin, is visible. The point is
        // then mapped from image coordinates to global coordinates and into the window's own
        // coordinates, which QTest uses for a QWindow.
        form->ScrollBox1->ensureVisible(x, y, 60, 80);
        return form->windowHandle()->mapFromGlobal(form->Image1->mapToGlobal(QPoint(x, y)));
    }
    void maus_auf(int x, int y) { QTest::mouseMove(form->windowHandle(), im_fenster(x, y)); }
    void klick_auf(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        maus_auf(x, y);
        QTest::mouseClick(form->windowHandle(), button, {}, im_fenster(x, y));
    }
    // Each class is 50 pixels wide and each period 75 pixels high, with the class headers in the
    // top row, so y 30 hits class k's header.
    void klasse_waehlen(int k) { klick_auf(50 * k + 20, 30); }

    bool plan_gleich(const model::plantyp& vorher) const
    {
        // Compares the whole plan byte for byte, so a change in any field shows.
        return std::memcmp(&vorher, &sitzung->plan, sizeof vorher) == 0;
    }

    std::string edit_text(int nummer) const
    {
        return form->stundenedit(nummer)->ansi_text();
    }
};

TEST_F(CommandsTest, RightClickSelectsTheCellThenOpensThePopup)
{
    ASSERT_NE(form->PopupMenu1, nullptr);
    std::vector<std::string> eintraege;
    for (const QAction* a : form->PopupMenu1->actions())
        eintraege.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    EXPECT_EQ(eintraege, (std::vector<std::string>{"verzichtbar", "nicht verzichtbar", "-", "löschen"}));

    setze(1, 5, 8, "AB", "Ma", "R1"); // class 4 has a right lesson in period 5
    const model::plantyp vorher = plan();
    // x = 4·50+40 lies in the right half of class 4's cell and y = 5·75+30 lies in period 5, so
    // the right button must select that cell before the popup opens.
    klick_auf(4 * 50 + 40, 5 * 75 + 30, Qt::RightButton);
    EXPECT_EQ(form->akt_klasse(), 4);
    EXPECT_EQ(form->akt_stunde(), 5);
    EXPECT_EQ(form->Notebook1->active_page(), "Plan");
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    form->PopupMenu1->hide();
    EXPECT_TRUE(plan_gleich(vorher)); // opening the popup chose nothing

    // The mouse is in the right half of the selected cell: the right lesson is marked.
    form->verzichtbar1->trigger();
    EXPECT_TRUE(plan().slot(1, 5, 8).ist_verzichtbar());
    EXPECT_FALSE(plan().slot(1, 5, 7).ist_verzichtbar());
    // Offset 44 is in the right half, where the marked lesson now shows lime.
    EXPECT_EQ(pixel(4 * 50 + 44, 5 * 75 + 20), lime);
    EXPECT_EQ(pixel(4 * 50 + 3, 5 * 75 + 40), gelb); // redrawn marked: it is the selected cell
    EXPECT_EQ(form->Notebook1->active_page(), "Plan");

    form->nichtverzichtbar1->trigger();
    EXPECT_FALSE(plan().slot(1, 5, 8).ist_verzichtbar());
    // Unmarking returns the right half to the selected cell's yellow.
    EXPECT_EQ(pixel(4 * 50 + 44, 5 * 75 + 20), gelb);
}

TEST_F(CommandsTest, MarkOnACellOtherThanTheSelectedOneDrawsItUnmarked)
{
    klick_auf(2 * 50 + 20, 3 * 75 + 20);
    setze(1, 6, 13, "CD", "De", "R2");
    maus_auf(7 * 50 + 45, 6 * 75 + 40); // right half, but class 7 has no right lesson
    form->verzichtbar1->trigger();
    EXPECT_TRUE(plan().slot(1, 6, 13).ist_verzichtbar());
    // Column 13 is class 7's left column, so the mark falls on the only lesson in the cell. The
    // cell is not the selected one, so its left edge stays white.
    EXPECT_EQ(pixel(7 * 50 + 44, 6 * 75 + 20), lime);
    EXPECT_EQ(pixel(7 * 50 + 3, 6 * 75 + 40), weiss);
    // The selected cell of class 2 keeps its yellow.
    EXPECT_EQ(pixel(2 * 50 + 3, 3 * 75 + 40), gelb);
}

TEST_F(CommandsTest, PopupDoesNothingOnHeadersOrWithoutAPlan)
{
    setze(1, 1, 1, "AB").verzichtbar.assign("v");
    plan().klasse(1).klasse.assign("5a");
    plan().zeit(1).beginn.assign("08:00");
    form->aufbau_plan();
    form->anzeigen(1);
    const model::plantyp vorher = plan();
    const QImage bild = form->Image1->image();
    // The top-left corner, a class header and a time cell: none is a lesson cell, so no command
    // may change the plan or the image.
    for (const QPoint at : {QPoint(10, 10), QPoint(60, 30), QPoint(10, 100)}) {
        maus_auf(at.x(), at.y());
        for (QAction* a : {form->verzichtbar1, form->nichtverzichtbar1, form->lschen1})
            a->trigger();
    }
    EXPECT_TRUE(plan_gleich(vorher));
    EXPECT_EQ(form->Image1->image(), bild);

    form.reset();
    form = std::make_unique<editor::TForm1>(app(), *sitzung);
    // A new window that never opened a plan; the mouse move and all three commands must leave
    // everything alone there too.
    form->FormCreate(); // no plan open
    form->Image1MouseMove(60, 100);
    for (QAction* a : {form->verzichtbar1, form->nichtverzichtbar1, form->lschen1})
        a->trigger();
    EXPECT_TRUE(plan_gleich(vorher));
}

TEST_F(CommandsTest, EmptyingTheCellUnderTheMouseLeavesTheSelectedCellAlone)
{
    setze(1, 3, 3, "AB", "Ma", "R1");
    setze(1, 3, 4, "CD", "De", "R2");
    model::stundentyp& links = setze(1, 5, 7, "EF", "En", "R3");
    links.verzichtbar.assign("v");
    setze(1, 5, 8, "GH", "Ku", "R4");
    plan().klasse(4).klasse.assign("7b");
    klick_auf(2 * 50 + 20, 3 * 75 + 20); // select class 2, period 3
    const model::stundentyp ausgewaehlt_links = plan().slot(1, 3, 3);
    const model::stundentyp ausgewaehlt_rechts = plan().slot(1, 3, 4);
    ASSERT_EQ(edit_text(1), "AB");

    // Left half of class 4 in period 5. The delete empties both halves of the cell, not just the
    // lesson under the mouse.
    maus_auf(4 * 50 + 10, 5 * 75 + 60);
    form->lschen1->trigger();

    EXPECT_TRUE(plan().slot(1, 5, 7).leer());
    EXPECT_TRUE(plan().slot(1, 5, 8).leer());
    // An emptied slot's verzichtbar is left as one space, not as an empty string.
    EXPECT_EQ(plan().slot(1, 5, 7).verzichtbar.chars[0], ' ');
    EXPECT_EQ(plan().slot(1, 5, 7).verzichtbar.length, 1);
    EXPECT_EQ(std::memcmp(&plan().slot(1, 3, 3), &ausgewaehlt_links, sizeof ausgewaehlt_links), 0);
    EXPECT_EQ(std::memcmp(&plan().slot(1, 3, 4), &ausgewaehlt_rechts, sizeof ausgewaehlt_rechts), 0);
    // All six edits are cleared, and the status bar names the emptied cell's day, period and
    // class, while the selection stays on class 2, period 3.
    for (int nummer = 1; nummer <= 6; ++nummer)
        EXPECT_EQ(edit_text(nummer), "") << nummer;
    EXPECT_EQ(form->StatusBar1->panel(0), "Mo");
    EXPECT_EQ(form->StatusBar1->panel(1), "5. Stunde");
    EXPECT_EQ(form->StatusBar1->panel(2), "Klasse: 7b");
    EXPECT_EQ(form->akt_klasse(), 2);
    EXPECT_EQ(form->akt_stunde(), 3);
    EXPECT_EQ(form->Notebook1->active_page(), "Plan");
    EXPECT_EQ(pixel(4 * 50 + 3, 5 * 75 + 40), weiss);
    EXPECT_EQ(pixel(2 * 50 + 3, 3 * 75 + 40), gelb);
}

TEST_F(CommandsTest, InsertOnClass19AsksAndPushesItIntoClass20)
{
    plan().klasse(19).klasse.assign("9c");
    plan().klasse(20).klasse.assign("10a");
    // Column 37 is class 19's left column. After the insert, this lesson and its mark must be in
    // column 39, class 20's left column.
    setze(2, 4, 37, "HU", "Ma", "R9").verzichtbar.assign("v");
    // Content in class 20, the last class, is overwritten by the insert.
    setze(3, 1, 40, "OLD");
    klasse_waehlen(19);
    ASSERT_EQ(form->Notebook1->active_page(), "Klassen");
    const model::plantyp vorher = plan();

    // Declining the question leaves both the plan and the page unchanged.
    prompter.answers = {false};
    form->BitBtn5->click();
    EXPECT_EQ(prompter.texts(Kind::question),
              std::vector<std::string>{
                  "Durch das Einfügen einer neuen Spalte wird die ganz rechts gelöscht. Wollen Sie fortfahren?"});
    EXPECT_TRUE(plan_gleich(vorher));
    EXPECT_EQ(form->Notebook1->active_page(), "Klassen");

    prompter.answers = {true};
    form->BitBtn5->click();
    EXPECT_EQ(plan().klasse(20).klasse, "9c");
    EXPECT_EQ(plan().slot(2, 4, 39).lehrer, "HU");
    EXPECT_TRUE(plan().slot(2, 4, 39).ist_verzichtbar());
    EXPECT_TRUE(plan().slot(3, 1, 40).leer());
    // Class 19 becomes an empty column: its name is cleared, and its slots are emptied with
    // verzichtbar reset to a space.
    EXPECT_TRUE(plan().klasse(19).klasse.empty());
    EXPECT_TRUE(plan().slot(2, 4, 37).leer());
    EXPECT_EQ(plan().slot(2, 4, 37).verzichtbar.chars[0], ' ');
    EXPECT_EQ(form->Notebook1->active_page(), "leer");
    EXPECT_EQ(form->akt_klasse(), 19);
    EXPECT_EQ(form->akt_stunde(), 0);
    EXPECT_EQ(pixel(19 * 50 + 3, 3), weiss); // the day was redrawn: nothing is yellow
    EXPECT_EQ(prompter.unexpected, 0);
}

TEST_F(CommandsTest, DeleteAsksThenMovesTheClassesLeft)
{
    plan().klasse(1).klasse.assign("5a");
    plan().klasse(2).klasse.assign("5b");
    // Column 3 is class 2's left column; deleting class 1 moves it to column 1.
    setze(1, 1, 3, "AB");
    klasse_waehlen(1);

    prompter.answers = {true};
    form->BitBtn7->click();
    EXPECT_EQ(prompter.texts(Kind::question), std::vector<std::string>{"Wollen Sie die Spalte wirklich löschen?"});
    EXPECT_EQ(plan().klasse(1).klasse, "5b");
    EXPECT_EQ(plan().slot(1, 1, 1).lehrer, "AB");
    EXPECT_EQ(form->Notebook1->active_page(), "leer");
}

TEST_F(CommandsTest, AutomaticFillNeedsTheWeeklyHoursFirst)
{
    klasse_waehlen(3);
    // With empty fields only the information box appears: the question is never asked, and the
    // class page stays open.
    form->BitBtn6->click();
    EXPECT_EQ(prompter.texts(Kind::information), std::vector<std::string>{"Zuerst Wochenstunden eingeben!"});
    EXPECT_TRUE(prompter.texts(Kind::question).empty());
    EXPECT_EQ(form->Notebook1->active_page(), "Klassen");
}

TEST_F(CommandsTest, AutomaticFillPlacesTheClassTeacherAndRedraws)
{
    klasse_waehlen(3);
    // Edit8 and Edit9 supply the teacher and room that the fill writes into class 3's column 5;
    // Edit12 is read as an integer.
    form->Edit8->setText("KL");
    form->Edit9->setText("R3");
    form->Edit12->setText("7");
    prompter.answers = {true};
    form->BitBtn6->click();
    EXPECT_EQ(prompter.texts(Kind::question),
              std::vector<std::string>{"Alle Daten der aktuellen Klasse werden verändert. Wollen Sie fortfahren?"});
    EXPECT_EQ(plan().slot(5, 1, 5).lehrer, "KL");
    EXPECT_EQ(plan().slot(2, 2, 5).raum, "R3");
    // Not every period is filled with seven hours: day 3, period 2 stays empty.
    EXPECT_TRUE(plan().slot(3, 2, 5).leer());
    EXPECT_EQ(form->Notebook1->active_page(), "leer");
}

TEST_F(CommandsTest, AutomaticFillWithNoNumberKeepsTheClassOnScreenAndInThePlan)
{
    setze(1, 2, 5, "AB", "Ma", "R1");
    setze(4, 9, 6, "CD");
    form->aufbau_plan();
    form->anzeigen(1);
    klasse_waehlen(3);
    // Not an integer. The fill must stop with the conversion error before it touches the class's
    // slots or redraws the grid.
    form->Edit12->setText("1x");
    const QImage bild = form->Image1->image();

    prompter.answers = {true};
    form->BitBtn6->click();
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"'1x' ist kein gültiger Integerwert"});
    EXPECT_EQ(plan().slot(1, 2, 5).lehrer, "AB");
    EXPECT_EQ(plan().slot(4, 9, 6).lehrer, "CD");
    EXPECT_EQ(form->Image1->image(), bild);
    EXPECT_EQ(form->Notebook1->active_page(), "Klassen");
}

class ReplaceTeacherTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        // Only the fourth side window is set, so the replace command shows this dialog; the hook
        // checks this through the dialog's address.
        form->set_nebenfenster({nullptr, nullptr, nullptr, &dialog, nullptr, nullptr});
    }

    // Fills the dialog as the user does and closes it with the result.
    void antworte(const QString& alt, const QString& neu, ui::ModalResult ergebnis)
    {
        // Called with the dialog when it is shown modally. It records what Edit1 held on opening,
        // types both texts and closes the dialog with the given result.
        app().modal_hook = [this, alt, neu, ergebnis](QDialog& shown) {
            EXPECT_EQ(&shown, &dialog);
            gesehen_alt = dialog.Edit1->text();
            dialog.Edit1->setText(alt);
            dialog.Edit2->setText(neu);
            dialog.close_with(ergebnis);
            return ergebnis;
        };
    }

    editor::TForm7 dialog;
    QString gesehen_alt;
};

TEST_F(ReplaceTeacherTest, DialogAsLaidDown)
{
    EXPECT_EQ(dialog.windowTitle(), "Lehrer ersetzen");
    EXPECT_EQ(dialog.size(), QSize(368, 145));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // fixed frame
    for (const ui::qt::Edit* edit : {dialog.Edit1, dialog.Edit2}) {
        EXPECT_TRUE(edit->font().bold());
        EXPECT_EQ(edit->font().pixelSize(), 16);
    }
    dialog.Edit1->setText("LANGERCODE"); // no length limit
    EXPECT_EQ(dialog.Edit1->text(), "LANGERCODE");
}

TEST_F(ReplaceTeacherTest, OkReplacesInTheWholePlanAndKeepsTheTexts)
{
    // Matching slots at day 1 column 1 and at day 6 column 40 show that the whole plan is
    // searched; MU differs and stays as it is.
    setze(1, 1, 1, "M\xDC", "Ma");
    setze(6, 9, 40, "M\xDC");
    setze(3, 4, 8, "MU");
    plan().klasse(1).klassenlehrer.assign("M\xDC");
    klick_auf(50 + 20, 75 + 20);

    // SCHMIDT is stored as SCHM, four characters, in the lesson slots. The subject and the class
    // teacher field are not changed.
    antworte("MÜ", "SCHMIDT", ui::ModalResult::ok);
    form->Lehrerersetzen1->trigger();
    EXPECT_EQ(plan().slot(1, 1, 1).lehrer, "SCHM");
    EXPECT_EQ(plan().slot(1, 1, 1).fach, "Ma");
    EXPECT_EQ(plan().slot(6, 9, 40).lehrer, "SCHM");
    EXPECT_EQ(plan().slot(3, 4, 8).lehrer, "MU");
    EXPECT_EQ(plan().klasse(1).klassenlehrer, "M\xDC");
    EXPECT_EQ(form->Notebook1->active_page(), "leer");
    EXPECT_EQ(form->akt_klasse(), 1);
    EXPECT_EQ(form->akt_stunde(), 1);

    // Opening again records what Edit1 shows before the hook types new texts.
    antworte("X", "Y", ui::ModalResult::ok);
    form->Lehrerersetzen1->trigger();
    EXPECT_EQ(gesehen_alt, "MÜ"); // the dialog kept the last texts
}

TEST_F(ReplaceTeacherTest, CancelChangesNothing)
{
    setze(2, 2, 2, "AB");
    klick_auf(50 + 20, 2 * 75 + 20);
    const model::plantyp vorher = plan();
    antworte("AB", "CD", ui::ModalResult::cancel);
    form->Lehrerersetzen1->trigger();
    EXPECT_TRUE(plan_gleich(vorher));
    EXPECT_EQ(form->Notebook1->active_page(), "Plan");
}

} // namespace

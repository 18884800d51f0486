// Selecting cells of the day grid and typing lessons into them, on the real window.
#include "main_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Opaque white and yellow as ARGB: the colours of an unselected cell and the selected cell.
constexpr QRgb weiss = 0xFFFFFFFF;
constexpr QRgb gelb = 0xFFFFFF00;

class GridEntryTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Every grid test starts on a new plan, because clicks on the grid do nothing before one
        // exists.
        neuer_plan();
    }

    // Edits 1 to 3 hold teacher, subject and room of slot column 2×klasse−1. Edits 4 to 6 hold
    // those of column 2×klasse. For class 2 that is columns 3 and 4.
    ui::qt::Edit* edit(int nummer) const { return form->stundenedit(nummer); }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(GridEntryTest, ClicksIgnoredUntilAPlanExists)
{
    // The window is rebuilt without a plan and left unshown, so the clicks meet a window that has
    // nothing to select.
    form.reset();
    sitzung = std::make_unique<model::Sitzung>();
    form = std::make_unique<editor::TForm1>(app(), *sitzung);
    form->FormCreate();
    click_cell(2, 2);
    // A selection of 0 for period and class means nothing was selected.
    EXPECT_EQ(form->akt_stunde(), 0);
    EXPECT_EQ(form->akt_klasse(), 0);
    EXPECT_EQ(form->Notebook1->active_page(), "leer");
}

TEST_F(GridEntryTest, CornerClicksStepTheDay)
{
    struct Case {
        int from;
        Qt::MouseButton button;
        int to;
    };
    // The corner at (10, 10) steps the day. Left goes forward and wraps from 6 to 1. Right goes
    // back and wraps from 1 to 6. Middle leaves the day as it is.
    for (const Case& c : {Case{6, Qt::LeftButton, 1}, Case{1, Qt::RightButton, 6}, Case{3, Qt::MiddleButton, 3},
                          Case{2, Qt::LeftButton, 3}}) {
        // The tab index is the day minus one.
        form->TabControl1Tabs->setCurrentIndex(c.from - 1);
        // A cell is selected first so that the loop can check that the class selection outlives
        // the change of day.
        click_cell(3, 2);
        click_at(10, 10, c.button);
        EXPECT_EQ(form->akt_tag(), c.to);
        EXPECT_EQ(form->TabControl1Tabs->currentIndex(), c.to - 1);
        // tage_kurz is indexed by the day number itself, 1 to 6.
        EXPECT_EQ(form->StatusBar1->panel(0), std::string(model::tage_kurz[static_cast<std::size_t>(c.to)]));
        EXPECT_EQ(form->StatusBar1->panel(1), "");
        EXPECT_EQ(form->StatusBar1->panel(2), "");
        EXPECT_EQ(form->Notebook1->active_page(), "leer");
        EXPECT_EQ(form->akt_klasse(), 3); // the selection survives the change of day
    }
}

TEST_F(GridEntryTest, ClickAtTheRightEdgeSelectsTheLastVisibleClass)
{
    form->ScrollBox1->horizontalScrollBar()->setValue(1000);
    // Click positions are in image coordinates and divide by the cell size: 990 / 50 gives class
    // 19, and 100 / 75 gives period 1.
    click_at(990, 100);
    EXPECT_EQ(form->akt_klasse(), 19);
    EXPECT_EQ(form->akt_stunde(), 1);
    EXPECT_EQ(form->Notebook1->active_page(), "Plan");
}

TEST_F(GridEntryTest, HeaderClicksShowTheirPages)
{
    // The header cells are filled straight in the model, so the test can check that a header click
    // loads them into the edits and the status bar.
    sitzung->plan.klasse(4).klasse.assign("5b");
    sitzung->plan.zeit(2).beginn.assign("08:45");
    click_cell(4, 0);
    EXPECT_EQ(form->Notebook1->active_page(), "Klassen");
    EXPECT_EQ(form->Edit7->text(), "5b");
    EXPECT_EQ(form->StatusBar1->panel(2), "Klasse: 5b");
    EXPECT_EQ(form->StatusBar1->panel(1), "");
    // The class 4 header is yellow while selected. It turns white again once a period header is
    // chosen.
    EXPECT_EQ(pixel(50 * 4 + 2, 2), gelb);

    click_cell(0, 2);
    EXPECT_EQ(form->Notebook1->active_page(), "Stunden");
    EXPECT_EQ(form->edit10->text(), "08:45");
    EXPECT_EQ(form->StatusBar1->panel(1), "2. Stunde");
    EXPECT_EQ(form->StatusBar1->panel(2), "");
    EXPECT_EQ(pixel(50 * 4 + 2, 2), weiss);
}

TEST_F(GridEntryTest, EveryKeystrokeIsInTheModelAtOnce)
{
    click_cell(2, 3);
    EXPECT_EQ(form->StatusBar1->panel(0), "Mo");
    EXPECT_EQ(form->StatusBar1->panel(1), "3. Stunde");
    edit(1)->setFocus();
    QTest::keyClicks(edit(1), "M");
    // The model holds each key the moment it is typed, with no confirm step.
    EXPECT_EQ(sitzung->plan.slot(1, 3, 3).lehrer.text(), "M");
    QTest::keyClicks(edit(1), "eier");
    EXPECT_EQ(sitzung->plan.slot(1, 3, 3).lehrer.text(), "Me"); // typing stops at 2 characters
    QTest::keyClicks(edit(6), "R1");
    // Edit 6 writes the room of the class's second slot column, here 4.
    EXPECT_EQ(sitzung->plan.slot(1, 3, 4).raum.text(), "R1");

    edit(2)->setText("Französisch"); // text from the program is stored cut to 4, in the code page
    EXPECT_EQ(sitzung->plan.slot(1, 3, 3).fach.text(), "Fran");
    // Text set by the program is stored as single-byte code page values, one byte per character.
    edit(3)->setText("Bü€");
    EXPECT_EQ(sitzung->plan.slot(1, 3, 3).raum.text(), "B\xFC\x80");
}

TEST_F(GridEntryTest, ClassAndTimeEditsStoreAndOnlyTheHoursRedrawNothing)
{
    click_cell(5, 0);
    // Class names are cut to 4 characters: 10abc is stored as 10ab.
    form->Edit7->setText("10abc");
    EXPECT_EQ(sitzung->plan.klasse(5).klasse.text(), "10ab");
    const QImage before = form->Image1->image();
    // The weekly hours field stores its text but leaves the grid image identical.
    form->Edit12->setText("1x");
    EXPECT_EQ(sitzung->plan.klasse(5).wochenstunden.text(), "1x");
    EXPECT_EQ(form->Image1->image(), before);

    click_cell(0, 7);
    // The end time keeps 10 characters, so 13:15:00-xyz is stored as 13:15:00-x.
    form->edit11->setText("13:15:00-xyz");
    EXPECT_EQ(sitzung->plan.zeit(7).ende.text(), "13:15:00-x");
}

TEST_F(GridEntryTest, AFourCharacterCodeFromAFileShowsWhole)
{
    // Assigned in the model directly, so the 2-character typing limit is bypassed. Selecting the
    // cell shows all 4 characters and does not shorten the model value.
    sitzung->plan.slot(1, 2, 5).lehrer.assign("ABCD");
    click_cell(3, 2);
    EXPECT_EQ(edit(1)->text(), "ABCD");
    EXPECT_EQ(sitzung->plan.slot(1, 2, 5).lehrer.text(), "ABCD");
}

TEST_F(GridEntryTest, TheSelectedCellIsYellowAndThePreviousOneWhiteAgain)
{
    sitzung->plan.slot(1, 2, 3).lehrer.assign("Mu");
    click_cell(2, 2);
    // Pixel (148, 220) lies inside cell (2, 2), which spans x 100 to 149 and y 150 to 224.
    EXPECT_EQ(pixel(100 + 48, 150 + 70), gelb);
    click_cell(6, 5);
    EXPECT_EQ(pixel(100 + 48, 150 + 70), weiss);
    EXPECT_EQ(pixel(300 + 48, 375 + 70), gelb);
    // the first cell's text is drawn again on white
    bool dark = false;
    // The scan covers the area where cell (2, 2)'s text is drawn. Any pixel with a gray level
    // below 100 counts as text.
    for (int x = 115; x < 140; ++x)
        for (int y = 151; y < 170; ++y)
            dark = dark || qGray(pixel(x, y)) < 100;
    EXPECT_TRUE(dark);
}

TEST_F(GridEntryTest, TabThroughTheTickedFieldsAdvancesToTheNextPeriod)
{
    form->CheckBox2->setChecked(false);
    form->CheckBox5->setChecked(false);
    // Period 9 is selected and the view is scrolled down. This lets the test check that advancing
    // scrolls back to the top.
    click_cell(3, 9);
    form->ScrollBox1->verticalScrollBar()->setValue(1000);
    edit(1)->setFocus();
    const std::vector<QWidget*> expected = {edit(3), edit(4), edit(6)};
    for (QWidget* next : expected) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next);
    }
    QTest::keyClick(focused(), Qt::Key_Tab); // onto the button: it advances
    // Advancing past period 9 of class 3 moves to period 1 of class 4.
    EXPECT_EQ(form->akt_klasse(), 4);
    EXPECT_EQ(form->akt_stunde(), 1);
    EXPECT_EQ(form->ScrollBox1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(form->ScrollBox1->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(focused(), edit(1));
    EXPECT_EQ(form->StatusBar1->panel(2), "Klasse: ");
}

TEST_F(GridEntryTest, AdvanceStaysOnTheLastPeriodOfTheLastClass)
{
    sitzung->plan.slot(1, 9, 37).fach.assign("Ma");
    form->ScrollBox1->horizontalScrollBar()->setValue(1000);
    form->ScrollBox1->verticalScrollBar()->setValue(1000);
    click_cell(19, 9);
    edit(2)->setText("xx");
    // This overwrites the "xx" that the edit just stored. The refill after the advance then shows
    // the model's value rather than the typed text.
    sitzung->plan.slot(1, 9, 37).fach.assign("Ma");
    // Focus reaching the advance button by Tab acts as an advance. At class 19, period 9 there is
    // nothing further, so the selection stays.
    form->BitBtn2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->akt_klasse(), 19);
    EXPECT_EQ(form->akt_stunde(), 9);
    EXPECT_EQ(edit(2)->text(), "Ma"); // refilled from its own fields
}

TEST_F(GridEntryTest, WithoutTabStopsTheFocusGoesToTheFirstField)
{
    // With every tab stop off, Tab from any field reaches the advance button directly. The button
    // moves to the next period and puts the focus back on edit 1.
    for (int nummer = 1; nummer <= 6; ++nummer)
        form->tabstopp_box(nummer)->setChecked(false);
    click_cell(1, 1);
    edit(5)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(form->akt_stunde(), 2);
    EXPECT_EQ(focused(), edit(1));
}

TEST_F(GridEntryTest, CopyRepeatsTheLessonDownTheColumn)
{
    click_cell(2, 1);
    edit(1)->setText("Mü");
    edit(2)->setText("De");
    edit(3)->setText("R1");
    edit(5)->setText("Ku");
    for (int i = 0; i < 3; ++i)
        form->SpeedButton1->click();
    EXPECT_EQ(form->akt_stunde(), 4);
    for (int stunde = 1; stunde <= 4; ++stunde) {
        // The expected bytes are the code page form of the typed Mü.
        EXPECT_EQ(sitzung->plan.slot(1, stunde, 3).lehrer.text(), "M\xFC") << stunde;
        EXPECT_EQ(sitzung->plan.slot(1, stunde, 3).fach.text(), "De") << stunde;
        EXPECT_EQ(sitzung->plan.slot(1, stunde, 4).fach.text(), "Ku") << stunde;
    }
    // Period 5 stays empty, so copying never goes beyond the selected period.
    EXPECT_TRUE(sitzung->plan.slot(1, 5, 3).leer());
    // After copying, the focus has been moved away from the copy button.
    EXPECT_NE(focused(), static_cast<QWidget*>(form->SpeedButton1));
}

TEST_F(GridEntryTest, SelectingACellLeavesTheModelUnchanged)
{
    sitzung->plan.slot(1, 4, 7).raum.assign("R204");
    sitzung->plan.slot(1, 4, 8).lehrer.assign("Sch");
    // A byte copy of the whole plan. memcmp after the two clicks means every byte, padding
    // included, must be unchanged.
    const auto before = std::make_unique<model::plantyp>(sitzung->plan);
    click_cell(4, 4);
    click_cell(4, 4);
    EXPECT_EQ(std::memcmp(before.get(), &sitzung->plan, sizeof(model::plantyp)), 0);
}

} // namespace

/*
 * Tests the Qt controls: Edit's typing limit, which holds only for typed or pasted characters and
 * never for text the program sets, its Windows-1252 text and its tab stop; EnterButton, which runs
 * on_enter when reached by Tab or click but not when a window regains focus; SpeedButton, which
 * never takes focus; and Notebook and StatusPanels. ActiveWindow builds its widgets in one window
 * and activates it, since focus moves as the user sees it only in an active window. LimitedEdit
 * records ansi_text at each on_change, so the tests can see which keys changed the text.
 */
#include "ui/qt/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

namespace {

using ui::qt::Edit;

// An active window, so that focus moves as it does for the user.
class ActiveWindow : public ::testing::Test {
protected:
    QWidget window;
    // Owned by window, as is every widget that add creates, so Qt deletes them all with the
    // window.
    QVBoxLayout* layout = new QVBoxLayout(&window);

    template <class W>
    W* add()
    {
        auto* widget = new W(&window);
        layout->addWidget(widget);
        return widget;
    }

    // Called after the widgets are added. An ASSERT failure here ends only this helper, not the
    // calling test.
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// An edit with a typing limit of 2 that records the text at each change.
class LimitedEdit : public ::testing::Test {
protected:
    Edit edit;
    std::vector<std::string> changes;

    void SetUp() override
    {
        edit.set_max_typed_length(2);
        edit.on_change = [this] { changes.push_back(edit.ansi_text()); };
    }
};

// Text the program sets may exceed the limit and runs on_change before the setter returns; setting
// the same text again is no change, and clearing it is one.
TEST_F(LimitedEdit, ProgramTextIsKeptWholeAndChangesRunTheHandlerAtOnce)
{
    edit.set_ansi_text("ABCD");
    EXPECT_EQ(changes, std::vector<std::string>{"ABCD"}) << "the handler runs before the setter returns";
    EXPECT_EQ(edit.text(), "ABCD");
    edit.set_ansi_text("ABCD");
    EXPECT_EQ(changes.size(), 1u) << "the same text is no change";
    edit.setText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"ABCD", ""}));
}

TEST_F(LimitedEdit, TypingStopsAtTheLimit)
{
    // Only "a" and "b" fit the limit of 2; the rejected keys produce no change either.
    QTest::keyClicks(&edit, "abcd");
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab"}));
}

TEST_F(LimitedEdit, TypingCannotLengthenAProgramTextBeyondTheLimit)
{
    // Trace: "ABCD" is kept whole, X is refused at length 4, Backspace gives "ABC", Y is refused
    // at length 3, two Backspaces give "A", then Z gives "AZ" and Q is refused. Only accepted keys
    // appear in changes.
    edit.set_ansi_text("ABCD");
    QTest::keyClicks(&edit, "X");
    EXPECT_EQ(edit.text(), "ABCD");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "ABC") << "deleting is always allowed";
    QTest::keyClicks(&edit, "Y");
    EXPECT_EQ(edit.text(), "ABC");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "ZQ");
    EXPECT_EQ(edit.text(), "AZ");
    EXPECT_EQ(changes, (std::vector<std::string>{"ABCD", "ABC", "AB", "A", "AZ"}));
}

TEST_F(LimitedEdit, PasteInsertsTheFirstCharactersThatFit)
{
    struct Fall {
        const char* vorher;
        int cursor;
        const char* einfuegen;
        const char* nachher;
    };
    // Only as many characters as the limit leaves room for are inserted, at the cursor: "X" with
    // the cursor at 0 takes one character, giving "MX"; a full or over-long text takes none and
    // reports no change.
    for (const Fall fall : {Fall{"", 0, "MATH", "MA"}, Fall{"X", 0, "MATH", "MX"}, Fall{"X", 1, "MATH", "XM"},
                            Fall{"XY", 1, "MATH", "XY"}, Fall{"ABCD", 2, "M", "ABCD"}}) {
        SCOPED_TRACE(fall.einfuegen + std::string(" into ") + fall.vorher);
        edit.set_ansi_text(fall.vorher);
        edit.setCursorPosition(fall.cursor);
        changes.clear();
        QApplication::clipboard()->setText(QString::fromLatin1(fall.einfuegen));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QString::fromLatin1(fall.nachher));
        const bool geaendert = std::string(fall.vorher) != fall.nachher;
        EXPECT_EQ(changes, geaendert ? std::vector<std::string>{fall.nachher} : std::vector<std::string>{});
    }
    // The clipboard still holds "M" from the last case; the selection is removed first, so the
    // whole text is replaced.
    edit.set_ansi_text("ABCD");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "M") << "a paste over a selection replaces it";
}

TEST_F(LimitedEdit, LongProgramTextIsStillAcceptableInput)
{
    edit.set_ansi_text("ABCD");
    // The limit does not make a longer program text invalid, so returnPressed, which Qt emits only
    // for acceptable input, still fires.
    EXPECT_TRUE(edit.hasAcceptableInput());
    QSignalSpy returns(&edit, &QLineEdit::returnPressed);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
}

TEST_F(LimitedEdit, NoLimitWhenZero)
{
    // A limit of 0 switches the limit off.
    edit.set_max_typed_length(0);
    QTest::keyClicks(&edit, "abcdef");
    EXPECT_EQ(edit.text(), "abcdef");
}

TEST(Edit, TextsAreWindows1252)
{
    Edit edit;
    // The bytes are Windows-1252; the test expects them to show as "Müller €".
    edit.set_ansi_text("M\xfcller \x80");
    EXPECT_EQ(edit.text(), QString::fromUtf8("Müller €"));
    QTest::keyClicks(&edit, " ");
    // The event carries the inserted text; Key_A is only its key code.
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_A, QString::fromUtf8("Ā"), Qt::NoModifier);
    EXPECT_EQ(edit.ansi_text(), "M\xfcller \x80 ?") << "a character outside the code page becomes ?";
}

TEST_F(ActiveWindow, EditWithoutTabStopIsSkippedByTabButTakesAClick)
{
    // Tab order follows the order in which the widgets are created.
    auto* first = add<Edit>();
    auto* skipped = add<Edit>();
    auto* last = add<Edit>();
    skipped->set_tab_stop(false);
    EXPECT_FALSE(skipped->tab_stop());
    EXPECT_TRUE(first->tab_stop());
    show();

    // Tab from first skips the edit without a tab stop and lands on last, yet a mouse click still
    // gives it focus and typing works there.
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(last->hasFocus());
    QTest::mouseClick(skipped, Qt::LeftButton);
    EXPECT_TRUE(skipped->hasFocus());
    QTest::keyClicks(skipped, "ab");
    EXPECT_EQ(skipped->text(), "ab");

    // Turning the tab stop back on puts the edit into the tab order again.
    skipped->set_tab_stop(true);
    EXPECT_TRUE(skipped->tab_stop());
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(skipped->hasFocus());
}

TEST_F(ActiveWindow, EnterButtonRunsItsHandlerWhenEnteredByTabOrClick)
{
    auto* edit = add<Edit>();
    auto* button = add<ui::qt::EnterButton>();
    int entered = 0;
    // Counts each entering; the handler moves focus straight back to the edit.
    button->on_enter = [&] {
        ++entered;
        edit->setFocus(Qt::OtherFocusReason); // the handler sends the focus back, as the advance does
    };
    show();

    edit->setFocus(Qt::TabFocusReason);
    // Entering by Tab runs on_enter once; the handler's focus change leaves the edit focused.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(edit->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(entered, 2);
}

TEST_F(ActiveWindow, TextSetByTheHandlerOfATabIsTheProgramsText)
{
    auto* edit = add<Edit>();
    auto* button = add<ui::qt::EnterButton>();
    edit->set_max_typed_length(2);
    // Text set here during the Tab is treated as the program's text, so it is not cut to the limit
    // of 2 and stays acceptable, while typing afterwards is refused.
    button->on_enter = [&] {
        edit->setText("ABCD");
        edit->setFocus(Qt::OtherFocusReason);
    };
    show();

    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), "ABCD");
    EXPECT_TRUE(edit->hasAcceptableInput());
    QTest::keyClicks(edit, "X");
    EXPECT_EQ(edit->text(), "ABCD");
}

TEST_F(ActiveWindow, EnterButtonIgnoresTheWindowComingBack)
{
    // After a message box or a change of window the focus returns to the
    // button; that is no entering, or a failing handler would show its box
    // again and again.
    auto* button = add<ui::qt::EnterButton>();
    int entered = 0;
    button->on_enter = [&] { ++entered; };
    show();
    // Focus events with these reasons are sent straight to the button; neither may run on_enter.
    for (const auto reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent back(QEvent::FocusIn, reason);
        QApplication::sendEvent(button, &back);
    }
    EXPECT_EQ(entered, 0);
}

TEST_F(ActiveWindow, SpeedButtonNeverTakesTheFocus)
{
    auto* edit = add<Edit>();
    auto* speed = add<ui::qt::SpeedButton>();
    int clicks = 0;
    speed->on_click = [&] { ++clicks; };
    show();

    edit->setFocus(Qt::TabFocusReason);
    // The click runs on_click once, but focus stays on the edit, and Tab never lands on the speed
    // button either.
    QTest::mouseClick(speed, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(speed->hasFocus());
}

TEST(Notebook, PagesByName)
{
    ui::qt::Notebook notebook;
    // With no page there is no active page, and the empty name is returned.
    EXPECT_EQ(notebook.active_page(), "");
    QWidget* plan = notebook.add_page("Plan");
    QWidget* leer = notebook.add_page("leer");
    EXPECT_EQ(notebook.page("Plan"), plan);
    EXPECT_EQ(notebook.page("leer"), leer);
    EXPECT_EQ(notebook.page("Klassen"), nullptr);

    notebook.show_page("leer");
    EXPECT_EQ(notebook.active_page(), "leer");
    EXPECT_EQ(notebook.currentWidget(), leer);
    // An unknown name leaves the current page as it is.
    notebook.show_page("Klassen");
    EXPECT_EQ(notebook.active_page(), "leer") << "an unknown name changes nothing";
    notebook.show_page("Plan");
    EXPECT_EQ(notebook.currentWidget(), plan);
}

TEST(StatusPanels, TextsAndWidths)
{
    ui::qt::StatusPanels panels({70, 150, 150});
    panels.set_panel(0, "Mo");
    panels.set_panel(1, "3. Stunde");
    // Panel texts are bytes like Edit's, and panel returns the same bytes.
    panels.set_panel(2, "Klasse: 5\xe4");
    EXPECT_EQ(panels.panel(0), "Mo");
    EXPECT_EQ(panels.panel(1), "3. Stunde");
    EXPECT_EQ(panels.panel(2), "Klasse: 5\xe4");
    panels.set_panel(1, "");
    EXPECT_EQ(panels.panel(1), "");

    std::vector<int> widths;
    // Clearing panel 1 does not shrink it: each label keeps the width it was given, in the order
    // given.
    for (const QLabel* label : panels.findChildren<QLabel*>())
        widths.push_back(label->width());
    EXPECT_EQ(widths, (std::vector<int>{70, 150, 150}));
}

} // namespace

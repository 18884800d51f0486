/*
 * Tests the Qt application object that the test main creates and shares across all tests: guard
 * and handler report any exception through the installed prompter and let the program go on,
 * show_modal goes through modal_hook when one is set, ImageWidget keeps a drawn picture and passes
 * mouse presses to its handler, and file filters and standard buttons come out as Qt and German
 * users expect. The fixture swaps in a ScriptedPrompter, which records every message, so nothing
 * waits for a click. It puts the previous prompter back and clears the hook afterwards, since the
 * application outlives each test.
 */
#include "ui/qt/application.h"

#include "rtl/errors.h"
#include "ui/qt/form.h"
#include "ui/qt/image_widget.h"
#include "ui/qt/qt_prompter.h"
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using ui::ModalResult;
using ui::qt::Application;

// Puts a scripted prompter in for one test and the previous one back afterwards.
class WithScriptedPrompter : public ::testing::Test {
protected:
    Application& app = Application::instance();
    // Taken when the fixture is built, before SetUp replaces it, so TearDown can restore it.
    ui::Prompter& previous = app.prompter();
    ui::ScriptedPrompter prompter;

    void SetUp() override { app.set_prompter(prompter); }
    void TearDown() override
    {
        app.set_prompter(previous);
        // Cleared so that later tests run the real modal loop and no hook captured by an ended
        // test is called.
        app.modal_hook = nullptr;
    }
};

TEST_F(WithScriptedPrompter, PrompterTakesTheApplicationTitle)
{
    // The title comes from the test main; the prompter takes it over when it is installed.
    EXPECT_EQ(app.title(), "Velmora");
    EXPECT_EQ(prompter.title, "Velmora");
}

TEST_F(WithScriptedPrompter, GuardShowsTheMessageAndGoesOn)
{
    bool rest_ran = false;
    // guard reports the exception and returns normally, so the following lines still run.
    app.guard([] { throw rtl::InOutError(2); });
    app.guard([] { throw rtl::ConvertError("x"); });
    rest_ran = true;
    EXPECT_TRUE(rest_ran);
    // Messages are recorded in the order the guards ran.
    EXPECT_EQ(prompter.errors(), (std::vector<std::string>{"Datei nicht gefunden", "'x' ist kein gültiger Integerwert"}));
    EXPECT_EQ(prompter.shown.at(0).title, "Velmora");
}

TEST_F(WithScriptedPrompter, GuardShowsAnyFailure)
{
    // Not only the program's error types: even a thrown int produces one message, and a body that
    // throws nothing adds none.
    app.guard([] { throw 42; });
    EXPECT_EQ(prompter.errors().size(), 1u);
    app.guard([] {});
    EXPECT_EQ(prompter.shown.size(), 1u);
}

TEST_F(WithScriptedPrompter, SignalHandlerRunsGuarded)
{
    QPushButton button;
    int ran = 0;
    // handler wraps the lambda so that each signal call runs guarded; the first click's exception
    // stops neither the second click nor the test.
    QObject::connect(&button, &QPushButton::clicked, app.handler([&] {
        ++ran;
        throw rtl::InOutError(5);
    }));
    button.click();
    button.click();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(prompter.errors(), (std::vector<std::string>{"Dateizugriff verweigert", "Dateizugriff verweigert"}));
}

TEST_F(WithScriptedPrompter, FailureInsideAnEventIsShown)
{
    class Failing : public QObject {
    public:
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::User)
                throw rtl::InOutError(100);
            return QObject::event(event);
        }
    } failing;
    QEvent user(QEvent::User);
    // The exception leaves event() while the event is delivered, and the test expects it to reach
    // the prompter rather than end the program.
    QCoreApplication::sendEvent(&failing, &user);
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Versuch hinter dem Dateiende zu lesen"});
}

TEST_F(WithScriptedPrompter, ShowModalGoesThroughTheHook)
{
    ui::qt::Form form("Optionen", 200, 100);
    QDialog* seen = nullptr;
    // With a hook set, show_modal hands the dialog to it instead of running a loop; the hook has
    // to close the form itself, and its return value becomes show_modal's result.
    app.modal_hook = [&](QDialog& dialog) {
        seen = &dialog;
        form.close_with(ModalResult::abort);
        return form.modal_result();
    };
    EXPECT_EQ(form.show_modal(), ModalResult::abort);
    EXPECT_EQ(seen, &form);
    EXPECT_EQ(form.windowTitle(), "Optionen");
}

TEST_F(WithScriptedPrompter, ShowModalRunsTheRealLoopWithoutHook)
{
    ui::qt::Form form("Optionen", 200, 100);
    // The zero timer fires only once the modal loop is running, so the form closes from inside
    // that loop.
    QTimer::singleShot(0, &form, [&] { form.close_with(ModalResult::retry); });
    EXPECT_EQ(form.show_modal(), ModalResult::retry);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(WithScriptedPrompter, ImageWidgetKeepsItsPictureAndReportsMouseInImagePixels)
{
    ui::qt::ImageWidget widget(100, 50);
    {
        // The drawing lasts only for this block; the picture is read after the block ends.
        ui::qt::ImageWidget::Drawing drawing(widget);
        drawing.canvas().brush.color = ui::colors::yellow;
        drawing.canvas().rectangle(0, 0, 10, 10);
    }
    // The yellow rectangle covers pixel (5, 5), while (20, 20) keeps the white background.
    EXPECT_EQ(widget.image().pixelColor(5, 5), QColor(255, 255, 0));
    EXPECT_EQ(widget.image().pixelColor(20, 20), QColor(255, 255, 255));
    EXPECT_EQ(widget.canvas_state().brush.color, ui::colors::yellow);
    EXPECT_EQ(widget.size(), QSize(100, 50));

    std::vector<std::tuple<Qt::MouseButton, int, int>> downs;
    widget.on_mouse_down = [&](Qt::MouseButton button, int x, int y) {
        downs.emplace_back(button, x, y);
        throw rtl::InOutError(2);
    };
    widget.show();
    // The widget is as large as its picture, 100 by 50, so the click at (7, 8) must arrive as
    // image pixel (7, 8); the handler's exception is reported like a guarded one.
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(7, 8));
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], std::make_tuple(Qt::RightButton, 7, 8));
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Datei nicht gefunden"});
}

TEST(QtNameFilter, FromPairsOfNameAndPatterns)
{
    // Pairs of name and patterns are separated by |, patterns within a pair by ;. They become Qt's
    // "Name (p1 p2)" form, with ";;" between filters; empty input gives an empty filter.
    EXPECT_EQ(ui::qt::qt_name_filter("Velmora|*.vlm"), "Velmora (*.vlm)");
    EXPECT_EQ(ui::qt::qt_name_filter("Texte|*.txt;*.int|Alle|*.*"), "Texte (*.txt *.int);;Alle (*.*)");
    EXPECT_EQ(ui::qt::qt_name_filter(""), "");
}

TEST(GermanTranslation, StandardButtonsSpeakGerman)
{
    // Relies on the German translation that the test main loads; the & marks the buttons' mnemonic
    // letter.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
}

} // namespace

/*
 * Drives the real launcher windows through Qt events against the real file system, with shell
 * scripts written as installers: the main window TForm1, its help window TForm2 and its continue
 * prompt TForm3. SetUp removes the registry file and hooks the application, so message boxes land
 * in the scripted prompter. Modal windows only record their caption and return at once. TearDown
 * destroys the windows before undoing these hooks. Each test writes its setup.inf through start,
 * which builds the windows as the program does. It then clicks buttons or sends activation events
 * and checks lists, files, boxes and captured standard error.
 */
#include "launcher/windows/continue_prompt.h"
#include "launcher/windows/help_window.h"
#include "launcher/windows/launcher_window.h"

#include "tests/support/scratch_folder.h"
#include "ui/qt/application.h"
#include "ui/registry.h"
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

namespace {

using Kind = ui::ScriptedPrompter::Shown::Kind;

// The launcher's windows over the real operating system, started in a fresh
// installation medium folder; boxes and modal windows answer from a script.
class LauncherWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        app().set_title(""); // setup has no application title
        app().set_prompter(prompter);
        // Modal windows do not block: the hook records the caption for the tests to compare and
        // answers with no result, as if closed without a choice.
        app().modal_hook = [this](QDialog& dialog) {
            modal.push_back(dialog.windowTitle().toStdString());
            return ui::ModalResult::none;
        };
        // A registry file left by an earlier test would change where copies go, so each test
        // starts without one.
        std::filesystem::remove(ui::Registry::default_path());
        // Held until TearDown; the tests expect the start folder and a relative folder like "dx"
        // to resolve inside the medium.
        here = std::make_unique<InFolder>(medium.path());
    }

    void TearDown() override
    {
        // The windows go first, while the scripted prompter and hook are still installed; the
        // folder change is undone after them.
        Form3.reset();
        Form2.reset();
        form.reset();
        here.reset();
        app().modal_hook = nullptr;
        app().set_prompter(previous_prompter);
        app().set_title("Velmora");
        std::filesystem::remove(ui::Registry::default_path());
    }

    static ui::qt::Application& app() { return ui::qt::Application::instance(); }

    // Creates the windows as the program block does, with setup.inf holding text.
    void start(const std::optional<std::string>& setup_inf)
    {
        // With no text nothing is written, so the medium has no setup.inf at all.
        if (setup_inf)
            ScratchFolder::write(medium / "setup.inf", *setup_inf);
        setupm1::Anbindung anbindung;
        // Ending the program only records the exit code, so the test process keeps running and can
        // check what happened.
        anbindung.beenden = [this](int code) { beendet.push_back(code); };
        // The launcher asks this whether it is the active application; tests set aktiv to decide
        // whether the follow-up steps run as the installer ends.
        anbindung.anwendung_aktiv = [this] { return aktiv; };
        form = std::make_unique<setupm1::TForm1>(app(), anbindung);
        Form2 = std::make_unique<sethelp::TForm2>();
        Form3 = std::make_unique<setweiter::TForm3>();
        form->set_nebenfenster(*Form2, *Form3);
    }

    void waehle(int zeile) { form->ListBox1->item(zeile)->setSelected(true); }

    // What the platform sends when the launcher becomes the active application.
    static void aktivieren()
    {
        QEvent activate(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &activate);
        // Processing events lets the handlers triggered by the activation finish, including modal
        // windows through the hook, before the test checks.
        QCoreApplication::processEvents();
    }

    static std::vector<std::string> items(const QListWidget& liste)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < liste.count(); ++i)
            texts.push_back(liste.item(i)->text().toStdString());
        return texts;
    }

    // The names of the files in a folder, or nothing when it does not exist.
    static std::set<std::string> dateien(const std::string& ordner)
    {
        std::set<std::string> namen;
        // directory_iterator throws on a missing folder, hence the check; a folder that was never
        // created reads as empty.
        if (std::filesystem::exists(ordner))
            for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
                namen.insert(eintrag.path().filename().string());
        return namen;
    }

    // Installs the medium's program "plan.exe", whose follow-up file is
    // \daten\schule.vlm, with this registry file; returns the lines that the
    // launcher wrote to standard error about the registry file.
    std::vector<std::string> installiere_mit(const std::string& registry)
    {
        ScratchFolder::write(ui::Registry::default_path(), registry);
        ScratchFolder::write_script(medium / "plan/setup.exe", "exit 0\n");
        ScratchFolder::write(medium / "daten/schule.vlm", "Plan der Schule");
        start("[Plan]\r\nPROG1\\plan\r\nEXE01plan.exe\r\nVelmora\r\ncopy=\\daten\\schule.vlm\r\n");
        waehle(0);
        // With aktiv true when the installer ends, the copy step runs inside the click, so its
        // messages fall within the captured stderr.
        aktiv = true;
        ::testing::internal::CaptureStderr();
        form->BitBtn1->click();
        std::vector<std::string> meldungen;
        std::istringstream zeilen(::testing::internal::GetCapturedStderr());
        for (std::string zeile; std::getline(zeilen, zeile);)
            if (zeile.starts_with("Registry-Datei "))
                meldungen.push_back(zeile);
        return meldungen;
    }

    ScratchFolder medium;
    // Initialised when the fixture is constructed, before SetUp installs the scripted prompter, so
    // it holds the prompter to restore.
    ui::Prompter& previous_prompter = app().prompter();
    ui::ScriptedPrompter prompter;
    std::unique_ptr<InFolder> here;
    std::vector<std::string> modal;
    std::vector<int> beendet;
    bool aktiv = false;
    std::unique_ptr<setupm1::TForm1> form;
    std::unique_ptr<sethelp::TForm2> Form2;
    std::unique_ptr<setweiter::TForm3> Form3;
};

TEST_F(LauncherWindow, ShowsTheProgramsOfTheMediumWithEveryControlInPlace)
{
    // The duplicate [Plan] is listed twice, lines without '[' add nothing, and the header's
    // code-page byte appears converted, as the expected item shows; the literal is split so the
    // hex escape stops after two digits.
    start("[Plan]\r\nPROG1\\plan\r\n\r\n[Pr\xfc" "fung]\r\n[Plan]\r\n");
    EXPECT_EQ(form->windowTitle(), "Setup V1.5 [05.11.2008]");
    EXPECT_EQ(form->size(), QSize(514, 305));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(items(*form->ListBox1), (std::vector<std::string>{"Plan", "Prüfung", "Plan"}));
    EXPECT_EQ(form->ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(form->BitBtn1->isDefault());
    EXPECT_FALSE(form->GroupBox1->isVisibleTo(form.get()));
    EXPECT_FALSE(form->ListBox3->isVisibleTo(form.get()));
    EXPECT_FALSE(form->ListBox4->isVisibleTo(form.get()));
    EXPECT_TRUE(beendet.empty());
    // Without a marker line the directx_verzeichnis keeps "***".
    EXPECT_EQ(form->zustand().start_verzeichnis, std::filesystem::current_path().string());
    EXPECT_EQ(form->zustand().directx_verzeichnis, "***");

    // Each control with its expected geometry relative to its parent; the text is compared only
    // where the control is a label with text or a button.
    const struct {
        QWidget* control;
        QString text;
        QRect place;
    } controls[] = {
        {form->Label1, "Bitte wählen Sie das Programm, das Sie installieren möchten:", {33, 39, 267, 46}},
        {form->Label2, "Vollversion:", {7, 111, 84, 18}},
        {form->ListBox1, "", {7, 137, 150, 111}},
        {form->Label5, "BITTE WARTEN...", {16, 184, 134, 19}},
        {form->BitBtn1, "Vollversion installieren", {7, 260, 150, 33}},
        {form->GroupBox1, "Hinweis", {332, 130, 176, 118}},
        {form->Label4, "Die Korvalin benötigt Microsoft Direct-X. In Windows98 ist es bereits enthalten.", {13, 20, 131, 59}},
        {form->Button1, "Direct-X installieren", {13, 85, 150, 20}},
        {form->BitBtn4, "&Hilfe", {332, 260, 59, 33}},
        {form->BitBtn3, "Setup beenden", {403, 260, 105, 33}},
        {form->Image1, "", {384, 7, 121, 85}},
        {form->ListBox3, "", {384, 111, 124, 46}},
        {form->ListBox4, "", {240, 112, 121, 97}},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.text.toStdString();
        // List boxes and the image carry an empty text, so only their geometry is compared; the
        // group box is neither label nor button, hence the separate title check.
        if (auto* label = qobject_cast<QLabel*>(c.control); label && !c.text.isEmpty()) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(c.control)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    EXPECT_EQ(form->GroupBox1->title(), "Hinweis");
    EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form->BitBtn1->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_FALSE(form->Image1->pixmap().isNull());
}

TEST_F(LauncherWindow, TabGoesFromTheListToTheButtonsInTheirOrder)
{
    // The marker makes the hint group visible; hidden widgets take no focus, so without it Button1
    // would drop out of the chain.
    start("[Plan]\r\n*direct-x*\r\nDXDIR\\dx\r\n");
    form->show();
    form->activateWindow();
    // Keyboard focus needs a really active window; without it the Tab presses would move nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ListBox1->setFocus();
    std::vector<QWidget*> order{QApplication::focusWidget()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    // "Setup beenden" comes before "Hilfe" in the chain, although "Hilfe" stands further left.
    EXPECT_EQ(order, (std::vector<QWidget*>{form->ListBox1, form->BitBtn1, form->Button1, form->BitBtn3, form->BitBtn4}));

    // Escape leaves the launcher open; "Setup beenden" closes it.
    QTest::keyClick(form->BitBtn1, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    form->BitBtn3->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LauncherWindow, UnreadableSetupInfShowsTheErrorBoxAndEndsTheProgram)
{
    // No text means no setup.inf, which the launcher treats as a damaged file.
    start(std::nullopt);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, Kind::error);
    EXPECT_EQ(prompter.shown[0].title, "Fehler");
    EXPECT_EQ(prompter.shown[0].text, "Die Datei \" setup.inf \" ist fehlerhaft.");
    // The program is ended with code 0 while the window is built, and showing the window
    // afterwards leaves it hidden.
    EXPECT_EQ(beendet, std::vector<int>{0});
    form->show();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(prompter.title, ""); // the box's caption was only for that box
}

TEST_F(LauncherWindow, MarkerShowsTheHintAndItsButtonOpensTheDirectXInstaller)
{
    // The script writes to a temporary name and renames it, so wait_for only sees the file once it
    // is complete; pwd -P resolves links, hence canonical in the comparison.
    ScratchFolder::write_script(medium / "dx/setup.exe", "pwd -P > ran.tmp\nmv ran.tmp ran.txt\n");
    // A relative folder is taken from the current one.
    start("[Plan]\r\n*direct-x*\r\nDXDIRdx\r\n");
    EXPECT_TRUE(form->GroupBox1->isVisibleTo(form.get()));
    // The folder is the marker's next line with its first five characters, DXDIR, removed.
    EXPECT_EQ(form->zustand().directx_verzeichnis, "dx");
    form->Button1->click();
    ASSERT_TRUE(ScratchFolder::wait_for(medium / "dx/ran.txt"));
    EXPECT_EQ(ScratchFolder::read(medium / "dx/ran.txt"), std::filesystem::canonical(medium / "dx").string() + "\n");
}

TEST_F(LauncherWindow, InstallWithoutAChoiceAsksForOne)
{
    start("[Plan]\r\n");
    form->BitBtn1->click();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, Kind::information);
    EXPECT_EQ(prompter.shown[0].title, "Informationen");
    EXPECT_EQ(prompter.shown[0].text, "Bitte zunächst Programm auswählen.");
}

TEST_F(LauncherWindow, HelpWindowHoldsItsParagraphs)
{
    start("[Plan]\r\n");
    form->BitBtn4->click();
    // The help window is shown modally, which the hook records by its caption.
    EXPECT_EQ(modal, std::vector<std::string>{"Setup-Hilfe"});

    EXPECT_EQ(Form2->size(), QSize(493, 316));
    EXPECT_EQ(Form2->Label1->text(), "Hinweise:");
    EXPECT_EQ(Form2->RichEdit1->geometry(), QRect(26, 52, 443, 222));
    EXPECT_TRUE(Form2->RichEdit1->isReadOnly());
    const std::vector<QString> paragraphs{
        "Dieses Setup-Programm dient dazu, die erworbene Software auf die Festplatte zu ",
        "installieren. Wenn Sie das Programm auf Diskette erhalten haben, so befindet sich in der ",
        "Regel nur ein Eintrag in der Liste \"Vollversion\".",
        "",
        "Klicken Sie einfach auf das Programm, dass Sie installieren möchten (es wird blau ",
        "hinterlegt) und dann auf den Button \"Vollversion installieren\". Folgen Sie nun den ",
        "Anweisungen auf dem Bildschirm. Nachdem die Installation des Programmes ",
        "abgeschlossen ist, können Sie ein weiteres Programm ",
        "installieren oder das Setup mit dem Button \"Setup beenden\" verlassen."};
    std::vector<QString> shown;
    // Each paragraph of the read-only text is one block; the empty string is the blank paragraph
    // between the two parts.
    for (auto block = Form2->RichEdit1->document()->begin(); block.isValid(); block = block.next())
        shown.push_back(block.text());
    EXPECT_EQ(shown, paragraphs);
    Form2->BitBtn1->click();
    // The help's button closes with ok, while the continue prompt's button in the next test leaves
    // none.
    EXPECT_EQ(Form2->modal_result(), ui::ModalResult::ok);
}

TEST_F(LauncherWindow, ContinuePromptStandsAtItsPlaceAndCloses)
{
    start("[Plan]\r\n");
    EXPECT_EQ(Form3->windowTitle(), "Installation fortsetzen");
    EXPECT_EQ(Form3->size(), QSize(268, 105));
    EXPECT_EQ(Form3->pos(), QPoint(400, 366));
    EXPECT_EQ(Form3->Label1->text(), "Bitte klicken Sie auf \"weiter\" um die Installation fortzusetzen.");
    EXPECT_EQ(Form3->BitBtn1->text(), "weiter");
    EXPECT_EQ(Form3->BitBtn1->geometry(), QRect(88, 72, 89, 25));
    Form3->show();
    Form3->BitBtn1->click();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form3->modal_result(), ui::ModalResult::none);
}

// The whole way with real programs: the installer registers its folder while
// the launcher waits; the next activations copy and open the follow-up files.
TEST_F(LauncherWindow, InstallRunsTheInstallerAndTheFollowUpSteps)
{
    const std::string installed = medium / "installiert";
    // The installer sleeps half a second so the 100 ms timer fires during the wait, then writes
    // the registry file naming its folder and exits with 3, which does not stop the follow-up
    // steps.
    ScratchFolder::write_script(medium / "plan/setup.exe",
                                "sleep 0.5\n"
                                "mkdir -p \"" + installed + "\" \"$XDG_DATA_HOME/velmora\"\n"
                                "printf '[HKLM\\\\Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\plan.exe]\\n"
                                "Path=%s\\n' \"" + installed + "\" > \"$XDG_DATA_HOME/velmora/registry.txt\"\n"
                                "exit 3\n");
    ScratchFolder::write(medium / "daten/schule.vlm", "Plan der Schule");
    ScratchFolder::write_script(medium / "doku/erste.sh", "touch erste.txt\n");
    ScratchFolder::write_script(medium / "doku/zweite.sh", "touch zweite.txt\n");
    start("[Plan]\r\nPROG1\\plan\r\nEXE01plan.exe\r\nVelmora\r\ncopy=\\daten\\schule.vlm\r\n"
          "exec=doku\\erste.sh\r\nexec=doku\\zweite.sh\r\n");
    waehle(0);

    bool list_shown_while_waiting = true;
    bool waiting_label_shown = false;
    // The timer only fires if the launcher keeps processing events while it waits; it records that
    // the list is hidden and the wait label shown at that moment.
    QTimer::singleShot(100, form.get(), [&] {
        list_shown_while_waiting = form->ListBox1->isVisibleTo(form.get());
        waiting_label_shown = form->Label5->isVisibleTo(form.get());
    });
    form->BitBtn1->click();
    EXPECT_FALSE(list_shown_while_waiting);
    EXPECT_TRUE(waiting_label_shown);
    EXPECT_TRUE(form->ListBox1->isVisibleTo(form.get()));
    // aktiv stays false in this test, so the follow-up steps are only queued in ListBox3 and
    // ListBox4 and nothing modal has run yet.
    EXPECT_TRUE(form->aktivierung_zugewiesen());
    EXPECT_EQ(items(*form->ListBox3), std::vector<std::string>{"\\daten\\schule.vlm"});
    EXPECT_EQ(items(*form->ListBox4), (std::vector<std::string>{"doku\\erste.sh", "doku\\zweite.sh"}));
    EXPECT_TRUE(modal.empty());

    // The first activation copies the file into the folder read from the registry, shows the
    // continue prompt and runs the first exec entry, clearing the copy list and removing one exec
    // entry.
    aktivieren();
    EXPECT_EQ(ScratchFolder::read(installed + "/schule.vlm"), "Plan der Schule");
    EXPECT_EQ(modal, std::vector<std::string>{"Installation fortsetzen"});
    EXPECT_TRUE(ScratchFolder::wait_for(medium / "erste.txt"));
    EXPECT_TRUE(form->ListBox3->count() == 0);
    EXPECT_EQ(items(*form->ListBox4), std::vector<std::string>{"doku\\zweite.sh"});

    // Each further activation shows the prompt again and runs the next exec entry; once both lists
    // are empty an activation does nothing, so the count stays at 2.
    aktivieren();
    EXPECT_EQ(modal.size(), 2u);
    EXPECT_TRUE(ScratchFolder::wait_for(medium / "zweite.txt"));
    aktivieren();
    EXPECT_EQ(modal.size(), 2u);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(LauncherWindow, FailingCopyReachesTheDefaultErrorBox)
{
    ScratchFolder::write_script(medium / "plan/setup.exe", "exit 0\n");
    // The Path names a folder two levels below a missing one, so the copy cannot create its
    // target.
    ScratchFolder::write(ui::Registry::default_path(),
                         "[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan.exe]\n"
                         "Path=" + medium / "none/deeper\n");
    ScratchFolder::write(medium / "daten/a.txt", "a");
    start("[Plan]\r\nPROG1\\plan\r\nEXE01plan.exe\r\n\r\ncopy=\\daten\\a.txt\r\nexec=x.txt\r\n");
    waehle(0);
    aktiv = true;
    // With aktiv true the copy runs within the click and fails there.
    form->BitBtn1->click();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, Kind::error);
    // The default error box has an empty caption; the copy entry stays queued and no continue
    // prompt appears.
    EXPECT_EQ(prompter.shown[0].title, "");
    EXPECT_EQ(prompter.shown[0].text, "Datei " + medium / "none/deeper kann nicht erstellt werden");
    EXPECT_EQ(items(*form->ListBox3), std::vector<std::string>{"\\daten\\a.txt"});
    EXPECT_TRUE(modal.empty());
}

// The handler is assigned by an earlier install; the user switches back to
// the launcher while the next installer still runs, before it has written
// its key. That activation must not use up the copy step.
TEST_F(LauncherWindow, ActivationDuringTheWaitLeavesTheCopiesForTheInstallersEnd)
{
    const std::string installed = medium / "installiert";
    // Vorab's installer ends at once; the plan installer below polls for the file "weiter" at most
    // 1000 times 10 ms, about ten seconds, so it ends even if the test never releases it.
    ScratchFolder::write_script(medium / "vorab/setup.exe", "exit 0\n");
    // The installer writes its key only when the test lets it go on.
    ScratchFolder::write_script(medium / "plan/setup.exe",
                                "i=0\n"
                                "while [ ! -e \"" + medium / "weiter" + "\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
                                "mkdir -p \"" + installed + "\" \"$XDG_DATA_HOME/velmora\"\n"
                                "printf '[HKLM\\\\Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\plan.exe]\\n"
                                "Path=%s\\n' \"" + installed + "\" > \"$XDG_DATA_HOME/velmora/registry.txt\"\n");
    ScratchFolder::write(medium / "daten/schule.vlm", "Plan der Schule");
    start("[Vorab]\r\nPROG0\\vorab\r\nEXE00\r\n\r\n"
          "[Plan]\r\nPROG1\\plan\r\nEXE01plan.exe\r\nVelmora\r\ncopy=\\daten\\schule.vlm\r\n");
    waehle(0);
    form->BitBtn1->click();
    // The first install assigns the activation handler, so the activation during the next wait
    // really reaches it.
    ASSERT_TRUE(form->aktivierung_zugewiesen());

    waehle(1);
    bool list_shown_after_activation = true;
    // During the wait the launcher is made active and activated before the key exists; 50 ms later
    // the list is still hidden, aktiv goes false and the installer is released, so the launcher is
    // not active when it ends.
    QTimer::singleShot(100, form.get(), [&] {
        aktiv = true;
        aktivieren();
        QTimer::singleShot(50, form.get(), [&] {
            list_shown_after_activation = form->ListBox1->isVisibleTo(form.get());
            aktiv = false;
            ScratchFolder::write(medium / "weiter", "");
        });
    });
    form->BitBtn1->click();
    EXPECT_FALSE(list_shown_after_activation);
    EXPECT_TRUE(form->ListBox1->isVisibleTo(form.get()));
    // The activation inside the wait did not use up the copy entry: nothing was copied and the
    // entry still waits in ListBox3.
    EXPECT_EQ(dateien(installed), std::set<std::string>{});
    EXPECT_EQ(items(*form->ListBox3), std::vector<std::string>{"\\daten\\schule.vlm"});

    // The next activation after the wait copies it into the folder the installer registered.
    aktivieren();
    EXPECT_EQ(dateien(installed), std::set<std::string>{"schule.vlm"});
    EXPECT_EQ(ScratchFolder::read(installed + "/schule.vlm"), "Plan der Schule");
    EXPECT_EQ(form->ListBox3->count(), 0);
    EXPECT_TRUE(prompter.shown.empty());
}

// A broken key line of another program below the right key must not send
// the copies to that program's Path; the installer's author reads why on
// standard error. An editor's byte order mark does not hide the first key.
TEST_F(LauncherWindow, MalformedKeyLineInTheRegistryFileIsReportedAndItsValuesIgnored)
{
    const std::string installed = medium / "installiert";
    const std::string falsch = medium / "falsch";
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(falsch);
    const std::string lang(100, 'x');
    const std::vector<std::string> meldungen = installiere_mit(
        "\xEF\xBB\xBF[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan.exe]\n"
        "Path=" + installed + "\n"
        "[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\kartei.exe\n"
        "Path=" + falsch + "\n"
        "[HKLM\\Software\\" + lang + "] alt\n"
        "Path=" + falsch + "\n");

    EXPECT_EQ(dateien(installed), std::set<std::string>{"schule.vlm"});
    // Path values under the broken keys are passed over, so nothing lands in falsch.
    EXPECT_EQ(dateien(falsch), std::set<std::string>{});
    EXPECT_TRUE(prompter.shown.empty());
    const std::string datei = "Registry-Datei " + ui::Registry::default_path() + ", Zeile ";
    EXPECT_EQ(meldungen, (std::vector<std::string>{
                           datei + "3: fehlerhafte Schlüsselzeile \"[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                                   "App Paths\\kartei.exe\", ihre Werte werden übergangen",
                           datei + "5: fehlerhafte Schlüsselzeile \"[HKLM\\Software\\" + lang.substr(0, 65)
                               + "...\", ihre Werte werden übergangen"}));
}

// A registry file past its bound is not read; standard error names it and
// the bound, so that the installer's author learns why nothing was copied.
TEST_F(LauncherWindow, ARegistryFilePastItsBoundIsNamedAndCopiesNothing)
{
    const std::string installed = medium / "installiert";
    std::filesystem::create_directories(installed);
    // The comment line alone, 2 + longest_file + 1 bytes, takes the file past its bound, so the
    // valid key after it is never read.
    const std::vector<std::string> meldungen = installiere_mit(
        "# " + std::string(ui::Registry::longest_file, '.') + "\n"
        "[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan.exe]\n"
        "Path=" + installed + "\n");

    EXPECT_EQ(dateien(installed), std::set<std::string>{});
    // The message states the bound as 1048576 bytes.
    EXPECT_EQ(meldungen,
              std::vector<std::string>{"Registry-Datei " + ui::Registry::default_path()
                                       + " ist größer als 1 MiB (1048576 Bytes) und wird nicht gelesen"});
}

} // namespace

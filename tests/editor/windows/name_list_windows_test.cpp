/*
 * Tests the subject and room name-list windows, TForm8 and TForm9, as they are opened from the
 * main window's menu, and also the UVD text export. The fixture builds both windows on the
 * session, hands them to the form as side windows and installs a card index stub. Each menu open
 * goes through app().modal_hook, which here shows the dialog, waits until it is active, runs the
 * test's user steps and returns the dialog's result. Typing goes through the real cell editor with
 * key events, so refusals and row adding run as they do for a user. Files are written to and read
 * from the session's program path.
 */
#include "editor/windows/name_list_windows.h"

#include "model/save_failure.h"
#include "main_window_fixture.h"
#include "tests/support/test_folder.h"
#include "ui/qt/key_value_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace {

using editor::TForm8;
using editor::TForm9;
using ui::qt::KeyValueGrid;
using ui::qt::KeyValueRow;
using Kind = ui::ScriptedPrompter::Shown::Kind;

// Statistics codes as the card index would give them; notes the cursor meanwhile.
class test_kartei : public model::keine_kartei {
public:
    // Only "Ab" yields a code; every other key yields empty text. Each call records the override
    // cursor shape, so the export test can tell whether the hourglass was up during the lookup.
    std::string statistikkuerzel(const std::string& code) override
    {
        const QCursor* cursor = QApplication::overrideCursor();
        cursor_beim_nachschlagen = cursor ? cursor->shape() : Qt::ArrowCursor;
        return code == "Ab" ? "ABCD" : "";
    }
    Qt::CursorShape cursor_beim_nachschlagen = Qt::ArrowCursor;
};

class NameListWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The windows need sitzung, so they are built after the base SetUp. They fill the last two
        // of the six side-window slots, and the rest stay null.
        form8 = std::make_unique<TForm8>(*sitzung);
        form9 = std::make_unique<TForm9>(*sitzung);
        form->set_nebenfenster({nullptr, nullptr, nullptr, nullptr, form8.get(), form9.get()});
        form->set_kartei(kartei);
    }

    void TearDown() override
    {
        // The hook's lambdas capture locals of the finished test body by reference, so the hook is
        // cleared before anything else is torn down.
        app().modal_hook = nullptr;
        form8.reset();
        form9.reset();
        MainWindowTest::TearDown();
    }

    std::string im_programmpfad(const std::string& name) const { return sitzung->programm_pfad + name; }
    std::string lies(const std::string& name) const { return velmora::test::TestFolder::read(im_programmpfad(name)); }
    void schreibe(const std::string& name, const std::string& text) const
    {
        // The string's bytes go to the file unchanged, so "\r", "\n" and non-ASCII bytes arrive
        // exactly as written in the test.
        write_bytes(im_programmpfad(name), {text.begin(), text.end()});
    }

    // Opens the subject window from the menu; the user's part runs while it is on the screen.
    int oeffne_faecher(const std::function<void(TForm8&)>& benutzer)
    {
        // Counts how often the hook ran, so a caller can tell whether the window was shown at all.
        // trigger() runs the hook before it returns.
        int gezeigt = 0;
        app().modal_hook = [&](QDialog& dialog) {
            ++gezeigt;
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            benutzer(dynamic_cast<TForm8&>(dialog));
            return static_cast<ui::ModalResult>(dialog.result());
        };
        form->Fcherbezeichnungen1->trigger();
        return gezeigt;
    }

    // Types into a cell as the user does: open the editor, type, Return.
    static void tippe(KeyValueGrid& grid, int row, int column, const QString& text)
    {
        grid.setFocus();
        grid.setCurrentCell(row, column);
        // editItem opens the cell's line editor and gives it the focus, which is how the editor is
        // found. A failed ASSERT returns only from tippe.
        grid.editItem(grid.item(row, column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // Selecting all makes the typed text replace the cell's old content.
        editor->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(editor, c.toLatin1());
            else // beyond ASCII QTest knows no key codes: the character alone
                QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the committed edit pass through the grid's handlers before the caller checks the
        // rows.
        QApplication::processEvents();
    }

    static void loesche_zeile(KeyValueGrid& grid, int row)
    {
        grid.setCurrentCell(row, 0);
        // Ctrl+Delete on the grid removes the current row.
        QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    }

    test_kartei kartei;
    std::unique_ptr<TForm8> form8;
    std::unique_ptr<TForm9> form9;
};

TEST_F(NameListWindowTest, WindowsHaveTheirLayout)
{
    // The expected title, grid geometry, column headers and widths, and OK button placement for
    // each of the two windows.
    const struct {
        editor::namenslisten_editor* fenster;
        const char* titel;
        QRect gitter;
        QString bezeichnung;
        int kuerzel_breite, bezeichnung_breite;
        QPoint ok;
    } faelle[] = {
        {form8.get(), "Fächer", {16, 24, 225, 281}, "Fächerbezeichnung", 57, 162, {168, 328}},
        {form9.get(), "Raumbezeichnungen", {24, 32, 233, 300}, "Raumbezeichnung", 88, 139, {176, 360}},
    };
    for (const auto& fall : faelle) {
        KeyValueGrid& grid = *fall.fenster->ValueListEditor1;
        EXPECT_EQ(fall.fenster->windowTitle(), QString(fall.titel));
        EXPECT_EQ(grid.geometry(), fall.gitter);
        EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Kürzel");
        EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), fall.bezeichnung);
        EXPECT_EQ(grid.columnWidth(0), fall.kuerzel_breite);
        EXPECT_EQ(grid.columnWidth(1), fall.bezeichnung_breite);
        EXPECT_EQ(fall.fenster->BitBtn1->geometry(), QRect(fall.ok, QSize(75, 25)));
        EXPECT_EQ(fall.fenster->BitBtn1->text(), "OK");
        EXPECT_TRUE(fall.fenster->BitBtn1->isDefault());
        EXPECT_TRUE(grid.rows().empty()) << "created with an empty grid";
    }
    EXPECT_EQ(form8->size(), QSize(269, 401));
    EXPECT_EQ(form8->pos(), QPoint(540, 285));
    EXPECT_EQ(form9->size(), QSize(290, 436));
}

TEST_F(NameListWindowTest, OpeningReloadsAndOkWritesTheRowsAsCrLfLines)
{
    // Mixes "\n", a lone "\r" and "\r\n". "Ku" has no "=" and is shown with its flag false.
    // "Ph=Physik=Chemie" splits at the first "=", so the name keeps "Physik=Chemie".
    schreibe("faecherkrz.int", "De=Deutsch\nKu\rPh=Physik=Chemie\r\n");
    std::vector<KeyValueRow> gezeigt;
    const int geoeffnet = oeffne_faecher([&](TForm8& fenster) {
        KeyValueGrid& grid = *fenster.ValueListEditor1;
        gezeigt = grid.rows();
        tippe(grid, 1, 1, "Kunst");               // the line without "=" gets one
        tippe(grid, 3, 0, "Ma");                  // typing into the empty last row adds a row
        EXPECT_TRUE(fenster.isVisible()) << "Return in a cell does not close the window";
        tippe(grid, 3, 1, "Mathematik");
        tippe(grid, 4, 0, "Öko");
        QTest::mouseClick(fenster.BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(fenster.isVisible());
    });
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(gezeigt, (std::vector<KeyValueRow>{{"De", "Deutsch", true}, {"Ku", "", false}, {"Ph", "Physik=Chemie", true}}));
    // Every row is written with CRLF, including the added ones. The typed "Öko" comes back as one
    // byte per character.
    EXPECT_EQ(lies("faecherkrz.int"), "De=Deutsch\r\nKu=Kunst\r\nPh=Physik=Chemie\r\nMa=Mathematik\r\n\xD6ko=\r\n");
    EXPECT_TRUE(prompter.errors().empty());

    // Closed by its title bar: the edit is gone at the next opening.
    oeffne_faecher([&](TForm8& fenster) {
        tippe(*fenster.ValueListEditor1, 0, 1, "geändert");
        fenster.close();
    });
    // Closing by the title bar wrote nothing, so the file still starts with the saved line.
    EXPECT_EQ(lies("faecherkrz.int").substr(0, 12), "De=Deutsch\r\n");
    oeffne_faecher([&](TForm8& fenster) { gezeigt = fenster.ValueListEditor1->rows(); });
    EXPECT_EQ(gezeigt.front(), (KeyValueRow{"De", "Deutsch", true}));
    // The lookup ignores case: "de" finds "De" and "ku" finds "Ku".
    EXPECT_EQ(form8->fach_bezeichnung("de"), "Deutsch");
    EXPECT_EQ(form8->fach_bezeichnung("ku"), "Kunst");
}

TEST_F(NameListWindowTest, DeletingEveryRowLeavesAnEmptyFile)
{
    schreibe("faecherkrz.int", "De=Deutsch\r\nMa=Mathematik\r\n");
    oeffne_faecher([&](TForm8& fenster) {
        KeyValueGrid& grid = *fenster.ValueListEditor1;
        // Removes "Ma". At row 1 there is then only the empty trailing row, which survives its
        // delete, and row 0 goes last.
        loesche_zeile(grid, 1);
        EXPECT_EQ(grid.rows(), (std::vector<KeyValueRow>{{"De", "Deutsch", true}}));
        loesche_zeile(grid, 1); // the empty last row stays
        loesche_zeile(grid, 0);
        EXPECT_EQ(grid.rowCount(), 1);
        QTest::mouseClick(fenster.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(lies("faecherkrz.int"), "");
    std::size_t zeilen = 99;
    oeffne_faecher([&](TForm8& fenster) { zeilen = fenster.ValueListEditor1->rows().size(); });
    EXPECT_EQ(zeilen, 0U);
}

TEST_F(NameListWindowTest, RefusesADuplicateAbbreviationAndOneWithEquals)
{
    schreibe("faecherkrz.int", "De=Deutsch\r\nMa=Mathematik\r\n");
    oeffne_faecher([&](TForm8& fenster) {
        KeyValueGrid& grid = *fenster.ValueListEditor1;
        // The refusals arrive in the order of the error list below. A duplicate check ignores case
        // but skips the row being edited, so renaming "De" to "DE" is allowed.
        tippe(grid, 2, 0, "de");   // a new row with a key present in other capitals
        tippe(grid, 1, 0, "Ma=1"); // "=" ends the abbreviation in the file
        tippe(grid, 1, 0, "Ä=");
        tippe(grid, 0, 0, "DE");   // its own key in other capitals is no duplicate
        EXPECT_EQ(grid.rows(), (std::vector<KeyValueRow>{{"DE", "Deutsch", true}, {"Ma", "Mathematik", true}}));
        EXPECT_EQ(grid.rowCount(), 3) << "the refused row was not added";
        // The file line is split at its first "=", so "Ma=x=y" reads back as key "Ma" and name
        // "x=y".
        tippe(grid, 1, 1, "x=y");  // a long name may hold "="
        QTest::mouseClick(fenster.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(prompter.errors(), (std::vector<std::string>{"Doppelter Schlüssel „de“",
                                                           "Ein Schlüssel darf kein „=“ enthalten",
                                                           "Ein Schlüssel darf kein „=“ enthalten"}));
    EXPECT_EQ(lies("faecherkrz.int"), "DE=Deutsch\r\nMa=x=y\r\n");
}

// A huge list is refused as a missing one is: the window is not shown, so
// nothing of it can be written back.
TEST_F(NameListWindowTest, MissingOrHugeListShowsTheOpenErrorAndNoWindow)
{
    // The hook stays at zero: neither a missing file nor an oversized one reaches the dialog.
    int gezeigt = 0;
    app().modal_hook = [&](QDialog&) {
        ++gezeigt;
        return ui::ModalResult::ok;
    };
    form->Fcherbezeichnungen1->trigger();
    form->Rau1->trigger();
    schreibe("faecherkrz.int", "De=Deutsch\r\n");
    // 100,000,000 bytes is above the 4 MiB limit named in the expected message.
    std::filesystem::resize_file(im_programmpfad("faecherkrz.int"), 100'000'000);
    form->Fcherbezeichnungen1->trigger();
    EXPECT_EQ(gezeigt, 0);
    const std::string fehlt = " kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden";
    EXPECT_EQ(prompter.errors(),
              (std::vector<std::string>{"Datei " + im_programmpfad("faecherkrz.int") + fehlt,
                                        "Datei " + im_programmpfad("raumkrz.int") + fehlt,
                                        "Datei " + im_programmpfad("faecherkrz.int")
                                            + " kann nicht geöffnet werden. Die Datei ist größer als 4 MiB"}));
    EXPECT_TRUE(form8->ValueListEditor1->rows().empty());
    // raumkrz.int is still missing, so calling init() directly throws instead of only showing the
    // error.
    EXPECT_THROW(form9->init(), rtl::FileOpenError);
}

TEST_F(NameListWindowTest, RoomListOpensFromItsMenuItemAndLooksUpItsNames)
{
    schreibe("raumkrz.int", "101=Physiksaal\r\nTH=\r\n");
    std::vector<KeyValueRow> gezeigt;
    app().modal_hook = [&](QDialog& dialog) {
        gezeigt = dynamic_cast<TForm9&>(dialog).ValueListEditor1->rows();
        return ui::ModalResult::none;
    };
    form->Rau1->trigger();
    EXPECT_EQ(gezeigt, (std::vector<KeyValueRow>{{"101", "Physiksaal", true}, {"TH", "", true}}));
    EXPECT_EQ(form9->raum_bezeichnung("101"), "Physiksaal");
    // Both for "th" and for the unknown "B12" the lookup returns the asked text unchanged.
    EXPECT_EQ(form9->raum_bezeichnung("th"), "th");
    EXPECT_EQ(form9->raum_bezeichnung("B12"), "B12");
}

TEST_F(NameListWindowTest, AnEditedRowFromALineWithoutEqualsIsWrittenWithIt)
{
    schreibe("faecherkrz.int", "Ku\r\nSp\r\nBio\r\n");
    oeffne_faecher([&](TForm8& fenster) {
        // Editing the key of a line without "=" writes it as "Kun=", with an empty name.
        tippe(*fenster.ValueListEditor1, 0, 0, "Kun"); // the abbreviation edited
        tippe(*fenster.ValueListEditor1, 1, 1, "Sport"); // the name edited
        QTest::mouseClick(fenster.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(lies("faecherkrz.int"), "Kun=\r\nSp=Sport\r\nBio\r\n"); // an untouched line stays as it came
}

// A failed write keeps the edits in the open window for a second try; leaving
// it then asks, and only Yes discards them.
TEST_F(NameListWindowTest, AFailedWriteKeepsTheWindowOpenWithTheEdits)
{
    const std::string fehler =
        "Datei \"" + im_programmpfad("faecherkrz.int") + "\" kann nicht erstellt werden. E/A-Fehler 1027";
    schreibe("faecherkrz.int", "De=Deutsch\r\n");
    oeffne_faecher([&](TForm8& fenster) {
        tippe(*fenster.ValueListEditor1, 1, 0, "Ma");
        {
            // While this object lives, writing the list fails with the E/A error expected above.
            // Leaving the block lifts the limit before the retry.
            const velmora::test::FileSizeLimit limit(4);
            QTest::mouseClick(fenster.BitBtn1, Qt::LeftButton);
        }
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_EQ(prompter.errors(), std::vector<std::string>{fehler});
        EXPECT_EQ(fenster.zeilen().size(), 2u);

        // Scripts No as the answer to the next question.
        prompter.answers = {false};
        fenster.close(); // No: the window stays with the edits
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_EQ(prompter.texts(Kind::question), std::vector<std::string>{model::aenderungen_verwerfen_frage});

        QTest::mouseClick(fenster.BitBtn1, Qt::LeftButton); // the cause is gone: OK saves
        EXPECT_FALSE(fenster.isVisible());
    });
    EXPECT_EQ(lies("faecherkrz.int"), "De=Deutsch\r\nMa=\r\n");

    oeffne_faecher([&](TForm8& fenster) {
        prompter.shown.clear();
        fenster.close(); // after a good save the title bar closes without a question
        EXPECT_FALSE(fenster.isVisible());
    });
    EXPECT_TRUE(prompter.shown.empty());

    oeffne_faecher([&](TForm8& fenster) {
        tippe(*fenster.ValueListEditor1, 0, 1, "verworfen");
        {
            const velmora::test::FileSizeLimit limit(4);
            QTest::mouseClick(fenster.BitBtn1, Qt::LeftButton);
        }
        // With the write failed again, Yes on leaving drops the edit, so the file keeps the
        // earlier save.
        prompter.answers = {true};
        fenster.close(); // Yes: the edits are discarded
        EXPECT_FALSE(fenster.isVisible());
    });
    EXPECT_EQ(lies("faecherkrz.int"), "De=Deutsch\r\nMa=\r\n");
}

TEST_F(NameListWindowTest, ExportWritesUvdTxtUnderTheHourglass)
{
    // The stub turns teacher "Ab" into "ABCD". Class "5a" is exported as "05a" and subject "bio"
    // as "BIO", and the single lesson gives 1,00 weekly hours with a decimal comma.
    sitzung->plan.klasse(1).klasse.assign("5a");
    sitzung->plan.slot(2, 3, 1).lehrer.assign("Ab");
    sitzung->plan.slot(2, 3, 1).fach.assign("bio");
    form->ExportUVDtxt1->trigger();
    EXPECT_EQ(lies("uvd.txt"), "\"Klasse\";\"TKM\";\"Jahrg\";\"Kursart\";\"WoStd\";\"Fach\";\"Lehrer\";\"SchGes\";"
                               "\"SchWeibl\";\"USprache\"\r\n\"05a\";\"\";\"\";\"\";1,00;\"BIO\";\"ABCD\";;;\"\"\r\n");
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(kartei.cursor_beim_nachschlagen, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // uvd.txt a folder: the export fails, the cursor returns all the same.
    std::filesystem::remove(im_programmpfad("uvd.txt"));
    // A folder in the file's place makes the write fail. The error is reported and the override
    // cursor is removed all the same.
    std::filesystem::create_directory(im_programmpfad("uvd.txt"));
    form->ExportUVDtxt1->trigger();
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Dateizugriff verweigert"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace

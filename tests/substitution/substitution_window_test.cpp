/*
 * Drives the substitution window TForm5 and the teacher choice TForm6 through their Qt widgets.
 * The fixture fills a session's timetable and teacher table, installs a scripted prompter, a
 * recording printer and a fixed clock, and shows the window; the application's modal_hook answers
 * modal dialogs in place of a user. A test first picks the absent teacher with neuer_fehlender,
 * then selects a lesson by clicking a cell of Image1, and chooses a cover by the buttons or by
 * double clicks on the four proposal lists. Saving, opening and printing go through the prompter's
 * queued file names and the recorded printer jobs.
 */
#include "substitution/substitution_file.h"
#include "substitution/windows/substitution_window.h"
#include "tests/support/test_folder.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/image_widget.h"
#include "ui/recording_printer.h"
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace substitution {
namespace {

using ui::qt::Application;

// Entry texts in the list's display order.
QStringList eintraege(const QListWidget& liste)
{
    QStringList t;
    for (int i = 0; i < liste.count(); ++i)
        t << liste.item(i)->text();
    return t;
}

// The substitution window over a small school: MEI teaches 5a on Monday in
// periods 2 and 3 and 6b on Tuesday in period 1; AB and CD stand ready.
class VertretungsfensterTest : public ::testing::Test {
protected:
    // The prompter active before the test is kept so the destructor can restore it on the shared
    // Application instance.
    VertretungsfensterTest() : vorheriger_prompter_(app().prompter())
    {
        app().set_prompter(prompter);
        model::plantyp& plan = sitzung.plan;
        plan.klasse(1).klasse.assign("5a");
        plan.klasse(2).klasse.assign("6b");
        stunde(1, 2, 1, "MEI", "D", "R1");
        stunde(1, 3, 1, "MEI", "D", "R1");
        stunde(2, 1, 3, "MEI", "M", "R2");
        // AB teaches 6b beside MEI's Monday lessons, dispensable only in period 3.
        stunde(1, 2, 3, "AB", "E", "R2");
        stunde(1, 3, 3, "AB", "E", "R2", true);
        // The lower-case "cd" in the plan differs from "CD" in the teacher table.
        stunde(3, 3, 2, "cd", "Ku", "R3");
        sitzung.lehrertabelle[1].kuerzel.assign("AB");
        sitzung.lehrertabelle[2].kuerzel.assign("CD");
        sitzung.lehrertabelle[3].kuerzel.assign("MEI");

        // Teacher choice, printer and clock are injected before the window is shown, so each
        // modal, print and date comes from the fixture.
        fenster.set_lehrerwahl(wahl);
        fenster.set_drucker(drucker);
        fenster.set_uhr([] { return rtl::Date{2026, 12, 14}; });
        fenster.show();
    }

    ~VertretungsfensterTest() override
    {
        // Clearing the hook and restoring the prompter keeps the process-wide application from
        // calling into this destroyed fixture.
        app().modal_hook = nullptr;
        app().set_prompter(vorheriger_prompter_);
    }

    static Application& app() { return Application::instance(); }

    void stunde(int tag, int stunde, int spalte, const char* lehrer, const char* fach, const char* raum,
                bool verzichtbar = false)
    {
        model::stundentyp& slot = sitzung.plan.slot(tag, stunde, spalte);
        slot.lehrer.assign(lehrer);
        slot.fach.assign(fach);
        slot.raum.assign(raum);
        slot.verzichtbar.assign(verzichtbar ? "v" : " ");
    }

    // "Neu": the teacher choice answers with the code (or no selection) and the result.
    void neuer_fehlender(std::optional<QString> code, ui::ModalResult ergebnis = ui::ModalResult::ok)
    {
        // The hook checks that the modal dialog is the teacher choice, records what it offers into
        // angebot, requires nothing preselected, selects the given code by exact match and returns
        // the chosen result in place of the dialog's own.
        app().modal_hook = [this, code, ergebnis](QDialog& dialog) {
            EXPECT_EQ(&dialog, &wahl);
            angebot = eintraege(*wahl.ListBox1);
            EXPECT_EQ(wahl.ListBox1->selectedItems().size(), 0);
            if (code) {
                const QList<QListWidgetItem*> items = wahl.ListBox1->findItems(*code, Qt::MatchExactly);
                EXPECT_EQ(items.size(), 1);
                if (!items.isEmpty())
                    items.front()->setSelected(true);
            }
            return ergebnis;
        };
        fenster.Neu1->trigger();
        // Clearing right after the trigger keeps later modals, such as the one oeffnen opens, from
        // reaching this hook.
        app().modal_hook = nullptr;
    }

    // Day columns are 40 pixels wide from x 40 and period rows 20 high from y 20, so Monday period
    // 3 is clicked at its centre (60, 70).
    void klicke_feld(int tag, int stunde) { klicke(40 * tag + 20, 20 * stunde + 10); }
    void klicke(int x, int y) { QTest::mouseClick(fenster.Image1, Qt::LeftButton, {}, QPoint(x, y)); }

    void doppelklick(int liste, const QString& text)
    {
        // Index 0 to 3 picks one of the four proposal lists; the text must match exactly one
        // entry.
        QListWidget* l = fenster.vorschlagsboxen()[static_cast<std::size_t>(liste)];
        const QList<QListWidgetItem*> items = l->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        doppelklick_bei(*l, l->visualItemRect(items.front()).center());
    }

    // As the user's mouse does it: the first press selects, the second is the double click.
    static void doppelklick_bei(QListWidget& liste, QPoint p)
    {
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, p);
    }

    // The stored cover for a slot of the window's own table.
    std::string vertreter(int tag, int stunde) const { return fenster.vertretung().eintrag(tag, stunde).vertreter.str(); }
    QRgb pixel(int x, int y) const { return fenster.Image1->image().pixel(x, y); }
    std::vector<QStringList> listen() const
    {
        std::vector<QStringList> l;
        for (QListWidget* liste : fenster.vorschlagsboxen())
            l.push_back(eintraege(*liste));
        return l;
    }
    QStringList labels() const
    {
        // Class, subject, room and cover of the selected lesson, in that order.
        return {fenster.Label2->text(), fenster.Label3->text(), fenster.Label4->text(), fenster.Label5->text()};
    }

    ui::Prompter& vorheriger_prompter_;
    ui::ScriptedPrompter prompter;
    ui::RecordingPrinter drucker;
    model::Sitzung sitzung;
    TForm6 wahl;
    // Members are built in declaration order, so sitzung and wahl exist before the window takes
    // the session.
    TForm5 fenster{sitzung};
    QStringList angebot;
};

TEST_F(VertretungsfensterTest, BeforeAnyAbsentTeacherNothingReacts)
{
    // Before an absent teacher is chosen, clicks and the three cover buttons leave selection,
    // covers, lists and the blank picture unchanged.
    EXPECT_EQ(fenster.windowTitle(), "Vertretungsplan");
    EXPECT_EQ(pixel(40, 20), qRgb(255, 255, 255)); // the grid area is blank
    klicke_feld(1, 2);
    fenster.BitBtn1->click();
    fenster.BitBtn2->click();
    fenster.SpeedButton1->click();
    EXPECT_EQ(fenster.wahl_tag(), 0);
    EXPECT_EQ(vertreter(1, 2), "");
    EXPECT_EQ(listen(), std::vector<QStringList>(4));
    EXPECT_EQ(pixel(40, 20), qRgb(255, 255, 255));
}

TEST_F(VertretungsfensterTest, TheTeacherChoiceOffersEachCodeOnceAndSetsTheCaption)
{
    neuer_fehlender(QStringLiteral("MEI"));
    // Codes come from the timetable, not the teacher table, so the plan's "cd" is offered and "CD"
    // is not.
    EXPECT_EQ(angebot, (QStringList{"AB", "cd", "MEI"}));
    EXPECT_EQ(fenster.fehlender_lehrer(), "MEI");
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral(u"Vertretungsplan für MEI"));
    EXPECT_EQ(fenster.vertretung().eintrag(1, 2).klasse.str(), "5a");
    EXPECT_EQ(fenster.vertretung().eintrag(2, 1).raum.str(), "R2");
    // A black pixel at (40, 30) lies on the drawn grid.
    EXPECT_EQ(pixel(40, 30), qRgb(0, 0, 0)); // the grid is drawn
}

TEST_F(VertretungsfensterTest, AbortChangesNothingAndOkWithoutCodeEmptiesTheCovers)
{
    neuer_fehlender(QStringLiteral("MEI"));
    klicke_feld(1, 2);
    fenster.BitBtn2->click();
    // Abort leaves the teacher and the "XX" cover alone.
    neuer_fehlender(QStringLiteral("AB"), ui::ModalResult::abort);
    EXPECT_EQ(fenster.fehlender_lehrer(), "MEI");
    EXPECT_EQ(vertreter(1, 2), "XX");

    // The title is changed by hand to show that OK sets it again.
    fenster.setWindowTitle("anders");
    // OK without a selection keeps MEI but empties the covers.
    neuer_fehlender(std::nullopt);
    EXPECT_EQ(fenster.fehlender_lehrer(), "MEI");
    EXPECT_EQ(vertreter(1, 2), "");
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral(u"Vertretungsplan für MEI"));
    EXPECT_EQ(labels(), (QStringList{"5a", "D", "R1", "XX"})); // the labels stay until the next selection
}

TEST_F(VertretungsfensterTest, ASelectedLessonShowsItsDataProposalsAndRedMarks)
{
    neuer_fehlender(QStringLiteral("MEI"));
    // Monday period 3 is MEI's lesson with 5a.
    klicke_feld(1, 3);
    EXPECT_EQ(fenster.wahl_tag(), 1);
    EXPECT_EQ(fenster.wahl_stunde(), 3);
    EXPECT_EQ(labels(), (QStringList{"5a", "D", "R1", ""}));
    // AB has a lesson before and only a dispensable one now, but does not teach 5a.
    EXPECT_EQ(listen(), (std::vector<QStringList>{{}, {"AB*"}, {"CD"}, {"AB*", "CD", "MEI-"}}));
    // The selected cell is framed in red, seen at x 41 and 79 of the column from 40 to 80.
    EXPECT_EQ(pixel(41, 70), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(79, 70), qRgb(255, 0, 0));

    // Selecting Tuesday period 1 removes the old frame and draws the new one.
    klicke_feld(2, 1);
    EXPECT_EQ(pixel(41, 70), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(81, 30), qRgb(255, 0, 0));
    EXPECT_EQ(labels(), (QStringList{"6b", "M", "R2", ""}));
}

TEST_F(VertretungsfensterTest, PressesBesideTheLessonsChangeNothing)
{
    neuer_fehlender(QStringLiteral("MEI"));
    klicke_feld(1, 3);
    const auto vorher = listen();
    // The points lie left of the grid, in the heading row, on the picture's last pixel column, on
    // Wednesday period 3 where MEI has no lesson, and on Monday period 9, also without one.
    for (const QPoint& p : {QPoint(20, 70), QPoint(50, 10), QPoint(280, 70), QPoint(130, 70), QPoint(50, 30 + 160)}) {
        klicke(p.x(), p.y());
        EXPECT_EQ(fenster.wahl_tag(), 1) << p.x() << "," << p.y();
        EXPECT_EQ(fenster.wahl_stunde(), 3);
    }
    EXPECT_EQ(listen(), vorher);
    EXPECT_EQ(labels(), (QStringList{"5a", "D", "R1", ""}));
    EXPECT_EQ(pixel(41, 70), qRgb(255, 0, 0));
}

TEST_F(VertretungsfensterTest, TheButtonsAndADoubleClickChooseTheCover)
{
    neuer_fehlender(QStringLiteral("MEI"));
    klicke_feld(1, 3);

    // BitBtn1 stores "##", BitBtn2 "XX" and SpeedButton1 empties the cover, and Label5 follows
    // each change.
    fenster.BitBtn1->click();
    EXPECT_EQ(vertreter(1, 3), "##");
    EXPECT_EQ(fenster.Label5->text(), "##");
    fenster.BitBtn2->click();
    EXPECT_EQ(vertreter(1, 3), "XX");
    fenster.SpeedButton1->click();
    EXPECT_EQ(vertreter(1, 3), "");
    EXPECT_EQ(fenster.Label5->text(), "");

    // A double click stores the code without its marker and cut to two characters: "AB*" becomes
    // "AB", "MEI-" becomes "ME".
    doppelklick(1, "AB*");
    EXPECT_EQ(vertreter(1, 3), "AB");
    EXPECT_EQ(fenster.Label5->text(), "AB");
    doppelklick(3, "MEI-");
    EXPECT_EQ(vertreter(1, 3), "ME");
    // The lists are not refreshed by a choice.
    EXPECT_EQ(listen(), (std::vector<QStringList>{{}, {"AB*"}, {"CD"}, {"AB*", "CD", "MEI-"}}));
}

TEST_F(VertretungsfensterTest, ADoubleClickWithoutSelectedEntryDoesNothing)
{
    neuer_fehlender(QStringLiteral("MEI"));
    klicke_feld(1, 3);
    QListWidget* liste = fenster.ListBox3;
    // With the selection cleared first, the double click has no selected entry to take.
    liste->clearSelection();
    doppelklick_bei(*liste, QPoint(20, 120));
    EXPECT_EQ(vertreter(1, 3), "");
}

TEST_F(VertretungsfensterTest, ReopeningKeepsTeacherAndSelectionButNoCovers)
{
    neuer_fehlender(QStringLiteral("MEI"));
    klicke_feld(1, 3);
    doppelklick(2, "CD");
    for (QListWidget* liste : fenster.vorschlagsboxen())
        liste->clear();

    int geoeffnet = 0;
    // oeffnen shows the window itself modally once; returning none lets the call come back.
    app().modal_hook = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &fenster);
        ++geoeffnet;
        return ui::ModalResult::none;
    };
    fenster.oeffnen();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(fenster.fehlender_lehrer(), "MEI");
    // Reopening empties the covers while Label5 still shows the earlier choice.
    EXPECT_EQ(vertreter(1, 3), "");
    EXPECT_EQ(fenster.wahl_stunde(), 3);
    EXPECT_EQ(listen(), (std::vector<QStringList>{{}, {"AB*"}, {"CD"}, {"AB*", "CD", "MEI-"}}));
    EXPECT_EQ(fenster.Label5->text(), "CD");
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral(u"Vertretungsplan für MEI"));
}

TEST_F(VertretungsfensterTest, SavesAndOpensTheCoversThroughTheFileDialogs)
{
    velmora::test::TestFolder ordner;
    neuer_fehlender(QStringLiteral("MEI"));
    klicke_feld(1, 3);
    fenster.BitBtn1->click();
    klicke_feld(2, 1);
    doppelklick(3, "CD");

    const std::string datei = ordner.file("woche"); // no extension is added
    // The file name is queued for the next file dialog.
    prompter.file_names.push_back(datei);
    fenster.speichern1->trigger();
    // The saved file is 660 bytes.
    EXPECT_EQ(velmora::test::TestFolder::read(datei).size(), 660u);

    // A different teacher, then the timetable changes: MEI loses Tuesday's lesson.
    neuer_fehlender(QStringLiteral("AB"));
    stunde(2, 1, 3, "", "", "");
    // A cancelled open dialog leaves the current teacher AB in place.
    prompter.file_names.push_back(std::nullopt);
    fenster.oeffnen2->trigger();
    EXPECT_EQ(fenster.fehlender_lehrer(), "AB");

    prompter.file_names.push_back(datei);
    fenster.oeffnen2->trigger();
    EXPECT_EQ(fenster.fehlender_lehrer(), "ME"); // cut to two characters in the file
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral(u"Vertretungsplan für ME"));
    // Covers come back from the file, and the table is rebuilt for "ME", which matches no lesson.
    EXPECT_EQ(vertreter(1, 3), "##");
    EXPECT_EQ(vertreter(2, 1), "CD"); // kept where the lesson is gone
    EXPECT_FALSE(fenster.vertretung().eintrag(1, 3).ist_stunde()); // nobody is called "ME"

    // Save and both opens show the same filter, none with a default extension.
    const std::vector<std::string> filter = {"Vertretungsplan|*.vtp", "Vertretungsplan|*.vtp", "Vertretungsplan|*.vtp"};
    std::vector<std::string> gezeigt;
    for (const auto& box : prompter.shown) {
        gezeigt.push_back(box.text);
        EXPECT_EQ(box.default_extension, "");
    }
    EXPECT_EQ(gezeigt, filter);
}

TEST_F(VertretungsfensterTest, AShortFileShowsTheErrorAndKeepsTableTeacherCaptionAndPicture)
{
    velmora::test::TestFolder ordner;
    neuer_fehlender(QStringLiteral("MEI"));
    const substitution::vertretungstabelle vorher = fenster.vertretung();
    const QImage bild = fenster.Image1->image().copy();
    // A file one byte shorter than the 660 written above.
    prompter.file_names.push_back(ordner.write("kurz.vtp", std::string(659, '\1')));
    fenster.oeffnen2->trigger();
    // The read error reaches the user through the prompter, and the window keeps teacher, title,
    // table bytes and picture.
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Versuch hinter dem Dateiende zu lesen"});
    EXPECT_EQ(fenster.fehlender_lehrer(), "MEI");
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral(u"Vertretungsplan für MEI"));
    // memcmp compares the whole table byte by byte, so even bytes behind emptied texts must be
    // unchanged.
    EXPECT_EQ(std::memcmp(&fenster.vertretung(), &vorher, sizeof vorher), 0);
    EXPECT_EQ(fenster.Image1->image(), bild);
}

TEST_F(VertretungsfensterTest, PrintsOnePageAndWithoutPrinterShowsThePrinterError)
{
    neuer_fehlender(QStringLiteral("MEI"));
    fenster.drucken1->trigger();
    ASSERT_EQ(drucker.jobs.size(), 1u);
    bool fuss = false;
    for (const ui::DrawOp& op : drucker.jobs[0].pages.at(0))
        fuss = fuss || (op.text == "Stand: 14.12.2026" && op.font.name == "Arial");
    EXPECT_TRUE(fuss);

    // A second window never given a printer reports the missing default printer instead of
    // printing.
    TForm5 ohne_drucker{sitzung};
    ohne_drucker.drucken1->trigger();
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Zur Zeit ist kein Standard-Drucker gewählt"});
}

TEST_F(VertretungsfensterTest, EndeClosesTheWindow)
{
    fenster.Ende1->trigger();
    EXPECT_FALSE(fenster.isVisible());
}

TEST(Fensterrahmen, ControlsSitAtTheirPlaces)
{
    model::Sitzung sitzung;
    TForm5 fenster{sitzung};
    // The window's size, position and control geometry are fixed in pixels.
    EXPECT_EQ(fenster.size(), QSize(568, 312));
    EXPECT_EQ(fenster.pos(), QPoint(129, 188));
    EXPECT_EQ(fenster.Image1->geometry(), QRect(8, 8, 281, 200));
    EXPECT_EQ(fenster.ListBox4->geometry(), QRect(488, 72, 57, 137));
    EXPECT_EQ(fenster.BitBtn1->text(), "aufgeteilt (##)");
    EXPECT_EQ(fenster.BitBtn2->text(), QStringLiteral(u"entfällt (XX)"));
    EXPECT_EQ(fenster.BitBtn2->geometry(), QRect(456, 216, 89, 33));
    EXPECT_EQ(fenster.SpeedButton1->focusPolicy(), Qt::NoFocus);
    // Label1 is hidden but keeps its Arial font.
    EXPECT_TRUE(fenster.Label1->isHidden());
    EXPECT_EQ(fenster.Label1->font().family(), "Arial");

    TForm6 wahl;
    EXPECT_EQ(wahl.windowTitle(), QStringLiteral("Lehrerwahl"));
    EXPECT_EQ(wahl.ListBox1->geometry(), QRect(8, 32, 113, 161));
    EXPECT_EQ(wahl.BitBtn1->text(), "Abbrechen");
    EXPECT_EQ(wahl.BitBtn2->text(), "OK");
    // Focus moves from "Abbrechen" to "OK".
    EXPECT_EQ(wahl.BitBtn1->nextInFocusChain(), wahl.BitBtn2);
}

TEST(Lehrerwahl, TheButtonsCloseWithAbortAndOk)
{
    TForm6 wahl;
    wahl.show();
    // "Abbrechen" closes with abort and "OK" with ok; the dialog is shown again before the second
    // click.
    wahl.BitBtn1->click();
    EXPECT_EQ(wahl.modal_result(), ui::ModalResult::abort);
    wahl.show();
    wahl.BitBtn2->click();
    EXPECT_EQ(wahl.modal_result(), ui::ModalResult::ok);
}

} // namespace
} // namespace substitution

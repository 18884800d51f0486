/*
 * Drives the card window through its widgets and checks what reaches the card store and the
 * scripted prompter. The round trip is the same throughout: cards go into kartei, fenster.anzeigen
 * copies kartei.karte into the controls, and fenster.sichern copies the controls back into
 * kartei.karte. The speed buttons, the OK button and FormCreate combine that round trip with store
 * operations. Prompter answers are queued before a click and the prompts shown are inspected
 * afterwards, while app().modal_hook stands in for running the name list dialog. Parameterised
 * suites cover the navigation steps, the name list choices and both answers to the delete
 * question.
 */
#include "card_window_fixture.h"

#include "cardindex/card_messages.h"
#include "ui/qt/controls.h"
#include "ui/qt/image_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QTest>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace cardindex::test {
namespace {

using Kind = ui::ScriptedPrompter::Shown::Kind;

// anzeigen fills the controls from kartei.karte, then sichern into a cleared card must rebuild the
// original exactly, so no field is lost or swapped on the way back.
TEST_F(KartenfensterTest, EveryControlShowsItsCardFieldAndStoresItBack)
{
    // Each field gets a text of its own, so a control bound to the wrong field shows.
    karteikarte karte{};
    karte.anrede.assign("anrede");
    karte.titel.assign("titel");
    karte.vorname.assign("vorname");
    karte.nachname.assign("nachname");
    karte.strasse.assign("strasse");
    karte.plz.assign("plz");
    karte.ort.assign("ort");
    karte.geburtsdatum.assign("geburt");
    karte.geschlecht.assign("weiblich");
    karte.telefon.assign("telefon");
    karte.mobil.assign("mobil");
    karte.fax.assign("fax");
    karte.email.assign("email");
    karte.bemerkungen.assign("bemerkungen");
    karte.funktion.assign("funktion");
    // A mark of 1 ticks CheckBox1 and hides Panel1, as checked below.
    karte.ist_lehrer = 1;
    karte.klassenlehrer_1.assign("kl1");
    karte.klassenlehrer_2.assign("kl2");
    karte.pflichtstunden.assign("pflicht");
    karte.unterrichtsstunden.assign("unterr");
    karte.faecher.assign("f\xE4" "cher"); // Windows-1252 bytes travel through the widgets
    karte.kuerzel2.assign("k2");
    karte.kuerzel4.assign("kuer4");
    karte.rechtsverhaeltnis.assign("recht");
    karte.beschaeftigungsart.assign("beschaeft");
    karte.einsatzstatus.assign("einsatz");
    karte.schulleitung.assign("leitung");
    karte.staatsangehoerigkeit.assign("staat");
    karte.stammschule.assign("stamm");
    karte.statistik_relevant.assign("nein");
    kartei.karte = karte;
    fenster.anzeigen();

    // Each pair is an Edit number and the text it must show. The numbering follows the window's
    // controls, not the card's field order: Edit1 holds nachname and Edit17 anrede.
    const std::vector<std::pair<int, std::string>> edits = {
        {17, "anrede"},     {16, "titel"},    {18, "geburt"}, {9, "vorname"},    {13, "telefon"},    {1, "nachname"},
        {14, "mobil"},      {10, "strasse"},  {15, "fax"},    {11, "plz"},       {12, "ort"},        {19, "email"},
        {8, "bemerkungen"}, {2, "funktion"},  {21, "kl1"},    {22, "kl2"},       {4, "pflicht"},     {5, "unterr"},
        {3, "f\xE4" "cher"}, {7, "k2"},       {6, "kuer4"},   {25, "leitung"},   {26, "recht"},      {27, "staat"},
        {24, "beschaeft"},  {20, "stamm"},    {23, "einsatz"}};
    for (const auto& [nummer, text] : edits)
        EXPECT_EQ(fenster.edit(nummer).ansi_text(), text) << "Edit" << nummer;
    // The two combo boxes carry geschlecht and statistik_relevant.
    EXPECT_EQ(fenster.combo_box(2).currentText(), QStringLiteral("weiblich"));
    EXPECT_EQ(fenster.combo_box(1).currentText(), QStringLiteral("nein"));
    EXPECT_TRUE(fenster.CheckBox1->isChecked());
    // Panel1 covers the teacher fields, so with the mark set it is hidden.
    EXPECT_TRUE(fenster.Panel1->isHidden());

    // Clearing the working card first ensures every compared field comes from the controls and not
    // from a leftover value.
    kartei.karte = karteikarte{};
    fenster.sichern();
    EXPECT_TRUE(gleich(kartei.karte, karte));
}

// One click on a navigation speed button: the card shown before, the button number and the card
// expected after.
struct Schritt {
    int von;    // current card before the click
    int knopf;  // 1 "<", 3 ">"
    int nach;   // current card afterwards
};

// Names a parameter in failure output, for example "SpeedButton3 on card 1".
std::ostream& operator<<(std::ostream& out, const Schritt& schritt)
{
    return out << "SpeedButton" << schritt.knopf << " on card " << schritt.von;
}

class KartenSchrittTest : public KartenfensterTest, public ::testing::WithParamInterface<Schritt> {};

// A step first stores the shown card with its edits and then moves. So the Edit2 text must land on
// card von, the shown surname must be that of card nach, and no prompt appears.
TEST_P(KartenSchrittTest, StoresTheShownCardThenMoves)
{
    const Schritt schritt = GetParam();
    karten({"Adler", "Berg", "Corn"});
    kartei.gehe_zu(static_cast<std::uint16_t>(schritt.von));
    fenster.anzeigen();
    const std::string gezeigt = gezeigter_nachname();
    // Edit2 is the funktion field; the Unicode text is expected in the store as the byte string
    // checked below, which covers the conversion to the card's bytes.
    fenster.edit(2).setText(QStringLiteral("geändert"));

    fenster.speed_button(schritt.knopf).click();

    EXPECT_EQ(kartei.akt_karte, schritt.nach);
    EXPECT_EQ(gezeigter_nachname(), kartei.gespeicherte_karte(schritt.nach).nachname.str());
    EXPECT_EQ(kartei.gespeicherte_karte(schritt.von).nachname.str(), gezeigt);
    EXPECT_EQ(kartei.gespeicherte_karte(schritt.von).funktion.str(), "ge\xE4ndert");
    EXPECT_TRUE(prompter.shown.empty());
}

// Covers both ends and one move each way; a step past either end stays on the same card but still
// stores it.
INSTANTIATE_TEST_SUITE_P(Knoepfe, KartenSchrittTest,
                         ::testing::Values(Schritt{3, 3, 3}, // ">" on the last card shows it again
                                           Schritt{1, 1, 1}, // "<" on card 1 likewise
                                           Schritt{1, 3, 2}, Schritt{3, 1, 2}));

// sichern sorts by surname, so renaming Adler to Dorn puts it after Corn as card 3. ">" from there
// has no next card and leaves Dorn shown.
TEST_F(KartenfensterTest, ASurnameMovedByItsEditIsLeftFromItsNewPlace)
{
    karten({"Adler", "Berg", "Corn"});
    fenster.edit(1).setText(QStringLiteral("Dorn")); // card 1 becomes card 3
    fenster.speed_button(3).click();
    EXPECT_EQ(kartei.akt_karte, 3);
    EXPECT_EQ(gezeigter_nachname(), "Dorn");
}

// Any mark other than 1 shows the box unticked. Saving an unticked box writes 0, so a mark of 2
// does not survive the round trip.
TEST_F(KartenfensterTest, TeacherMarkTwoShowsUntickedAndIsStoredAsZero)
{
    kartei.karte = karte_mit("Imp");
    kartei.karte.ist_lehrer = 2;
    ASSERT_TRUE(kartei.einfuegen());
    // Ticking beforehand proves that anzeigen sets the box state rather than leaving it as it was.
    fenster.CheckBox1->setChecked(true);
    fenster.anzeigen();

    EXPECT_FALSE(fenster.CheckBox1->isChecked());
    EXPECT_FALSE(fenster.Panel1->isHidden()) << "the teacher fields are covered";
    fenster.sichern();
    EXPECT_EQ(kartei.karte.ist_lehrer, 0);
}

// A mouse click hides Panel1 at once, while a Space toggle changes only the tick until focus
// leaves the box.
TEST_F(KartenfensterTest, TickingByMouseShowsTheTeacherFieldsAtOnceByKeyboardWhenTheFocusLeaves)
{
    fenster.anzeigen();
    ASSERT_FALSE(fenster.Panel1->isHidden());

    QTest::mouseClick(fenster.CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(fenster.CheckBox1->isChecked());
    EXPECT_TRUE(fenster.Panel1->isHidden());

    QTest::keyClick(fenster.CheckBox1, Qt::Key_Space);
    EXPECT_FALSE(fenster.CheckBox1->isChecked());
    EXPECT_TRUE(fenster.Panel1->isHidden()) << "not before the focus moves on";
    // A synthetic focus-out event stands in for tabbing away, since the window is not shown in
    // this test.
    QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(fenster.CheckBox1, &verlassen);
    EXPECT_FALSE(fenster.Panel1->isHidden());

    EXPECT_EQ(kartei.karte.ist_lehrer, 0) << "the mark reaches the card only through sichern";
}

// Edit1 takes any typed length, but sichern cuts the surname to 60 bytes. Edit6 accepts four typed
// characters, yet its field holds six.
TEST_F(KartenfensterTest, TextsAreCutToTheirFieldsAndTheStatisticsCodeIsTypedWithFourAtMost)
{
    QTest::keyClicks(&fenster.edit(1), QString(75, QLatin1Char('n')));
    QTest::keyClicks(&fenster.edit(6), QStringLiteral("ABCDEFG"));
    // The combo box is editable; its free text is cut to the field's 10 characters, giving
    // "unbekannt,".
    fenster.combo_box(2).setCurrentText(QStringLiteral("unbekannt, frei getippt"));
    EXPECT_EQ(fenster.edit(1).text().size(), 75) << "typing is not limited";
    EXPECT_EQ(fenster.edit(6).text(), QStringLiteral("ABCD"));

    fenster.sichern();
    // 75 characters typed, 60 stored.
    EXPECT_EQ(kartei.karte.nachname.str(), std::string(60, 'n'));
    EXPECT_EQ(kartei.karte.kuerzel4.str(), "ABCD");
    EXPECT_EQ(kartei.karte.geschlecht.str(), "unbekannt,");

    // A longer code from a file is shown whole and cut to the field's six.
    fenster.edit(6).set_ansi_text("LANGCODE");
    fenster.sichern();
    EXPECT_EQ(kartei.karte.kuerzel4.str(), "LANGCO");
}

// Image1 draws the blocked-period grid. A click of either button inside a cell toggles
// kartei.karte.gesperrt[day-1][period-1] and redraws, and clicks on the label row or column change
// nothing. The stored card keeps its old value until it is written.
TEST_F(KartenfensterTest, AClickOnTheGridTogglesTheWorkingCopyAndRedraws)
{
    karten({"Adler"});
    auto& bild = *fenster.Image1;
    const QColor rot(255, 0, 0);
    // Pixel (50,37) lies inside the cell of day 2, period 2 that the clicks below aim at, and must
    // not start out red.
    ASSERT_NE(bild.image().pixelColor(50, 37), rot);

    QTest::mouseClick(&bild, Qt::RightButton, {}, QPoint(40, 30)); // on the grid lines: day 2, period 2
    EXPECT_EQ(kartei.karte.gesperrt[1][1], 1);
    EXPECT_EQ(bild.image().pixelColor(50, 37), rot) << "the cross through the cell";
    EXPECT_EQ(kartei.gespeicherte_karte(1).gesperrt[1][1], 0) << "stored only with the next aendern";

    QTest::mouseClick(&bild, Qt::LeftButton, {}, QPoint(10, 30)); // label column
    QTest::mouseClick(&bild, Qt::LeftButton, {}, QPoint(50, 5));  // label row
    // Label clicks must leave the whole working card as it was apart from the one toggled cell.
    karteikarte erwartet = kartei.gespeicherte_karte(1);
    erwartet.gesperrt[1][1] = 1;
    EXPECT_TRUE(gleich(kartei.karte, erwartet));

    // (59,44) is another point of the same cell, so this click clears the mark again.
    QTest::mouseClick(&bild, Qt::LeftButton, {}, QPoint(59, 44));
    EXPECT_EQ(kartei.karte.gesperrt[1][1], 0);
    EXPECT_NE(bild.image().pixelColor(50, 37), rot);
}

// Switching Stunden081 changes only the drawn period labels; the redraw leaves the working card
// equal to the stored card 1.
TEST_F(KartenfensterTest, Stunden081NumbersTheGridPeriodsFromZero)
{
    karten({"Adler"});
    const QImage vorher = fenster.Image1->image();
    optionen.Stunden081 = true;
    fenster.anzeigen();
    EXPECT_NE(fenster.Image1->image(), vorher) << "the labels are drawn anew";
    EXPECT_TRUE(gleich(kartei.karte, kartei.gespeicherte_karte(1)));
}

// One name list outcome: the index of the selected item, or -1, and the card expected afterwards.
struct Auswahl {
    int eintrag;    // -1: closed without a selection
    int nachher;    // current card afterwards
};

std::ostream& operator<<(std::ostream& out, const Auswahl& auswahl)
{
    return out << "item " << auswahl.eintrag;
}

class NamenslisteTest : public KartenfensterTest, public ::testing::WithParamInterface<Auswahl> {};

// SpeedButton2 stores the shown card, fills the name list with the surnames in card order and
// opens it modally. Only an item actually selected moves to its card, item i giving card i+1.
TEST_P(NamenslisteTest, ListsTheSurnamesAndJumpsOnlyToASelectedOne)
{
    const Auswahl auswahl = GetParam();
    karten({"Adler", "Berg", "Corn"});
    kartei.gehe_zu(2);
    fenster.anzeigen();
    fenster.edit(2).setText(QStringLiteral("Lehrer"));

    std::vector<QString> gelistet;
    int gezeigt = 0;
    // The hook replaces running the dialog. It records the listed names, plays the user and
    // returns ok in every case, so the outcome depends only on the selection.
    app().modal_hook = [&](QDialog& dialog) {
        ++gezeigt;
        auto& liste = *dynamic_cast<TForm3&>(dialog).ListBox1;
        for (int i = 0; i < liste.count(); ++i)
            gelistet.push_back(liste.item(i)->text());
        // The list makes a row current when it gets the focus; that alone is no choice.
        liste.setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // With -1 the selection stays empty even though the dialog returned ok; current row 0 must
        // not count as choosing Adler.
        if (auswahl.eintrag >= 0)
            liste.item(auswahl.eintrag)->setSelected(true);
        return ui::ModalResult::ok;
    };
    fenster.speed_button(2).click();

    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(gelistet, (std::vector<QString>{"Adler", "Berg", "Corn"}));
    EXPECT_EQ(kartei.akt_karte, auswahl.nachher);
    EXPECT_EQ(gezeigter_nachname(), kartei.gespeicherte_karte(auswahl.nachher).nachname.str());
    EXPECT_EQ(kartei.gespeicherte_karte(2).funktion.str(), "Lehrer") << "stored before the list opened";
}

// -1 stays on card 2; items 0 and 2 go to cards 1 and 3.
INSTANTIATE_TEST_SUITE_P(Auswahlen, NamenslisteTest,
                         ::testing::Values(Auswahl{-1, 2}, Auswahl{0, 1}, Auswahl{2, 3}));

class LoeschenTest : public KartenfensterTest, public ::testing::WithParamInterface<bool> {};

// SpeedButton5 stores the shown card and then asks. Yes deletes card 1 and shows Berg, which moves
// up. No keeps both cards and shows card 1 with its edit stored.
TEST_P(LoeschenTest, AsksAndDeletesOnlyOnYesButStoresTheShownCardEitherWay)
{
    const bool ja = GetParam();
    karten({"Adler", "Berg"});
    fenster.edit(2).setText(QStringLiteral("Hausmeister"));
    // The scripted prompter replies to the delete question with this queued answer, true meaning
    // yes.
    prompter.answers.push_back(ja);

    fenster.speed_button(5).click();

    EXPECT_EQ(prompter.texts(Kind::question), std::vector<std::string>{"Eintrag wirklich löschen ?"});
    EXPECT_EQ(prompter.unexpected, 0);
    if (ja) {
        EXPECT_EQ(kartei.anzahl(), 1);
        EXPECT_EQ(gezeigter_nachname(), "Berg");
    } else {
        EXPECT_EQ(kartei.anzahl(), 2);
        EXPECT_EQ(gezeigter_nachname(), "Adler");
        EXPECT_EQ(kartei.gespeicherte_karte(1).funktion.str(), "Hausmeister");
    }
}

INSTANTIATE_TEST_SUITE_P(Antworten, LoeschenTest, ::testing::Bool());

// SpeedButton4 stores the shown card and then inserts an empty card. The empty card sorts first
// and becomes card 1, with the box unticked.
TEST_F(KartenfensterTest, ANewCardIsEmptyAndBecomesCardOne)
{
    karten({"Adler", "Berg"});
    kartei.gehe_zu(2);
    fenster.anzeigen();
    // The tick reaches Berg through the store before the insert; the insert then pushes Berg to
    // card 3.
    fenster.CheckBox1->setChecked(true);

    fenster.speed_button(4).click();

    EXPECT_EQ(kartei.anzahl(), 3);
    EXPECT_EQ(kartei.akt_karte, 1);
    EXPECT_EQ(gezeigter_nachname(), "");
    EXPECT_FALSE(fenster.CheckBox1->isChecked());
    EXPECT_EQ(kartei.gespeicherte_karte(3).ist_lehrer, 1) << "the shown card was stored first";
}

// With max_karten cards the insert is refused with the full-store message, no stored card changes,
// and the current card is shown again from the store.
TEST_F(KartenfensterTest, ANewCardOnAFullStoreIsRefusedWithAMessageAndNothingStoredChanges)
{
    for (int i = 0; i < max_karten; ++i) {
        kartei.karte = karte_mit("K" + std::to_string(1000 + i));
        ASSERT_TRUE(kartei.einfuegen());
    }
    // Names start at K1000, so card i holds K(999+i) and card 5 is K1004.
    kartei.gehe_zu(5);
    fenster.anzeigen();
    std::vector<karteikarte> vorher;
    for (int i = 1; i <= max_karten; ++i)
        vorher.push_back(kartei.gespeicherte_karte(i));

    fenster.speed_button(4).click();

    EXPECT_EQ(prompter.texts(Kind::information), std::vector<std::string>{kartei_voll_meldung()});
    ASSERT_EQ(kartei.anzahl(), max_karten);
    for (int i = 1; i <= max_karten; ++i)
        EXPECT_TRUE(gleich(kartei.gespeicherte_karte(i), vorher[static_cast<std::size_t>(i - 1)])) << "card " << i;
    EXPECT_EQ(gezeigter_nachname(), "K1004") << "the current card is shown again";

    // The next step must not put an empty card in its place.
    fenster.speed_button(3).click();
    EXPECT_EQ(kartei.gespeicherte_karte(5).nachname.str(), "K1004");
}

// 32 Tab presses visit 31 controls and return to Edit1. BitBtn1 sits between Edit8 and Edit9, and
// Edit24 comes last, after CheckBox1.
TEST_F(KartenfensterTest, TabWalksTheFieldsInTheWindowsOrderAndWrapsAround)
{
    fenster.show();
    fenster.activateWindow();
    // Focus and Tab handling need an active window, so the test waits for one before setting
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    fenster.edit(1).setFocus();

    QStringList folge;
    for (int i = 0; i < 32; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        folge << fokus->objectName();
        QTest::keyClick(fokus, Qt::Key_Tab);
    }
    fenster.hide();

    EXPECT_EQ(folge.join(QLatin1Char(' ')),
              QStringLiteral("Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 BitBtn1 Edit9 Edit10 Edit11 Edit12 "
                             "Edit13 Edit14 Edit15 Edit16 Edit17 Edit18 Edit19 Edit20 Edit21 Edit22 Edit23 Edit25 "
                             "Edit26 Edit27 ComboBox1 ComboBox2 CheckBox1 Edit24 Edit1"));
}

// BitBtn1 stores the shown card before closing and leaves modal_result at ok.
TEST_F(KartenfensterTest, OkStoresTheShownCardAndClosesWithOk)
{
    karten({"Adler"});
    fenster.edit(1).setText(QStringLiteral("Zander"));
    fenster.BitBtn1->click();
    EXPECT_EQ(fenster.modal_result(), ui::ModalResult::ok);
    EXPECT_EQ(kartei.gespeicherte_karte(1).nachname.str(), "Zander");
}

// FormCreate takes a folder path ending in "/". With no adresslehrdat.int there, it loads nothing
// and throws nothing.
TEST_F(KartenfensterTest, StartUpWithoutAnyTeacherFileStartsEmpty)
{
    velmora::test::TestFolder ordner;
    EXPECT_NO_THROW(fenster.FormCreate(ordner.path() + "/"));
    EXPECT_EQ(kartei.anzahl(), 0);
}

// A file holding max_karten + 2 records loads max_karten of them and reports the 2 left out.
TEST_F(KartenfensterTest, StartUpTellsHowManyRecordsAFullStoreLeftOut)
{
    velmora::test::TestFolder ordner;
    Bytes datei;
    for (int i = 0; i < max_karten + 2; ++i) {
        // kartensatz encodes one card as a file record; the file is simply the records one after
        // another.
        const Bytes satz = kartensatz(karte_mit("K" + std::to_string(1000 + i)));
        datei.insert(datei.end(), satz.begin(), satz.end());
    }
    schreibe_datei(ordner.file("adresslehrdat.int"), datei);

    fenster.FormCreate(ordner.path() + "/");

    EXPECT_EQ(kartei.anzahl(), max_karten);
    EXPECT_EQ(prompter.texts(Kind::information), std::vector<std::string>{nicht_geladen_meldung(2)});
}

} // namespace
} // namespace cardindex::test

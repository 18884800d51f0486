/*
 * Checks the card window's print button, which shows the print choice modally and prints the
 * chosen layout to a recording printer. The fixture attaches printer and choice to the window and
 * installs a modal hook that runs the test's step on the choice, counts showings and returns its
 * modal result. Lists and the calendar store the shown card first and then show it at its new
 * place. The single card prints what was last shown and stores nothing, and a cancelled choice or
 * a missing printer prints nothing.
 */
#include "card_window_fixture.h"

#include "cardindex/windows/card_print_choice.h"
#include "ui/qt/controls.h"
#include "ui/recording_printer.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cardindex::test {
namespace {

using ui::DrawOp;

// The print button of that number (Button1 to Button4).
QPushButton& knopf_nummer(Tfrm_lehrerkartei_druck& form, int nummer)
{
    // A number outside 1 to 4 makes at throw std::out_of_range.
    return *std::array{form.Button1, form.Button2, form.Button3, form.Button4}.at(static_cast<std::size_t>(nummer - 1));
}

// The card window with a recording printer whose pixels are logical units,
// and the print choice answered by the test.
class KartendruckTest : public KartenfensterTest {
protected:
    // Ties the recording printer and the choice form to the window so the print button uses them.
    KartendruckTest()
    {
        fenster.set_drucker(drucker);
        fenster.set_druckauswahl(auswahl);
    }

    // Clicks the print button; the choice is closed by the given step.
    void drucken(const std::function<void(Tfrm_lehrerkartei_druck&)>& schliessen)
    {
        gezeigt = 0;
        // Runs each time a dialog is shown modally; the cast throws std::bad_cast if any other
        // dialog appears.
        app().modal_hook = [this, schliessen](QDialog& dialog) {
            ++gezeigt;
            auto& form = dynamic_cast<Tfrm_lehrerkartei_druck&>(dialog);
            schliessen(form);
            return form.modal_result();
        };
        // Speed button 6 is the print button.
        fenster.speed_button(6).click();
    }
    void drucken_mit(int knopf)
    {
        drucken([knopf](Tfrm_lehrerkartei_druck& form) { knopf_nummer(form, knopf).click(); });
    }

    // Stores cards of these surnames with the teacher marks and shows card 1.
    void karten_mit_marke(std::initializer_list<std::pair<const char*, std::uint8_t>> namen)
    {
        // Each card gets the street "Weg " plus its surname and a fixed birth date, so printed
        // text can be traced to a card; ist_lehrer carries the mark.
        for (const auto& [name, marke] : namen) {
            kartei.karte = karte_mit(name);
            kartei.karte.ist_lehrer = marke;
            kartei.karte.strasse.assign(std::string("Weg ") + name);
            kartei.karte.geburtsdatum.assign("01.01.1970");
            ASSERT_TRUE(kartei.einfuegen());
        }
        kartei.erster();
        fenster.anzeigen();
    }

    // Collects the text draws of the first page of the first job; at throws if nothing was
    // printed.
    std::vector<std::string> texte_der_ersten_seite() const
    {
        std::vector<std::string> texte;
        for (const auto& op : drucker.jobs.at(0).pages.at(0))
            if (op.kind == DrawOp::Kind::text)
                texte.push_back(op.text);
        return texte;
    }
    int anzahl(const std::string& text) const
    {
        const auto texte = texte_der_ersten_seite();
        return static_cast<int>(std::count(texte.begin(), texte.end(), text));
    }
    // Throws when no printed text equals the one sought, so the test fails naming it.
    const DrawOp& erster_text(const std::string& text) const
    {
        for (const auto& op : drucker.jobs.at(0).pages.at(0))
            if (op.kind == DrawOp::Kind::text && op.text == text)
                return op;
        throw std::runtime_error("not printed: " + text);
    }

    ui::RecordingPrinter drucker{800, 1100};
    Tfrm_lehrerkartei_druck auswahl;
    // Counts showings of the choice since the last call of drucken.
    int gezeigt = 0;
};

struct Knopffall {
    int knopf;
    int namen;     // boxes captioned "Name" on the page
    bool kalender; // the calendar's title
};

class DruckauswahlTest : public KartendruckTest, public ::testing::WithParamInterface<Knopffall> {};

// Whatever the layout, the choice is shown once and one job results without a message. Card 1
// stays current and shown.
TEST_P(DruckauswahlTest, EachButtonPrintsItsLayoutInOneJob)
{
    const Knopffall fall = GetParam();
    karten_mit_marke({{"Adler", 0}, {"Berg", 1}, {"Corn", 2}});
    drucken_mit(fall.knopf);

    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(prompter.shown.empty());
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(anzahl("Name"), fall.namen);
    EXPECT_EQ(anzahl("Geburtstagskalender"), fall.kalender ? 1 : 0);
    EXPECT_EQ(kartei.akt_karte, 1);
    EXPECT_EQ(gezeigter_nachname(), "Adler");
}

// Button 1 lists all three cards, button 2 only marks 1 and 2, button 3 prints the calendar
// without name boxes, and button 4 prints the single card.
INSTANTIATE_TEST_SUITE_P(Knoepfe, DruckauswahlTest,
                         ::testing::Values(Knopffall{1, 3, false},  // "Adressliste": everybody
                                           Knopffall{2, 2, false},  // "Adressliste Lehrer": marks 1 and 2
                                           Knopffall{3, 0, true},   // "Geburtstagskalender"
                                           Knopffall{4, 1, false})); // "Karte drucken"

TEST_F(KartendruckTest, TheFontsOfTheHiddenLabelsGoToPaperInPoints)
{
    karten_mit_marke({{"Adler", 1}});
    drucken_mit(4);
    const ui::Font wert = erster_text("Adler").font;
    const ui::Font beschriftung = erster_text("Name").font;
    EXPECT_EQ(wert.name, "MS Sans Serif");
    EXPECT_EQ(wert.size, 10);
    EXPECT_FALSE(wert.bold);
    EXPECT_EQ(beschriftung.name, "MS Sans Serif");
    EXPECT_EQ(beschriftung.size, 8);

    // Jobs are cleared so erster_text reads the calendar's page.
    drucker.jobs.clear();
    drucken_mit(3);
    const ui::Font titel = erster_text("Geburtstagskalender").font;
    EXPECT_EQ(titel.name, "MS Sans Serif");
    EXPECT_EQ(titel.size, 10);
    EXPECT_TRUE(titel.bold);
}

TEST_F(KartendruckTest, AbortingOrClosingTheChoicePrintsNothing)
{
    karten_mit_marke({{"Adler", 1}});
    fenster.edit(10).setText(QStringLiteral("getippt"));
    // The cancel button ends the choice with abort and reject closes it; neither prints anything
    // or stores the text typed into field 10.
    drucken([](Tfrm_lehrerkartei_druck& form) { form.BitBtn1->click(); });
    EXPECT_EQ(auswahl.modal_result(), ui::ModalResult::abort);
    drucken([](Tfrm_lehrerkartei_druck& form) { form.reject(); });

    EXPECT_TRUE(drucker.jobs.empty());
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(kartei.gespeicherte_karte(1).strasse.str(), "Weg Adler") << "nothing stored";
}

TEST_F(KartendruckTest, TheCardPrintsItsLastShownContentAndStoresNothing)
{
    karten_mit_marke({{"Adler", 0}, {"Berg", 0}});
    fenster.edit(10).setText(QStringLiteral("Neue Stra\u00DFe"));
    // The new street stays typed only: the card prints the stored street and the store keeps it.
    drucken_mit(4);

    EXPECT_EQ(anzahl("Weg Adler"), 1);
    EXPECT_EQ(anzahl("Neue Stra\xDF" "e"), 0);
    EXPECT_EQ(kartei.gespeicherte_karte(1).strasse.str(), "Weg Adler");
    EXPECT_EQ(fenster.edit(10).text(), QStringLiteral("Neue Stra\u00DFe")) << "the typed text stays in the window";
}

TEST_F(KartendruckTest, AListStoresTheShownCardFirstAndShowsItAtItsNewPlaceAfterwards)
{
    karten_mit_marke({{"Adler", 1}, {"Berg", 1}, {"Corn", 1}});
    fenster.edit(1).setText(QStringLiteral("Zander"));
    fenster.edit(10).setText(QStringLiteral("Neue Stra\u00DFe"));
    drucken_mit(1);

    // Names are taken as the text printed just before each "Name" caption. The renamed card comes
    // after Berg and Corn, is current as card 3 and stays shown, and no card is added.
    const auto texte = texte_der_ersten_seite();
    std::vector<std::string> namen;
    for (std::size_t i = 0; i + 1 < texte.size(); ++i)
        if (texte[i + 1] == "Name")
            namen.push_back(texte[i]);
    EXPECT_EQ(namen, (std::vector<std::string>{"Berg", "Corn", "Zander"}));
    EXPECT_EQ(anzahl("Neue Stra\xDF" "e"), 1);
    EXPECT_EQ(kartei.akt_karte, 3);
    EXPECT_EQ(gezeigter_nachname(), "Zander");
    EXPECT_EQ(kartei.anzahl(), 3);
}

TEST_F(KartendruckTest, TheCalendarStoresTheShownCardAndKeepsItCurrent)
{
    karten_mit_marke({{"Adler", 0}, {"Berg", 0}});
    kartei.gehe_zu(2);
    fenster.anzeigen();
    fenster.edit(18).setText(QStringLiteral("24.12.1970"));
    drucken_mit(3);

    // The typed birth date is stored before printing; with December placed at x 550, y 880, the
    // name is expected at (585, 920).
    EXPECT_EQ(kartei.gespeicherte_karte(2).geburtsdatum.str(), "24.12.1970");
    // December: x 550, y 880; its only line at y + 40.
    const auto& seite = drucker.jobs.at(0).pages.at(0);
    EXPECT_TRUE(std::any_of(seite.begin(), seite.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::text && op.x1 == 585 && op.y1 == 920 && op.text == "Berg";
    }));
    EXPECT_EQ(kartei.akt_karte, 2);
    EXPECT_EQ(gezeigter_nachname(), "Berg");
}

TEST_F(KartendruckTest, WithoutAPrinterTheErrorBoxShowsAndNothingIsPrinted)
{
    karten_mit_marke({{"Adler", 1}});
    drucker.available = false;
    drucken_mit(4);
    drucken_mit(1);

    // A second window with no printer set also reports that no printer is chosen, giving three
    // errors together with the two clicks above.
    Tfrm_lehrerkartei ohne_drucker{kartei, optionen};
    ohne_drucker.set_druckauswahl(auswahl);
    ohne_drucker.anzeigen();
    app().modal_hook = [](QDialog& dialog) {
        auto& form = dynamic_cast<Tfrm_lehrerkartei_druck&>(dialog);
        form.Button3->click();
        return form.modal_result();
    };
    ohne_drucker.speed_button(6).click();

    EXPECT_TRUE(drucker.jobs.empty());
    EXPECT_EQ(prompter.errors(), std::vector<std::string>(3, "Zur Zeit ist kein Standard-Drucker gewählt"));
    EXPECT_EQ(kartei.akt_karte, 1);
    EXPECT_EQ(kartei.anzahl(), 1) << "storing before the failed print added no card";
}

TEST(KartendruckAuswahl, FiveButtonsAtTheLeftInTheirTabOrder)
{
    Tfrm_lehrerkartei_druck auswahl;
    EXPECT_EQ(auswahl.font().pixelSize(), 16);
    EXPECT_EQ(auswahl.font().family(), QStringLiteral("Arial"));

    struct Knopf {
        QPushButton* knopf;
        const char* beschriftung;
        int oben;
        ui::ModalResult ergebnis;
    };
    // Each button sits at x 8 at its own top, 273 by 33 in size, and clicking it sets its modal
    // result.
    const std::vector<Knopf> knoepfe = {
        {auswahl.Button1, "Adressliste", 16, ui::ModalResult::yes},
        {auswahl.Button2, "Adressliste Lehrer", 56, ui::ModalResult::no},
        {auswahl.Button3, "Geburtstagskalender", 96, ui::ModalResult::retry},
        {auswahl.Button4, "Karte drucken", 136, ui::ModalResult::ignore},
        {auswahl.BitBtn1, "Abbrechen", 200, ui::ModalResult::abort}};
    for (const auto& k : knoepfe) {
        EXPECT_EQ(k.knopf->text(), QString::fromUtf8(k.beschriftung));
        EXPECT_EQ(k.knopf->geometry(), QRect(8, k.oben, 273, 33)) << k.beschriftung;
        k.knopf->click();
        EXPECT_EQ(auswahl.modal_result(), k.ergebnis) << k.beschriftung;
    }

    // Follows the focus chain four steps from Button1; the cancel button comes before Button4.
    std::vector<QWidget*> folge{auswahl.Button1};
    for (int i = 0; i < 4; ++i)
        folge.push_back(folge.back()->nextInFocusChain());
    EXPECT_EQ(folge, (std::vector<QWidget*>{auswahl.Button1, auswahl.Button2, auswahl.Button3,
                                             auswahl.BitBtn1, auswahl.Button4}));
}

} // namespace
} // namespace cardindex::test

/*
 * Tests the card index prints on a RecordingPrinter, which records each line and text as a DrawOp
 * per page and job. druck_feld draws one box as four outline lines, its value and its caption.
 * felder reads a page back into Feld values six operations at a time, so the card and address-list
 * tests compare whole pages as lists of boxes. The birthday tests cover how geburtstag_von parses
 * a date, the order geburtstage_im_monat returns, and the calendar page's layout.
 */
#include "cardindex/birthday_calendar_print.h"
#include "cardindex/card_prints.h"
#include "card_test_support.h"
#include "ui/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cardindex::test {
namespace {

using ui::DrawOp;

// Fonts of their own names, so that each text shows which font it got.
kartei_druckschriften schriften()
{
    // The order is value font "Wert" at size 10, small font "Klein" at size 8, and bold title font
    // "Titel" at size 10.
    return {ui::Font{"Wert", 10, ui::colors::black, false}, ui::Font{"Klein", 8, ui::colors::black, false},
            ui::Font{"Titel", 10, ui::colors::black, true}};
}

// A box as druck_feld prints it, read back from the page.
struct Feld {
    int x1, y1, x2, y2;
    std::string titel, wert;
    // The defaulted equality lets whole vectors of boxes be compared, and the stream operator
    // prints them when they differ.
    friend bool operator==(const Feld&, const Feld&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Feld& f)
    {
        return out << "(" << f.x1 << "," << f.y1 << "," << f.x2 << "," << f.y2 << " " << f.titel << "=" << f.wert
                   << ")";
    }
};

bool ist_linie(const DrawOp& op, int x1, int y1, int x2, int y2)
{
    return op.kind == DrawOp::Kind::line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2;
}

bool ist_text(const DrawOp& op, int x, int y, const std::string& font)
{
    return op.kind == DrawOp::Kind::text && op.x1 == x && op.y1 == y && op.font.name == font;
}

// Reads a page of boxes on a printer whose device pixels are logical units:
// every box is its closed outline, the value, then the caption.
std::vector<Feld> felder(const std::vector<DrawOp>& seite)
{
    std::vector<Feld> ergebnis;
    if (seite.size() % 6 != 0)
        ADD_FAILURE() << "a page of boxes has six steps per box, not " << seite.size();
    for (std::size_t i = 0; i + 6 <= seite.size(); i += 6) {
        const DrawOp& oben = seite[i];
        // The corners come from the top line's two ends and the end of the right-hand line.
        const int x1 = oben.x1, y1 = oben.y1, x2 = oben.x2;
        const int y2 = seite[i + 1].y2;
        const bool umriss = ist_linie(seite[i], x1, y1, x2, y1) && ist_linie(seite[i + 1], x2, y1, x2, y2) &&
                            ist_linie(seite[i + 2], x2, y2, x1, y2) && ist_linie(seite[i + 3], x1, y2, x1, y1);
        // The value sits 5 right and 9 down from the top-left corner in "Wert"; the caption sits 1
        // right and 1 down in "Klein".
        const bool texte =
            ist_text(seite[i + 4], x1 + 5, y1 + 9, "Wert") && ist_text(seite[i + 5], x1 + 1, y1 + 1, "Klein");
        if (!umriss || !texte)
            ADD_FAILURE() << "step " << i << " is no box: outline " << umriss << ", texts " << texte;
        // Step 5 is the caption and step 4 the value.
        ergebnis.push_back({x1, y1, x2, y2, seite[i + 5].text, seite[i + 4].text});
    }
    return ergebnis;
}

// Device pixels equal logical units on an upright page.
ui::RecordingPrinter einheitsdrucker() { return ui::RecordingPrinter(800, 1100); }

karteikarte adresse(const char* nachname, std::uint8_t lehrer)
{
    karteikarte karte = karte_mit(nachname);
    karte.strasse.assign(std::string("Weg ") + nachname);
    karte.plz.assign("12345");
    karte.ort.assign(std::string("Ort ") + nachname);
    karte.telefon.assign(std::string("Tel ") + nachname);
    karte.ist_lehrer = lehrer;
    return karte;
}

// --- druck_feld ----------------------------------------------------------------

TEST(DruckFeld, FollowsTheOrientationInForceThroughThePrintCoordinates)
{
    // 800 x 2200 pixels: upright x maps 1:1 and y 1:2; across the other way round.
    for (const auto lage : {ui::Orientation::portrait, ui::Orientation::landscape}) {
        ui::RecordingPrinter drucker(800, 2200);
        drucker.set_orientation(lage);
        // The page is 800 x 2200. Upright, y is doubled, so (50, 80) lands at (50, 160). Across, x
        // is doubled instead.
        const int fx = lage == ui::Orientation::portrait ? 1 : 2;
        const int fy = lage == ui::Orientation::portrait ? 2 : 1;
        drucker.begin_doc();
        model::druckblatt blatt(drucker);
        druck_feld(blatt, schriften(), 50, 80, 400, 110, "Wert", "Titel");
        drucker.end_doc();

        ASSERT_EQ(drucker.jobs.size(), 1u);
        // druck_feld leaves the printer's orientation as it was set.
        EXPECT_EQ(drucker.jobs[0].orientation, lage) << "the card prints set no orientation";
        const auto& seite = drucker.jobs[0].pages.at(0);
        ASSERT_EQ(seite.size(), 6u);
        EXPECT_TRUE(ist_linie(seite[0], 50 * fx, 80 * fy, 400 * fx, 80 * fy));
        EXPECT_TRUE(ist_linie(seite[1], 400 * fx, 80 * fy, 400 * fx, 110 * fy));
        EXPECT_TRUE(ist_linie(seite[2], 400 * fx, 110 * fy, 50 * fx, 110 * fy));
        EXPECT_TRUE(ist_linie(seite[3], 50 * fx, 110 * fy, 50 * fx, 80 * fy));
        EXPECT_TRUE(ist_text(seite[4], 55 * fx, 89 * fy, "Wert"));
        EXPECT_EQ(seite[4].text, "Wert");
        EXPECT_TRUE(ist_text(seite[5], 51 * fx, 81 * fy, "Klein"));
        EXPECT_EQ(seite[5].text, "Titel");
        EXPECT_EQ(seite[5].font.size, 8);
    }
}

TEST(DruckFeld, LeavesPenAndBrushAsThePrinterHasThem)
{
    ui::RecordingPrinter drucker = einheitsdrucker();
    // The pen is red and 3 wide before printing; every recorded step must still carry it.
    drucker.canvas().pen = ui::Pen{ui::colors::red, 3};
    drucker.begin_doc();
    model::druckblatt blatt(drucker);
    druck_feld(blatt, schriften(), 0, 0, 10, 10, "", "");
    drucker.end_doc();
    for (const auto& op : drucker.jobs[0].pages[0])
        EXPECT_EQ(op.pen, (ui::Pen{ui::colors::red, 3}));
}

// --- the card ------------------------------------------------------------------

std::vector<Feld> kartenfelder(const karteikarte& karte)
{
    ui::RecordingPrinter drucker = einheitsdrucker();
    drucke_karte(drucker, schriften(), karte);
    EXPECT_EQ(drucker.jobs.size(), 1u);
    // One card is one job of exactly one page.
    EXPECT_EQ(drucker.jobs.at(0).pages.size(), 1u);
    return felder(drucker.jobs.at(0).pages.at(0));
}

karteikarte volle_karte(std::uint8_t lehrer)
{
    karteikarte karte = adresse("Adler", lehrer);
    karte.funktion.assign("Konrektor");
    karte.bemerkungen.assign("Bemerkung");
    karte.geburtsdatum.assign("07.03.1968");
    karte.kuerzel4.assign("ADLE");
    karte.kuerzel2.assign("AD");
    karte.klassenlehrer_1.assign("5a");
    karte.klassenlehrer_2.assign("6b");
    karte.pflichtstunden.assign("26");
    karte.faecher.assign("Deutsch");
    return karte;
}

const std::vector<Feld> adressfelder(const char* lehrer)
{
    // The "PLZ Ort" box holds only "Ort Adler", without the postcode 12345 that adresse stores.
    return {{50, 50, 400, 80, "Name", "Adler"},
            {50, 80, 400, 110, "Stra\xDF" "e", "Weg Adler"},
            {50, 110, 400, 140, "PLZ Ort", "Ort Adler"},
            {50, 140, 400, 170, "Telefon", "Tel Adler"},
            {50, 180, 400, 210, "Funktion", "Konrektor"},
            {50, 220, 400, 250, "Bemerkungen", "Bemerkung"},
            {250, 260, 400, 290, "Geburtsdatum", "07.03.1968"},
            {50, 260, 200, 290, "Lehrer", lehrer}};
}

TEST(KarteDrucken, ACardOfAnotherPersonPrintsEightBoxesAndTheTownAlone)
{
    // Mark 0 gives the eight address boxes, with "--" in the teacher box.
    EXPECT_EQ(kartenfelder(volle_karte(0)), adressfelder("--"));
}

TEST(KarteDrucken, EveryTeacherMarkOtherThanZeroAddsTheFourTeachingBoxes)
{
    std::vector<Feld> erwartet = adressfelder("Lehrer");
    // The code box shows kuerzel4, and the class box shows only klassenlehrer_1, "5a", not "6b".
    erwartet.insert(erwartet.end(), {{50, 300, 125, 330, "K\xFCrzel", "ADLE"},
                                     {175, 300, 250, 330, "Klassenlehrer der", "5a"},
                                     {300, 300, 400, 330, "Pflichtstunden", "26"},
                                     {50, 330, 400, 360, "F\xE4" "cher", "Deutsch"}});
    // Marks 1, 2 and 255 all print the same twelve boxes.
    for (const std::uint8_t mark : {1, 2, 255})
        EXPECT_EQ(kartenfelder(volle_karte(mark)), erwartet) << "mark " << int(mark);
}

// --- the address lists ---------------------------------------------------------

struct Adresslistenfall {
    adressliste_art art;
    int lehrer;               // teacher cards stored (marks 1 and 2 alternate)
    int andere;               // cards of other persons
    std::vector<int> zeilen;  // rows per page
};

class AdresslisteTest : public ::testing::TestWithParam<Adresslistenfall> {};

TEST_P(AdresslisteTest, PrintsTwentyFourRowsToAPageInOneJob)
{
    const Adresslistenfall fall = GetParam();
    lehrertyp kartei;
    std::vector<karteikarte> karten;
    for (int i = 0; i < fall.lehrer; ++i)
        karten.push_back(adresse(("L" + std::to_string(100 + i)).c_str(), i % 2 == 0 ? 1 : 2));
    for (int i = 0; i < fall.andere; ++i)
        karten.push_back(adresse(("A" + std::to_string(100 + i)).c_str(), 0));
    fuege_ein(kartei, karten);

    ui::RecordingPrinter drucker = einheitsdrucker();
    drucke_adressliste(drucker, schriften(), kartei, fall.art);

    ASSERT_EQ(drucker.jobs.size(), 1u);
    std::vector<int> zeilen;
    for (const auto& seite : drucker.jobs[0].pages)
        zeilen.push_back(static_cast<int>(felder(seite).size() / 4));
    EXPECT_EQ(zeilen, fall.zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AdresslisteTest,
    ::testing::Values(Adresslistenfall{adressliste_art::lehrer, 0, 3, {0}}, // one empty page
                      Adresslistenfall{adressliste_art::lehrer, 24, 5, {24}},
                      Adresslistenfall{adressliste_art::lehrer, 25, 5, {24, 1}},
                      Adresslistenfall{adressliste_art::alle, 20, 5, {24, 1}},
                      Adresslistenfall{adressliste_art::alle, 0, 0, {0}}));

TEST(Adressliste, RowsOfNameStreetTownAndTelephoneInCardOrderWithoutMovingTheCurrentCard)
{
    lehrertyp kartei;
    // Card order is Adler 1, Berg 2, Corn 3. The teacher list leaves Adler out because his mark is
    // 0.
    fuege_ein(kartei, {adresse("Corn", 1), adresse("Adler", 0), adresse("Berg", 2)});
    kartei.gehe_zu(2);
    // The unstored street of the current card must not reach the print.
    kartei.karte.strasse.assign("getippt, nicht gespeichert");

    ui::RecordingPrinter drucker = einheitsdrucker();
    drucke_adressliste(drucker, schriften(), kartei, adressliste_art::lehrer);

    // A row is 30 high, with three columns 200 wide and a telephone column 100 wide.
    const auto zeile = [](int y, const char* n) {
        const std::string name(n);
        return std::vector<Feld>{{50, y, 250, y + 30, "Name", name},
                                 {250, y, 450, y + 30, "Stra\xDF" "e", "Weg " + name},
                                 {450, y, 650, y + 30, "PLZ Ort", "Ort " + name},
                                 {650, y, 750, y + 30, "Telefon", "Tel " + name}};
    };
    std::vector<Feld> erwartet = zeile(50, "Berg");
    // The second row starts at 90, 40 below the first at 50.
    const std::vector<Feld> corn = zeile(90, "Corn");
    erwartet.insert(erwartet.end(), corn.begin(), corn.end());
    EXPECT_EQ(felder(drucker.jobs.at(0).pages.at(0)), erwartet);

    EXPECT_EQ(kartei.akt_karte, 2);
    // Printing leaves the current card and its unsaved edit alone.
    EXPECT_EQ(kartei.karte.strasse.str(), "getippt, nicht gespeichert");
}

TEST(Adressliste, ANewPageStartsAtTheTopAgain)
{
    lehrertyp kartei;
    std::vector<karteikarte> karten;
    for (int i = 0; i < 25; ++i)
        karten.push_back(adresse(("N" + std::to_string(100 + i)).c_str(), 1));
    fuege_ein(kartei, karten);

    ui::RecordingPrinter drucker = einheitsdrucker();
    drucke_adressliste(drucker, schriften(), kartei, adressliste_art::alle);

    const auto& seiten = drucker.jobs.at(0).pages;
    ASSERT_EQ(seiten.size(), 2u);
    const std::vector<Feld> erste = felder(seiten[0]);
    // The 24th row starts at 50 + 23 * 40 = 970, holding N123.
    EXPECT_EQ(erste.back().y1, 970);
    EXPECT_EQ(erste.back().wert, "Tel N123");
    const std::vector<Feld> zweite = felder(seiten[1]);
    ASSERT_EQ(zweite.size(), 4u);
    // The 25th card, N124, starts page two at the top, y 50.
    EXPECT_EQ(zweite.front(), (Feld{50, 50, 250, 80, "Name", "N124"}));
}

// --- birthdays -----------------------------------------------------------------

struct Datumsfall {
    const char* text;
    std::optional<int> tag;
    std::optional<int> monat;
};

class GeburtstagTest : public ::testing::TestWithParam<Datumsfall> {};

TEST_P(GeburtstagTest, DayFromCharactersOneAndTwoMonthFromFourAndFive)
{
    const Datumsfall fall = GetParam();
    const auto geburtstag = geburtstag_von(fall.text);
    ASSERT_EQ(geburtstag.has_value(), fall.tag.has_value()) << fall.text;
    if (geburtstag) {
        EXPECT_EQ(geburtstag->tag, *fall.tag) << fall.text;
        EXPECT_EQ(geburtstag->monat, *fall.monat) << fall.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Daten, GeburtstagTest,
    ::testing::Values(Datumsfall{"07.03.1968", 7, 3}, Datumsfall{"31.12.", 31, 12}, Datumsfall{"01-01", 1, 1},
                      Datumsfall{"31.02.1970", 31, 2}, // not checked against the month
                      Datumsfall{"7.3.1968", {}, {}}, Datumsfall{"1968-03-07", {}, {}}, Datumsfall{"", {}, {}},
                      Datumsfall{"07.3", {}, {}}, Datumsfall{"07.3.", {}, {}}, Datumsfall{" 7.03.1968", {}, {}},
                      Datumsfall{"00.03.1968", {}, {}}, Datumsfall{"32.03.1968", {}, {}},
                      Datumsfall{"07.00.1968", {}, {}}, Datumsfall{"07.13.1968", {}, {}},
                      Datumsfall{"0a.03.1968", {}, {}}));

karteikarte geboren(const char* nachname, const char* datum)
{
    karteikarte karte = karte_mit(nachname);
    karte.geburtsdatum.assign(datum);
    return karte;
}

TEST(Geburtstagsliste, ByDayAndWithinADayInCardOrder)
{
    lehrertyp kartei;
    // Card order: Adler 1, Berg 2, Corn 3, Dorn 4, Eck 5, Fink 6.
    fuege_ein(kartei, {geboren("Fink", "11.03.1970"), geboren("Adler", "20.03.1960"), geboren("Eck", "03.03.1975"),
                       geboren("Berg", "11.03.1955"), geboren("Corn", "11.04.1980"), geboren("Dorn", "7.3.1968")});
    // March by day: Eck on the 3rd (5), then Berg and Fink on the 11th in card order (2, 6), then
    // Adler on the 20th (1). Dorn's "7.3.1968" has the wrong form and is left out.
    EXPECT_EQ(geburtstage_im_monat(kartei, 3), (std::vector<std::uint16_t>{5, 2, 6, 1}));
    EXPECT_EQ(geburtstage_im_monat(kartei, 4), (std::vector<std::uint16_t>{3}));
    EXPECT_TRUE(geburtstage_im_monat(kartei, 5).empty());
}

TEST(Geburtstagsliste, ReadsNothingBehindTheLengthOfTheDate)
{
    karteikarte kurz = geboren("Kurz", "07.03.1968");
    // Length 4 makes the text "07.0", too short for a date, though the old bytes stay behind it.
    kurz.geburtsdatum.assign("07.0"); // the old "3.1968" stays behind the length
    karteikarte beschaedigt = geboren("Lang", "07.03.1968");
    beschaedigt.geburtsdatum.length = 255; // damaged: clamped to the field's 20
    lehrertyp kartei;
    fuege_ein(kartei, {kurz, beschaedigt});
    // Only card 2, whose length of 255 is cut to 20 and so still reads "07.03.1968".
    EXPECT_EQ(geburtstage_im_monat(kartei, 3), (std::vector<std::uint16_t>{2}));
}

// --- the birthday calendar ------------------------------------------------------

std::vector<DrawOp> kalenderseite(const lehrertyp& kartei, const kartei_druckschriften& fonts = schriften())
{
    ui::RecordingPrinter drucker = einheitsdrucker();
    drucke_geburtstagskalender(drucker, fonts, kartei);
    EXPECT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs.at(0).pages.size(), 1u);
    return drucker.jobs.at(0).pages.at(0);
}

bool hat_linie(const std::vector<DrawOp>& seite, int x1, int y1, int x2, int y2)
{
    return std::any_of(seite.begin(), seite.end(), [&](const DrawOp& op) { return ist_linie(op, x1, y1, x2, y2); });
}

std::vector<DrawOp> texte_bei(const std::vector<DrawOp>& seite, int x, int y)
{
    std::vector<DrawOp> ergebnis;
    for (const auto& op : seite)
        if (op.kind == DrawOp::Kind::text && op.x1 == x && op.y1 == y)
            ergebnis.push_back(op);
    return ergebnis;
}

TEST(Geburtstagskalender, TitleAndTwelveMonthBoxesInFourRowsOfThree)
{
    lehrertyp leer;
    const std::vector<DrawOp> seite = kalenderseite(leer);

    // The title box spans 50..750 by 50..80, with the title text at (330, 55).
    EXPECT_TRUE(hat_linie(seite, 50, 50, 750, 50) && hat_linie(seite, 750, 50, 750, 80) &&
                hat_linie(seite, 750, 80, 50, 80) && hat_linie(seite, 50, 80, 50, 50));
    const auto titel = texte_bei(seite, 330, 55);
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0].text, "Geburtstagskalender");
    EXPECT_EQ(titel[0].font.name, "Titel");

    for (int monat = 1; monat <= 12; ++monat) {
        // Column (monat - 1) % 3 and row (monat - 1) / 3, 250 apart. December is column 2, row 3,
        // so its box starts at (550, 880).
        const int x = 50 + 250 * ((monat - 1) % 3);
        const int y = 130 + 250 * ((monat - 1) / 3);
        EXPECT_TRUE(hat_linie(seite, x, y, x + 200, y) && hat_linie(seite, x + 200, y, x + 200, y + 200) &&
                    hat_linie(seite, x + 200, y + 200, x, y + 200) && hat_linie(seite, x, y + 200, x, y))
            << "box of month " << monat;
        EXPECT_TRUE(hat_linie(seite, x, y + 30, x + 200, y + 30)) << "name band of month " << monat;
        const auto name = texte_bei(seite, x + 70, y + 5);
        ASSERT_EQ(name.size(), 1u) << monat;
        // monate is indexed by month number, 1 for January.
        EXPECT_EQ(name[0].text, monate[static_cast<std::size_t>(monat)]);
        EXPECT_EQ(name[0].font.name, "Wert");
        EXPECT_TRUE(name[0].font.bold);
    }
    EXPECT_EQ(texte_bei(seite, 550 + 70, 880 + 5).at(0).text, "Dezember");
    EXPECT_EQ(texte_bei(seite, 550 + 70, 130 + 5).at(0).text, "M\xE4rz");
}

TEST(Geburtstagskalender, ListsDayAndSurnameInLinesOfFifteenUnits)
{
    lehrertyp kartei;
    fuege_ein(kartei, {geboren("Adler", "20.03.1960"), geboren("Berg", "03.03.1975"), geboren("Corn", "1968-03-07")});
    const std::vector<DrawOp> seite = kalenderseite(kartei);

    // March: x 550, y 130; the first line at y + 40.
    const auto erste = texte_bei(seite, 555, 170);
    ASSERT_EQ(erste.size(), 1u);
    EXPECT_EQ(erste[0].text, "03");
    EXPECT_EQ(erste[0].font.name, "Wert");
    EXPECT_FALSE(erste[0].font.bold);
    EXPECT_EQ(texte_bei(seite, 585, 170).at(0).text, "Berg");
    EXPECT_EQ(texte_bei(seite, 555, 185).at(0).text, "20");
    EXPECT_EQ(texte_bei(seite, 585, 185).at(0).text, "Adler");
    // Corn's "1968-03-07" adds no third line at 200.
    EXPECT_TRUE(texte_bei(seite, 555, 200).empty()) << "a date of another form is in no month";
}

TEST(Geburtstagskalender, CutsTextsToTheirRoomButKeepsOneCharacter)
{
    const std::string lang(40, 'W');
    lehrertyp kartei;
    fuege_ein(kartei, {geboren(lang.c_str(), "05.01.1970")});

    // January: x 50, y 130. The surname loses characters until it fits 160 units.
    const auto name = texte_bei(kalenderseite(kartei), 85, 170).at(0).text;
    // The width is measured on a recording canvas with the same value font the print uses.
    ui::RecordingCanvas messung;
    messung.font = schriften().wert;
    // The printed name is a prefix of the 40 W's that fits 160 units, and one more W would not
    // fit.
    EXPECT_EQ(lang.substr(0, name.size()), name);
    EXPECT_LE(messung.text_width(name), 160);
    EXPECT_GT(messung.text_width(name + "W"), 160);

    // A font so large that one digit is wider than 30 units still prints one.
    kartei_druckschriften gross = schriften();
    gross.wert.size = 60;
    EXPECT_EQ(texte_bei(kalenderseite(kartei, gross), 55, 170).at(0).text, "0");
}

TEST(Geburtstagskalender, AFullMonthGoesOnBelowItsBox)
{
    lehrertyp kartei;
    std::vector<karteikarte> karten;
    for (int tag = 1; tag <= 20; ++tag) {
        const std::string datum = (tag < 10 ? "0" : "") + std::to_string(tag) + ".01.1970";
        karten.push_back(geboren(("N" + std::to_string(100 + tag)).c_str(), datum.c_str()));
    }
    fuege_ein(kartei, karten);
    // The 20th line of January: 130 + 25 + 15 * 20, inside April's box.
    EXPECT_EQ(texte_bei(kalenderseite(kartei), 55, 455).at(0).text, "20");
}

} // namespace
} // namespace cardindex::test

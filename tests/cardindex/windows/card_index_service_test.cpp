#include "card_window_fixture.h"

#include "cardindex/card_messages.h"
#include "cardindex/windows/card_index_service.h"
#include "model/save_failure.h"
#include "model/session.h"
#include "rtl/errors.h"
#include "tests/support/test_folder.h"
#include "ui/qt/controls.h"

#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace cardindex::test {
namespace {

using Kind = ui::ScriptedPrompter::Shown::Kind;

constexpr std::size_t satzlaenge = 1300;
constexpr std::size_t funktion_offset = 834;
constexpr std::size_t kuerzel2_offset = 1041;

class KarteiDiensteTest : public KartenfensterTest {
protected:
    void schreibe_karten(const std::string& datei, const std::vector<std::string>& namen)
    {
        Bytes inhalt;
        for (const auto& name : namen) {
            Bytes satz = kartensatz(karte_mit(name));
            setze_text(satz, kuerzel2_offset, name.substr(0, 2));
            inhalt.insert(inhalt.end(), satz.begin(), satz.end());
        }
        schreibe_datei(datei, inhalt);
    }

    velmora::test::TestFolder ordner;
    model::Sitzung sitzung;
    kartei_dienste dienste{fenster, kartei, sitzung};
};

TEST_F(KarteiDiensteTest, LoadEditSaveWritesTheEditIntoTheFile)
{
    const std::string datei = ordner.file("adresslehrdat.int");
    schreibe_karten(datei, {"Berg", "Adler"});
    kartei.karte = karte_mit("Alt");
    ASSERT_TRUE(kartei.einfuegen()); // replaced by the load

    dienste.lade_kartei(datei);
    ASSERT_EQ(fenster.edit(1).ansi_text(), "Adler");
    fenster.edit(2).setText(QStringLiteral("Direktor")); // not yet taken into the card
    dienste.speichere_kartei(datei);

    const Bytes inhalt = lies_datei(datei);
    ASSERT_EQ(inhalt.size(), 2 * satzlaenge);
    EXPECT_EQ(inhalt[funktion_offset], 8);
    EXPECT_EQ(std::string(inhalt.begin() + funktion_offset + 1, inhalt.begin() + funktion_offset + 9), "Direktor");
    EXPECT_EQ(inhalt[satzlaenge + 113 + 1], 'B');
    EXPECT_TRUE(prompter.shown.empty());

    dienste.alle_lehrer();
    EXPECT_EQ(sitzung.lehrertabelle[1].kuerzel.str(), "Ad");
    EXPECT_EQ(sitzung.lehrertabelle[2].kuerzel.str(), "Be");
}

TEST_F(KarteiDiensteTest, LoadingMoreThanTheStoreHoldsTellsHowManyWereLeftOut)
{
    const std::string datei = ordner.file("adresslehrdat.int");
    std::vector<std::string> namen;
    for (int i = 0; i <= max_karten; ++i)
        namen.push_back("K" + std::to_string(1000 + i));
    schreibe_karten(datei, namen);

    dienste.lade_kartei(datei);

    EXPECT_EQ(kartei.anzahl(), max_karten);
    EXPECT_EQ(fenster.edit(1).ansi_text(), "K1000");
    EXPECT_EQ(prompter.texts(Kind::information), std::vector<std::string>{nicht_geladen_meldung(1)});
}

TEST_F(KarteiDiensteTest, ImportingTheOldTeacherFileShowsItsFirstCard)
{
    Bytes satz(406, 0);
    setze_text(satz, 0, "Zorn");
    setze_text(satz, 349, "Zo");
    Bytes zweiter(406, 0);
    setze_text(zweiter, 0, "Amsel");
    satz.insert(satz.end(), zweiter.begin(), zweiter.end());
    schreibe_datei(ordner.file("lehrdat.int"), satz);

    dienste.importiere_lehrdat(ordner.file("lehrdat.int"));

    EXPECT_EQ(kartei.anzahl(), 2);
    EXPECT_EQ(fenster.edit(1).ansi_text(), "Amsel");
    EXPECT_TRUE(fenster.Panel1->isHidden()) << "imported cards are teachers";
    EXPECT_EQ(dienste.statistikkuerzel("Zo"), "");
}

// A card file or old teacher file that cannot be read (missing, or a pipe at
// its name) raises, and the cards stay as they were.
TEST_F(KarteiDiensteTest, AFailedLoadOrImportKeepsTheCards)
{
    karten({"Adler", "Berg"});
    kartei.naechster();
    fenster.anzeigen();
    const std::string pipe = ordner.file("pipe.int");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::vector<std::function<void()>> schritte = {
        [&] { dienste.lade_kartei(ordner.file("adresslehrdat.int")); },
        [&] { dienste.lade_kartei(pipe); },
        [&] { dienste.importiere_lehrdat(pipe); },
    };
    for (const auto& schritt : schritte) {
        EXPECT_THROW(schritt(), rtl::InOutError);
        ASSERT_EQ(kartei.anzahl(), 2);
        EXPECT_EQ(kartei.gespeicherte_karte(1).nachname, "Adler");
        EXPECT_EQ(kartei.akt_karte, 2);
        EXPECT_EQ(fenster.edit(1).ansi_text(), "Berg");
    }
}

// The user's part at each showing of the card window, which is on the screen meanwhile.
void bei_jedem_zeigen(std::vector<std::function<void(Tfrm_lehrerkartei&)>> schritte)
{
    ui::qt::Application::instance().modal_hook = [schritte = std::move(schritte), n = std::size_t{0}](
                                                     QDialog& dialog) mutable {
        dialog.show();
        auto& fenster = dynamic_cast<Tfrm_lehrerkartei&>(dialog);
        if (n < schritte.size())
            schritte[n++](fenster);
        else
            ADD_FAILURE() << "shown once more than expected";
        return static_cast<ui::ModalResult>(dialog.result());
    };
}

void ok(Tfrm_lehrerkartei& f) { QTest::mouseClick(f.BitBtn1, Qt::LeftButton); }

// A failed save after the window names the file and shows the window again
// with the edits; OK tries again, and leaving it by its frame asks.
TEST_F(KarteiDiensteTest, AFailedSaveKeepsTheEditsForAnotherTry)
{
    const std::string datei = ordner.file("adresslehrdat.int");
    schreibe_karten(datei, {"Berg", "Adler"});
    const Bytes vorher = lies_datei(datei);
    const std::string fehler = "Datei \"" + datei + "\" kann nicht erstellt werden. E/A-Fehler 1027";
    std::optional<velmora::test::FileSizeLimit> voll;

    dienste.lade_kartei(datei);
    bei_jedem_zeigen({
        [&](Tfrm_lehrerkartei& f) { f.edit(2).setText(QStringLiteral("Direktor")); ok(f); },
        [&](Tfrm_lehrerkartei& f) {
            EXPECT_EQ(f.edit(2).text(), "Direktor");
            EXPECT_EQ(prompter.errors(), std::vector<std::string>{fehler});
            prompter.answers = {false};
            f.close(); // No to the question: saving is tried again and fails again
        },
        [&](Tfrm_lehrerkartei& f) {
            EXPECT_EQ(f.edit(2).text(), "Direktor");
            voll.reset(); // the user has made room
            ok(f);
        },
    });
    dienste.zeige_kartei();
    voll.emplace(100);
    dienste.speichere_kartei(datei);
    EXPECT_EQ(prompter.errors(), (std::vector<std::string>{fehler, fehler}));
    EXPECT_EQ(prompter.texts(Kind::question), std::vector<std::string>{model::aenderungen_verwerfen_frage});
    const Bytes gespeichert = lies_datei(datei);
    ASSERT_EQ(gespeichert.size(), 2 * satzlaenge);
    EXPECT_EQ(std::string(gespeichert.begin() + funktion_offset + 1, gespeichert.begin() + funktion_offset + 9),
              "Direktor");

    // Yes discards the edits: the store holds the file again.
    schreibe_datei(datei, vorher);
    dienste.lade_kartei(datei);
    prompter.shown.clear();
    bei_jedem_zeigen({
        [&](Tfrm_lehrerkartei& f) { f.edit(1).setText(QStringLiteral("Verworfen")); ok(f); },
        [&](Tfrm_lehrerkartei& f) {
            prompter.answers = {true};
            f.close();
        },
    });
    dienste.zeige_kartei();
    voll.emplace(100);
    dienste.speichere_kartei(datei);
    voll.reset();
    EXPECT_EQ(lies_datei(datei), vorher);
    EXPECT_EQ(kartei.anzahl(), 2);
    EXPECT_EQ(kartei.gespeicherte_karte(1).nachname, "Adler");
    EXPECT_EQ(fenster.edit(1).ansi_text(), "Adler");

    // Without the window before it (a new plan saving the converted cards) the error names the file.
    app().modal_hook = nullptr;
    voll.emplace(100);
    try {
        dienste.speichere_kartei(datei);
        ADD_FAILURE() << "no error";
    } catch (const rtl::FileCreateError& e) {
        EXPECT_EQ(e.what(), fehler);
    }
}

// Without a card left (the only one deleted, or an empty card file loaded)
// the window shows empty fields: left untouched, by OK or by its frame, they
// store nothing and the card file is written empty; typed into, they are the
// one card.
TEST_F(KarteiDiensteTest, WithoutACardLeftOnlyWhatIsTypedIsStored)
{
    const std::string datei = ordner.file("adresslehrdat.int");
    const std::string leere_datei = ordner.file("leer.int");
    schreibe_datei(leere_datei, {});
    const struct {
        bool einzige_loeschen; // else an empty card file is loaded over two cards
        const char* getippt;
        bool mit_ok;           // else the frame closes the window
        std::size_t karten_danach;
    } faelle[] = {
        {true, "", true, 0},
        {true, "", false, 0},
        {true, "Neu", true, 1},
        {false, "", true, 0},
        {false, "Neu", false, 1},
    };
    for (const auto& fall : faelle) {
        kartei.alle_loeschen();
        if (fall.einzige_loeschen) {
            schreibe_karten(datei, {"Adler"});
            dienste.lade_kartei(datei);
        } else {
            karten({"Adler", "Berg"});
            dienste.lade_kartei(leere_datei);
        }
        bei_jedem_zeigen({[&](Tfrm_lehrerkartei& f) {
            if (fall.einzige_loeschen) {
                prompter.answers = {true};
                f.speed_button(5).click();
                EXPECT_EQ(kartei.anzahl(), 0);
            }
            EXPECT_EQ(f.edit(1).ansi_text(), "");
            f.edit(1).setText(QString::fromUtf8(fall.getippt));
            if (fall.mit_ok)
                ok(f);
            else
                f.close();
        }});
        dienste.zeige_kartei();
        dienste.speichere_kartei(datei);

        const Bytes inhalt = lies_datei(datei);
        ASSERT_EQ(inhalt.size(), fall.karten_danach * satzlaenge) << fall.getippt;
        if (fall.karten_danach == 1) {
            EXPECT_EQ(std::string(inhalt.begin() + 114, inhalt.begin() + 117), "Neu");
        }
        EXPECT_TRUE(prompter.errors().empty());
    }
}

// "Ja" to discarding the edits after a failed save restores the cards as
// they were when the window opened, also when there is no card file yet.
TEST_F(KarteiDiensteTest, DiscardingWithoutACardFileRestoresTheCardsOfTheOpening)
{
    const std::string datei = ordner.file("adresslehrdat.int");
    karten({"Adler", "Berg"});
    bei_jedem_zeigen({
        [&](Tfrm_lehrerkartei& f) {
            f.edit(1).setText(QStringLiteral("Verworfen"));
            f.speed_button(4).click();
            ok(f);
        },
        [&](Tfrm_lehrerkartei& f) {
            prompter.answers = {true};
            f.close();
        },
    });
    dienste.zeige_kartei();
    {
        const velmora::test::FileSizeLimit voll(100);
        dienste.speichere_kartei(datei);
    }
    EXPECT_EQ(prompter.texts(Kind::question), std::vector<std::string>{model::aenderungen_verwerfen_frage});
    ASSERT_EQ(kartei.anzahl(), 2);
    EXPECT_EQ(kartei.gespeicherte_karte(1).nachname, "Adler");
    EXPECT_EQ(kartei.gespeicherte_karte(2).nachname, "Berg");
    EXPECT_EQ(fenster.edit(1).ansi_text(), "Adler");

    // The next save writes the cards of the opening, not the discarded ones.
    app().modal_hook = nullptr;
    dienste.speichere_kartei(datei);
    EXPECT_EQ(lies_datei(datei).size(), 2 * satzlaenge);
}

TEST_F(KarteiDiensteTest, ShowsTheCardWindowModally)
{
    QDialog* gezeigt = nullptr;
    app().modal_hook = [&](QDialog& dialog) {
        gezeigt = &dialog;
        return ui::ModalResult::ok;
    };
    dienste.zeige_kartei();
    EXPECT_EQ(gezeigt, &fenster);
}

} // namespace
} // namespace cardindex::test

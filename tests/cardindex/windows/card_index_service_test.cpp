#include "card_window_fixture.h"

#include "cardindex/card_messages.h"
#include "cardindex/windows/card_index_service.h"
#include "editor/session.h"
#include "ui/qt/controls.h"

#include <string>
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

    TempFolder ordner;
    editor::Sitzung sitzung;
    kartei_dienste dienste{fenster, kartei, sitzung};
};

TEST_F(KarteiDiensteTest, LoadEditSaveWritesTheEditIntoTheFile)
{
    const std::string datei = ordner.datei("adresslehrdat.int");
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
    const std::string datei = ordner.datei("adresslehrdat.int");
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
    schreibe_datei(ordner.datei("lehrdat.int"), satz);

    dienste.importiere_lehrdat(ordner.datei("lehrdat.int"));

    EXPECT_EQ(kartei.anzahl(), 2);
    EXPECT_EQ(fenster.edit(1).ansi_text(), "Amsel");
    EXPECT_TRUE(fenster.panel().isHidden()) << "imported cards are teachers";
    EXPECT_EQ(dienste.statistikkuerzel("Zo"), "");
}

TEST_F(KarteiDiensteTest, AFailedLoadLeavesTheStoreEmptyAndTheWindowAsItWas)
{
    karten({"Adler"});
    EXPECT_THROW(dienste.lade_kartei(ordner.datei("adresslehrdat.int")), rtl::InOutError);
    EXPECT_EQ(kartei.anzahl(), 0);
    EXPECT_EQ(fenster.edit(1).ansi_text(), "Adler");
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

#pragma once

#include "model/session.h"
#include "rtl/date.h"
#include "substitution/substitution_table.h"
#include "ui/printer.h"
#include "ui/prompter.h"
#include "ui/qt/form.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace ui::qt {
class ImageWidget;
class SpeedButton;
} // namespace ui::qt

namespace substitution {

// The teacher choice "Lehrerwahl": a list of codes, Abort and OK. It has no
// behaviour of its own; the substitution window fills and reads it.
class TForm6 : public ui::qt::Form {
public:
    explicit TForm6(QWidget* parent = nullptr);

    // Replaces the items by the codes (Windows-1252, in the order given), nothing selected.
    void setze_lehrer(const std::vector<std::string>& codes);
    // The selected code, if an item is selected.
    std::optional<std::string> gewaehlter_lehrer() const;

    QLabel* Label1;
    QListWidget* ListBox1;
    QPushButton* BitBtn1; // "Abbrechen"
    QPushButton* BitBtn2; // "OK"
};

// The substitution window "Vertretungsplan": the lessons of one absent
// teacher on a small week grid, proposals of substitutes for the selected
// lesson, the chosen covers, and the substitution file and print. It reads
// the plan, the teacher table and the option ticks of the session and never
// changes them; the table, the absent teacher and the selection live here
// from one opening to the next.
class TForm5 : public ui::qt::Form {
public:
    explicit TForm5(model::Sitzung& sitzung, QWidget* parent = nullptr);
    ~TForm5() override;

    // The teacher choice is created after this window at start-up.
    void set_lehrerwahl(TForm6& lehrerwahl) { lehrerwahl_ = &lehrerwahl; }
    void set_drucker(ui::Printer& drucker) { drucker_ = &drucker; }
    void set_uhr(rtl::Clock uhr) { uhr_ = std::move(uhr); }

    // An opening from the main window: FormActivate, then the window modally.
    ui::ModalResult oeffnen();

    // Rebuilds the table from the timetable for the teacher and redraws the grid.
    void vertretungsplan(const std::string& lehrer);
    // Fills the four proposal lists for the lesson.
    void vorschlaege(int tag, int stunde, std::string_view klasse);

    void FormCreate();
    void FormActivate();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void ListBox1Click(); // bound to the double click of ListBox1
    void ListBox2DblClick();
    void ListBox3DblClick();
    void ListBox4DblClick();
    void SpeedButton1Click(); // waste bin: no cover
    void BitBtn1Click();      // "aufgeteilt (##)"
    void BitBtn2Click();      // "entfällt (XX)"
    void Neu1Click();
    void oeffnen2Click();
    void speichern1Click();
    void drucken1Click();
    void Ende1Click();

    const vertretungstabelle& vertretung() const { return vertretung_; }
    const std::string& fehlender_lehrer() const { return fehlender_lehrer_; }
    std::int32_t wahl_tag() const { return wahl_tag_; }
    std::int32_t wahl_stunde() const { return wahl_stunde_; }

    ui::qt::ImageWidget* Image1;
    QLabel* Label1; // hidden: the font of the grid and the print
    QLabel* Label2; // class of the selected lesson
    QLabel* Label3; // subject
    QLabel* Label4; // room
    QLabel* Label5; // cover
    // The proposal lists under "optimal", "o. Frei- stunden", "freie Lehrer", "alle Lehrer".
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox4 = nullptr;
    // The four proposal lists in their order, ListBox1 first.
    std::array<QListWidget*, 4> vorschlagsboxen() const { return {ListBox1, ListBox2, ListBox3, ListBox4}; }
    ui::qt::SpeedButton* SpeedButton1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    QAction* Neu1;
    QAction* oeffnen2;
    QAction* speichern1;
    QAction* drucken1;
    QAction* Ende1;

    static const ui::FileDialogSetup OpenDialog1;
    static const ui::FileDialogSetup SaveDialog1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aufbauen();
    void baue_menue();
    void baue_steuerelemente();
    void waehle_vertreter(std::string_view wert);
    void waehle_aus_liste(int liste);
    void zeige_titel();
    ui::Font schrift() const;

    model::Sitzung& s_;
    TForm6* lehrerwahl_ = nullptr;
    ui::Printer* drucker_ = nullptr;
    rtl::Clock uhr_ = rtl::system_clock();

    vertretungstabelle vertretung_{};
    std::string fehlender_lehrer_;
    std::int32_t wahl_tag_ = 0;
    std::int32_t wahl_stunde_ = 0;
};

} // namespace substitution

#pragma once

#include "editor/card_index_link.h"
#include "editor/session.h"
#include "ui/prompter.h"
#include "ui/qt/controls.h"
#include "ui/qt/image_widget.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QScrollArea;
class QTabBar;
class QTabWidget;

namespace ui::qt {
class Application;
class Form;
} // namespace ui::qt

namespace editor {

// The windows that the main window opens; they are created after it.
struct nebenfenster {
    ui::qt::Form* Form4 = nullptr;    // print choice
    ui::qt::Form* AboutBox = nullptr;
    ui::qt::Form* Form5 = nullptr;    // substitution plan
    ui::qt::Form* Form7 = nullptr;    // replace a teacher
    ui::qt::Form* Form8 = nullptr;    // subject names
    ui::qt::Form* Form9 = nullptr;    // room names
};

// The main window: the day grid with its edit pages, the side views, the
// menus and the file commands. Its methods gather the model, the option
// ticks and the picture and hand them to the drawing and editing functions.
class TForm1 : public QMainWindow {
public:
    TForm1(ui::qt::Application& app, Sitzung& sitzung);

    void set_kartei(kartei_anbindung& kartei) { kartei_ = &kartei; }
    void set_nebenfenster(const nebenfenster& fenster) { fenster_ = fenster; }

    // Creation handler: the start state.
    void FormCreate();

    // File commands.
    void Neu1Click();
    void Planladen1Click();
    void Planspeichern1Click();
    void Planspeichernunter1Click();
    void Lehrerdatei1Click();
    void Programmende1Click();
    void Vertretungsplan2Click();
    void Info1Click();

    // The day grid.
    void aufbau_plan();
    void anzeigen(int tag);
    void feld(int tag, int stunde, int klasse, bool markiert);
    void leere_felder();

    // Selection and lesson entry.
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void BitBtn2Enter();
    void SpeedButton1Click();

    // Day tabs and layout.
    void TabControl1Change();
    void FormResize();

    // State shared by the main window's commands.
    const std::string& plan_dateiname() const { return plan_dateiname_; }
    bool kein_plan() const { return kein_plan_; }
    std::uint16_t akt_tag() const { return akt_tag_; }
    std::uint16_t akt_stunde() const { return akt_stunde_; }
    std::uint16_t akt_klasse() const { return akt_klasse_; }
    bool tab_sperre() const { return tab_sperre_; }
    int maus_x() const { return maus_x_; }
    int maus_y() const { return maus_y_; }

    // Controls, for the windows that read them and for tests.
    ui::qt::ImageWidget* Image1;
    QScrollArea* ScrollBox1;
    QWidget* TabControl1;
    QTabBar* TabControl1Tabs;
    ui::qt::Notebook* Notebook1;
    QTabWidget* PageControl1;
    ui::qt::StatusPanels* StatusBar1;
    QLabel* Label1;
    std::array<ui::qt::Edit*, 6> lesson_edits; // edit1 .. edit6
    std::array<QCheckBox*, 6> check_boxes;     // CheckBox1 .. CheckBox6
    ui::qt::Edit* Edit7;
    ui::qt::Edit* Edit8;
    ui::qt::Edit* Edit9;
    ui::qt::Edit* Edit12;
    ui::qt::Edit* edit10;
    ui::qt::Edit* edit11;
    ui::qt::EnterButton* BitBtn2;
    ui::qt::SpeedButton* SpeedButton1;

    // Menu items by their captions' names.
    QAction* Neu1;
    QAction* Planladen1;
    QAction* Planspeichern1;
    QAction* Planspeichernunter1;
    QAction* ExportUVD1;
    QMenu* Drucken1;
    QAction* Druckereinrichtung1;
    QAction* Lehrerdatei1;
    QAction* Vertretungsplan2;
    QAction* Info1;
    QAction* Programmende1;
    QAction* Lehrereinsatz1;
    QAction* Raumnutzung1;
    QAction* Klassenplananz1;
    QAction* RaumLehrerplananz1;
    QAction* Statistikanz1;
    QAction* Lehrereinsatzanz1;
    QAction* Sporthalle1;
    QAction* Schwimmen1;
    QAction* Foerder1;
    QAction* KlassenlehrerunterlegenAusdruck1;
    QAction* Stunden081;
    QAction* Lehrerersetzen1;
    QAction* Fcherbezeichnungen1;
    QAction* Rau1;

    static const ui::FileDialogSpec OpenDialog1;
    static const ui::FileDialogSpec SaveDialog1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_controls();
    void build_lesson_page(QWidget* page);
    void build_class_page(QWidget* page);
    void build_period_page(QWidget* page);
    void build_menus();
    void connect_option(QAction* item, bool& tick, void (TForm1::*effect)());

    // Effects of the option items.
    void neu_zeichnen_und_leer();
    void nur_ansichten_leeren();
    void nichts();

    void tag_neu_zeichnen(); // leere_felder, aufbau_plan, anzeigen
    void status_zeigen(bool mit_stunde, bool mit_klasse);
    void fuelle_stundenfelder();
    bool lesson_cell_selected() const;
    void lesson_edit_changed(int edit_nummer);
    void class_edit_changed(ShortString<4> klassentyp::*field, const ui::qt::Edit* edit, bool redraw);
    void time_edit_changed(ShortString<10> zeittyp::*field, const ui::qt::Edit* edit);
    void advance_selection();
    void focus_first_tab_stop();
    void draw_side_views(int tag, int stunde, int klasse);

    ui::qt::Application& app_;
    Sitzung& s_;
    keine_kartei ohne_kartei_;
    kartei_anbindung* kartei_ = &ohne_kartei_;
    nebenfenster fenster_;

    std::string plan_dateiname_;
    bool kein_plan_ = true;
    std::uint16_t akt_tag_ = 1;
    std::uint16_t akt_stunde_ = 0;
    std::uint16_t akt_klasse_ = 0;
    bool tab_sperre_ = false;
    int maus_x_ = 0;
    int maus_y_ = 0;
};

} // namespace editor

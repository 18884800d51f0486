#pragma once

#include "editor/model_vocabulary.h"
#include "editor/selection.h"
#include "model/card_index_link.h"
#include "model/session.h"
#include "rtl/date.h"
#include "ui/printer.h"
#include "ui/prompter.h"
#include "ui/qt/controls.h"
#include "ui/qt/image_widget.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabBar;
class QTabWidget;

namespace ui::qt {
class Application;
class Form;
} // namespace ui::qt
namespace printing {
class TForm4;
}
namespace substitution {
class TForm5;
}

namespace editor {

class TAboutBox;
class TForm7;
class TForm8;
class TForm9;

// The windows that the main window opens; they are created after it.
struct nebenfenster {
    printing::TForm4* Form4 = nullptr;    // print choice
    TAboutBox* AboutBox = nullptr;
    substitution::TForm5* Form5 = nullptr; // substitution plan
    TForm7* Form7 = nullptr;               // replace a teacher
    TForm8* Form8 = nullptr;               // subject names
    TForm9* Form9 = nullptr;               // room names
};

// The main window: the day grid with its edit pages, the side views, the
// menus and the file commands. Its methods gather the model, the option
// ticks and the picture and hand them to the drawing and editing functions.
class TForm1 : public QMainWindow {
public:
    TForm1(ui::qt::Application& app, Sitzung& sitzung);

    void set_kartei(kartei_anbindung& kartei) { kartei_ = &kartei; }
    void set_nebenfenster(const nebenfenster& fenster) { fenster_ = fenster; }
    void set_drucker(ui::Printer& drucker) { drucker_ = &drucker; }
    // "Druckereinrichtung...": runs the printer's setup dialog (set by the program block).
    std::function<void()> druckereinrichtung;
    void set_uhr(rtl::Clock uhr) { uhr_ = std::move(uhr); }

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
    void feld(const rasterzelle& zelle, bool markiert);
    void leere_felder();

    // Selection and lesson entry.
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void BitBtn2Enter();
    void SpeedButton1Click();

    // Day tabs and layout.
    void TabControl1Change();
    void FormResize();

    // Side views beside the grid (main_window_views.cpp).
    void aufbau_lehrerplan(std::string_view links, std::string_view rechts);
    void aufbau_raumplan(std::string_view links, std::string_view rechts);
    void aufbau_statistik();
    void aufbau_klassenplan(int klasse);
    void aufbau_lehrer(int tag, int stunde, int klasse);
    // Side view Image2 .. Image11 as the user sees it when its page is shown:
    // a picture drawn late on a page not shown is drawn first.
    ui::qt::ImageWidget& seitenbild(int nummer);

    // Popup of the grid, class column commands, teacher replacement (main_window_commands.cpp).
    void verzichtbar1Click();
    void nichtverzichtbar1Click();
    void lschen1Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void Lehrerersetzen1Click();

    // Name lists and the export (main_window_names.cpp).
    void Fcherbezeichnungen1Click();
    void Rau1Click();
    void ExportUVDtxt1Click();

    // Print commands (main_window_print.cpp) and the print routines of the layouts
    // (day and overview plans there, week plans in main_window_print_weeks.cpp).
    void drucken1Click();
    void Klassenplan1Click();
    void Klassenplanquer1Click();
    void Lehrerplan1Click();
    void Raumplan1Click();
    void bersichtsplan1Click();
    void bersichtsplan161Click();
    void Vertretungsplan1Click();
    void Druckereinrichtung1Click();
    void drucke_plan(int tag);
    void drucke_kurzplan();
    void drucke_kurzplan2();
    void drucke_kurzplan3();
    void drucke_klassenplan(int klasse);
    void drucke_klassenplan_2(int klasse);
    void drucke_lehrerplan(const std::string& lehrer);
    void drucke_raumplan(const std::string& raum);
    void drucke_vertretungsplan(const std::string& lehrer, bool mit_vorschlaegen);

    // State shared by the main window's commands.
    const std::string& plan_dateiname() const { return plan_dateiname_; }
    bool kein_plan() const { return kein_plan_; }
    std::uint16_t akt_tag() const { return auswahl_.tag(); }
    std::uint16_t akt_stunde() const { return auswahl_.stunde(); }
    std::uint16_t akt_klasse() const { return auswahl_.klasse(); }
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
    // The lesson edits: teacher, subject, room of the left lesson, then of the right one.
    ui::qt::Edit* edit1;
    ui::qt::Edit* edit2;
    ui::qt::Edit* edit3;
    ui::qt::Edit* edit4;
    ui::qt::Edit* edit5;
    ui::qt::Edit* edit6;
    // The tab stop boxes beside edit1 .. edit6.
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    // edit1 .. edit6 and CheckBox1 .. CheckBox6 by their number.
    ui::qt::Edit* stundenedit(int nummer) const { return this->*stundenedits[static_cast<std::size_t>(nummer - 1)]; }
    QCheckBox* tabstopp_box(int nummer) const { return this->*tabstopp_boxen[static_cast<std::size_t>(nummer - 1)]; }
    ui::qt::Edit* Edit7;
    ui::qt::Edit* Edit8;
    ui::qt::Edit* Edit9;
    ui::qt::Edit* Edit12;
    ui::qt::Edit* edit10;
    ui::qt::Edit* edit11;
    ui::qt::EnterButton* BitBtn2;
    ui::qt::SpeedButton* SpeedButton1;
    QPushButton* BitBtn5; // "einf."
    QPushButton* BitBtn7; // "löschen"
    QPushButton* BitBtn6; // "autom."
    std::array<QWidget*, 4> TabSheets; // "Lehrer/Raum", "Klasse", "alle Klassen", "alle Lehrer"
    // The side views: Image2 .. Image11 at index 2 .. 11 (0 and 1 unused).
    std::array<ui::qt::ImageWidget*, 12> seitenbilder{};
    QMenu* PopupMenu1 = nullptr;
    QAction* verzichtbar1 = nullptr;      // popup "verzichtbar"
    QAction* nichtverzichtbar1 = nullptr; // popup "nicht verzichtbar"
    QAction* lschen1 = nullptr;           // popup "löschen"

    // Menu items by their captions' names.
    QAction* Neu1;
    QAction* Planladen1;
    QAction* Planspeichern1;
    QAction* Planspeichernunter1;
    QAction* ExportUVDtxt1;
    QMenu* druck1;
    QAction* Gesamtplan1;
    QAction* Klassenplan1;
    QAction* Klassenplanquer1;
    QAction* Lehrerplan1;
    QAction* Raumplan1;
    QAction* bersichtsplan1;
    QAction* bersichtsplan161;
    QAction* Vertretungsplan1;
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

    static const ui::FileDialogSetup OpenDialog1;
    static const ui::FileDialogSetup SaveDialog1;

protected:
    static constexpr std::array<ui::qt::Edit* TForm1::*, 6> stundenedits = {
        &TForm1::edit1, &TForm1::edit2, &TForm1::edit3, &TForm1::edit4, &TForm1::edit5, &TForm1::edit6};
    static constexpr std::array<QCheckBox* TForm1::*, 6> tabstopp_boxen = {
        &TForm1::CheckBox1, &TForm1::CheckBox2, &TForm1::CheckBox3,
        &TForm1::CheckBox4, &TForm1::CheckBox5, &TForm1::CheckBox6};

    void resizeEvent(QResizeEvent* event) override;

private:
    void baue_fenster();
    void baue_stundenseite(QWidget* page);
    void baue_klassenseite(QWidget* page);
    void baue_zeitenseite(QWidget* page);
    void baue_menues();
    void baue_ansichten();    // main_window_views.cpp
    void baue_kontextmenue(); // main_window_commands.cpp
    void verzichtbar_setzen(bool verzichtbar); // main_window_commands.cpp
    void verbinde_option(QAction* item, bool& tick, void (TForm1::*effect)());
    // The handler of a menu item or button: stale side views are drawn
    // before the command may change what they show.
    std::function<void()> befehl(void (TForm1::*command)());

    // Effects of the option items.
    void neu_zeichnen_und_leer();
    void nur_ansichten_leeren();
    void nichts();

    void tag_neu_zeichnen(); // leere_felder, aufbau_plan, anzeigen
    void tag_neu_zeichnen_auch_nach(const std::function<void()>& schritte); // also when a step fails
    void status_zeigen(int stunde, int klasse); // 0: that panel stays empty
    // The edits of a page take what the model holds for the selected cell,
    // empty where nothing of theirs is selected; set_ansi_text runs their
    // change handlers, show_ansi_text does not.
    using Setzen = void (ui::qt::Edit::*)(std::string_view);
    void fuelle_stundenfelder(Setzen setzen = &ui::qt::Edit::set_ansi_text);
    void fuelle_klassenfelder(Setzen setzen);
    void fuelle_zeitfelder(Setzen setzen);
    // Every page's edits show the model, after a command has replaced what
    // lies under the selection.
    void eingaben_zeigen();
    void stundenfeld_geaendert(int edit_nummer);
    void klassenfeld_geaendert(ShortString<4> klassentyp::*field, const ui::qt::Edit* edit, bool neu_zeichnen);
    void zeitfeld_geaendert(ShortString<10> zeittyp::*field, const ui::qt::Edit* edit);
    void zur_naechsten_stunde();
    void fokus_erster_tabstopp();
    // The side views of a lesson cell (main_window_views.cpp): the page shown
    // is drawn, the others are marked stale.
    void zeichne_ansichten(int tag, int stunde, int klasse);
    void zeichne_seite(int seite, const rasterzelle& zelle);
    void ansichten_nachziehen();
    void seite_nachziehen(int seite);

    ui::qt::Application& app_;
    Sitzung& s_;
    keine_kartei ohne_kartei_;
    kartei_anbindung* kartei_ = &ohne_kartei_;
    nebenfenster fenster_;
    ui::Printer* drucker_ = nullptr;
    rtl::Clock uhr_ = rtl::system_clock();

    std::string plan_dateiname_;
    bool kein_plan_ = true;
    auswahl auswahl_;
    // Side view pages that the last lesson cell drawn has made stale while
    // they were not shown; they are drawn for that cell when shown or read.
    std::array<bool, 4> seite_veraltet_{};
    rasterzelle ansichten_zelle_{1, 0, 0};
    bool tab_sperre_ = false;
    int maus_x_ = 0;
    int maus_y_ = 0;
};

} // namespace editor

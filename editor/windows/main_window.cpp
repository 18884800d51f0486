/*
 * Builds and runs the main editor window. baue_fenster lays out the day tabs over the scrolled
 * day-grid image, the edit notebook, the side-view pages and the status panels. baue_menues adds
 * the Datei, Optionen and Extras menus. Menu commands and class buttons go through befehl and
 * options through verbinde_option; both are wrapped in app_.handler and call ansichten_nachziehen
 * first. Option ticks are mirrored into s_.optionen. FormCreate resets the session, while
 * TabControl1Change and FormResize follow tab and size changes.
 */
#include "editor/windows/main_window.h"

#include "editor/windows/about_box.h"
#include "substitution/windows/substitution_window.h"

#include "rtl/file_system.h"
#include "ui/qt/application.h"
#include "ui/qt/fonts.h"
#include "ui/qt/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace editor {

const ui::FileDialogSetup TForm1::OpenDialog1{"Velmora|*.vlm", ""};
const ui::FileDialogSetup TForm1::SaveDialog1{"Velmora|*.vlm", "*.vlm"};

namespace {

// At 797 wide, FormResize leaves the built layout alone until the window is wider than 800 and
// taller than 600.
constexpr int start_breite = 797;
constexpr int start_hoehe = 600;

} // namespace

TForm1::TForm1(ui::qt::Application& app, Sitzung& sitzung) : app_(app), s_(sitzung)
{
    setWindowTitle("Velmora V2.2");
    setFont(ui::qt::pixel_font("MS Sans Serif", 13));
    baue_fenster();
    baue_menues();
    baue_kontextmenue();
    resize(start_breite, start_hoehe);
}

void TForm1::baue_fenster()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);

    TabControl1 = new QWidget(client);
    ui::qt::place(TabControl1, 0, 3, 785, 329);
    TabControl1Tabs = new QTabBar(TabControl1);
    TabControl1Tabs->setFont(ui::qt::pixel_font("MS Sans Serif", 17));
    TabControl1Tabs->setExpanding(false);
    TabControl1Tabs->setDrawBase(true);
    // There is one tab per day. Tab index 0 is day 1, which TabControl1Change relies on by adding
    // 1.
    for (int tag = 1; tag <= tage; ++tag)
        TabControl1Tabs->addTab(QString::fromStdString(std::string(tage_lang[static_cast<std::size_t>(tag)])));
    TabControl1Tabs->setGeometry(0, 0, 785, 27);
    connect(TabControl1Tabs, &QTabBar::currentChanged, this, app_.handler([this] { TabControl1Change(); }));

    ScrollBox1 = new QScrollArea(TabControl1);
    ui::qt::place(ScrollBox1, 0, 27, 785, 302);
    // The image keeps its 1000 by 750 size because the scroll area does not resize it; the scroll
    // bars reach the rest.
    Image1 = new ui::qt::ImageWidget(1000, 750);
    Image1->setAccessibleName("Tagesraster");
    Image1->on_mouse_down = [this](Qt::MouseButton button, int x, int y) { Image1MouseDown(button, x, y); };
    Image1->on_mouse_move = [this](int x, int y) { Image1MouseMove(x, y); };
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setWidgetResizable(false);

    Notebook1 = new ui::qt::Notebook(client);
    ui::qt::place(Notebook1, 0, 349, 185, 172);
    // These page names must equal those of seitenname, and "leer" is shown at start.
    baue_stundenseite(Notebook1->add_page("Plan"));
    baue_klassenseite(Notebook1->add_page("Klassen"));
    baue_zeitenseite(Notebook1->add_page("Stunden"));
    Notebook1->add_page("leer");
    Notebook1->show_page("leer");

    PageControl1 = new QTabWidget(client);
    ui::qt::place(PageControl1, 192, 336, 593, 186);
    PageControl1->tabBar()->setFont(ui::qt::pixel_font("MS Sans Serif", 13));
    // The tab order matches ansichtsbild::seite 0 to 3.
    const std::array<const char*, 4> seiten = {"Lehrer/Raum", "Klasse", "alle Klassen", "alle Lehrer"};
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        TabSheets[i] = new QWidget;
        PageControl1->addTab(TabSheets[i], seiten[i]);
    }
    baue_ansichten();
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int seite) { app_.guard([this, seite] { seite_nachziehen(seite); }); });

    Label1 = new QLabel(client);
    Label1->setFont(ui::qt::pixel_font("Arial", 17));
    ui::qt::place(Label1, 728, 16, 40, 20);
    Label1->hide();

    // Three panels, 70, 150 and 150 pixels wide, for the three texts of statuszeile.
    StatusBar1 = new ui::qt::StatusPanels({70, 150, 150});
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(StatusBar1, 1);
    statusBar()->setFixedHeight(19);
}

void TForm1::baue_stundenseite(QWidget* page)
{
    struct lage {
        int left, top;
        const char* hint;
    };
    // Edits 1 to 3 stand in the left column and 4 to 6 in the right, following stundenfeld's
    // numbering: the left lesson, then the right lesson.
    const std::array<lage, 6> edits = {{{32, 6, "Lehrer"}, {32, 48, "Fach"}, {32, 88, "Raum"},
                                        {96, 6, "ggf. 2.Lehrer"}, {96, 46, "ggf. 2.Fach"}, {96, 88, "ggf. 2.Raum"}}};
    const QFont edit_font = ui::qt::pixel_font("Arial", 20);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        auto* edit = new ui::qt::Edit(page);
        ui::qt::place(edit, edits[i].left, edits[i].top, 57, 31);
        edit->setFont(edit_font);
        edit->setToolTip(edits[i].hint);
        edit->setAccessibleName(edits[i].hint);
        edit->set_max_typed_length(2);
        const int nummer = static_cast<int>(i) + 1;
        // nummer is the edit_nummer that stundenfeld takes, 1 to 6.
        edit->on_change = [this, nummer] { stundenfeld_geaendert(nummer); };
        // stundenedits holds member pointers, so this stores the edit into the matching field of
        // this window.
        this->*stundenedits[i] = edit;

        auto* box = new QCheckBox(page);
        // The boxes sit left of the left edits and right of the right ones, at y 13, 53 and 93.
        // Each starts checked and switches its edit's tab stop.
        ui::qt::place(box, i < 3 ? 8 : 160, 13 + 40 * static_cast<int>(i % 3), 17, 17);
        box->setChecked(true);
        // Click focus only, so the Tab key passes over the boxes.
        box->setFocusPolicy(Qt::ClickFocus);
        box->setAccessibleName(QString("Tabstopp %1").arg(edits[i].hint));
        connect(box, &QCheckBox::toggled, this, app_.handler([edit, box] { edit->set_tab_stop(box->isChecked()); }));
        this->*tabstopp_boxen[i] = box;
    }

    BitBtn2 = new ui::qt::EnterButton(page);
    ui::qt::place(BitBtn2, 32, 136, 121, 25);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BitBtn2->setToolTip("zur nächsten Stunde");
    BitBtn2->setAccessibleName("zur nächsten Stunde");
    BitBtn2->on_enter = [this] { BitBtn2Enter(); };

    SpeedButton1 = new ui::qt::SpeedButton(page);
    ui::qt::place(SpeedButton1, 152, 136, 25, 25);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButton1->setToolTip("für nächste Stunde übernehmen");
    SpeedButton1->setAccessibleName("für nächste Stunde übernehmen");
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };

    // Tab runs through edits 1 to 6 and then to the next-period button.
    for (int nummer = 1; nummer < 6; ++nummer)
        QWidget::setTabOrder(stundenedit(nummer), stundenedit(nummer + 1));
    QWidget::setTabOrder(edit6, BitBtn2);
}

void TForm1::baue_klassenseite(QWidget* page)
{
    const QFont edit_font = ui::qt::pixel_font("Arial", 20);
    const auto make = [&](int left, int top, int width, const char* hint) {
        auto* edit = new ui::qt::Edit(page);
        ui::qt::place(edit, left, top, width, 31);
        edit->setFont(edit_font);
        edit->setToolTip(hint);
        edit->setAccessibleName(hint);
        edit->set_max_typed_length(2);
        return edit;
    };
    Edit7 = make(32, 6, 105, "Klasse");
    Edit8 = make(32, 38, 49, "Klassenlehrer");
    Edit9 = make(88, 38, 49, "Klassenraum");
    Edit12 = make(32, 72, 105, "Wochenstunden");
    // Each edit stores its text into one field of the class; the last argument differs only for
    // wochenstunden.
    Edit7->on_change = [this] { klassenfeld_geaendert(&klassentyp::klasse, Edit7, true); };
    Edit8->on_change = [this] { klassenfeld_geaendert(&klassentyp::klassenlehrer, Edit8, true); };
    Edit9->on_change = [this] { klassenfeld_geaendert(&klassentyp::klassenraum, Edit9, true); };
    Edit12->on_change = [this] { klassenfeld_geaendert(&klassentyp::wochenstunden, Edit12, false); };

    auto* group = new QGroupBox("Klasse / Spalte", page);
    ui::qt::place(group, 8, 108, 161, 57);
    struct knopf {
        const char* caption;
        int left, width;
    };
    const auto knopf_bauen = [&](const knopf& k, void (TForm1::*command)()) {
        auto* button = new QPushButton(k.caption, group);
        ui::qt::place(button, k.left, 24, k.width, 25);
        // The button goes through befehl, so the views catch up before the command runs.
        connect(button, &QPushButton::clicked, this, befehl(command));
        return button;
    };
    BitBtn5 = knopf_bauen({"einf.", 8, 41}, &TForm1::BitBtn5Click);
    BitBtn7 = knopf_bauen({"löschen", 48, 57}, &TForm1::BitBtn7Click);
    BitBtn6 = knopf_bauen({"autom.", 104, 49}, &TForm1::BitBtn6Click);
    // Tab goes einf., autom., löschen, not in the left-to-right order of the buttons.
    QWidget::setTabOrder(BitBtn5, BitBtn6);
    QWidget::setTabOrder(BitBtn6, BitBtn7);
}

void TForm1::baue_zeitenseite(QWidget* page)
{
    const QFont edit_font = ui::qt::pixel_font("Arial", 20);
    const auto make = [&](int top, const char* hint, ShortString<10> zeittyp::*field) {
        auto* edit = new ui::qt::Edit(page);
        ui::qt::place(edit, 8, top, 97, 31);
        edit->setFont(edit_font);
        edit->setToolTip(hint);
        edit->setAccessibleName(hint);
        // Up to five typed characters, against two for the lesson and class edits.
        edit->set_max_typed_length(5);
        edit->on_change = [this, field, edit] { zeitfeld_geaendert(field, edit); };
        return edit;
    };
    edit10 = make(40, "Beginn der Stunde", &zeittyp::beginn);
    edit11 = make(80, "Ende der Stunde", &zeittyp::ende);
}

void TForm1::baue_menues()
{
    QMenu* datei = menuBar()->addMenu("Datei");
    const auto item = [this](QMenu* menu, const char* caption, void (TForm1::*command)()) {
        QAction* action = menu->addAction(caption);
        // Without a command the action is added unconnected; every call here passes one.
        if (command)
            connect(action, &QAction::triggered, this, befehl(command));
        return action;
    };
    Neu1 = item(datei, "Neu", &TForm1::Neu1Click);
    Planladen1 = item(datei, "Laden...", &TForm1::Planladen1Click);
    Planspeichern1 = item(datei, "Speichern", &TForm1::Planspeichern1Click);
    Planspeichernunter1 = item(datei, "Speichern unter...", &TForm1::Planspeichernunter1Click);
    datei->addSeparator();
    ExportUVDtxt1 = item(datei, "Export UVD.txt", &TForm1::ExportUVDtxt1Click);
    datei->addSeparator();
    druck1 = datei->addMenu("Drucken");
    Gesamtplan1 = item(druck1, "Gesamtplan", &TForm1::drucken1Click);
    Klassenplan1 = item(druck1, "Klassenplan", &TForm1::Klassenplan1Click);
    Klassenplanquer1 = item(druck1, "Klassenplan quer", &TForm1::Klassenplanquer1Click);
    Lehrerplan1 = item(druck1, "Lehrerplan", &TForm1::Lehrerplan1Click);
    Raumplan1 = item(druck1, "Raumplan", &TForm1::Raumplan1Click);
    bersichtsplan1 = item(druck1, "Übersichtsplan", &TForm1::bersichtsplan1Click);
    bersichtsplan161 = item(druck1, "Übersichtsplan (1-6)", &TForm1::bersichtsplan161Click);
    Vertretungsplan1 = item(druck1, "Vertretungsplan", &TForm1::Vertretungsplan1Click);
    Druckereinrichtung1 = item(datei, "Druckereinrichtung...", &TForm1::Druckereinrichtung1Click);
    datei->addSeparator();
    Lehrerdatei1 = item(datei, "Lehrerdatei...", &TForm1::Lehrerdatei1Click);
    Vertretungsplan2 = item(datei, "Vertretungsplan...", &TForm1::Vertretungsplan2Click);
    datei->addSeparator();
    Info1 = item(datei, "Info", &TForm1::Info1Click);
    datei->addSeparator();
    Programmende1 = item(datei, "Programmende", &TForm1::Programmende1Click);

    QMenu* optionen = menuBar()->addMenu("Optionen");
    optionen_t& o = s_.optionen;
    const auto option = [&](const char* caption, bool& tick, void (TForm1::*effect)()) {
        QAction* action = optionen->addAction(caption);
        action->setCheckable(true);
        // The tick starts from the value held in s_.optionen.
        action->setChecked(tick);
        verbinde_option(action, tick, effect);
        return action;
    };
    // The duplicate-use options and the period-numbering option redraw the plan and empty the
    // notebook. The four display options only clear the views. The four options marked for
    // printing run nichts.
    Lehrereinsatz1 = option("doppelten Lehrereinsatz anzeigen", o.Lehrereinsatz1, &TForm1::neu_zeichnen_und_leer);
    Raumnutzung1 = option("doppelte Raumnutzung anzeigen", o.Raumnutzung1, &TForm1::neu_zeichnen_und_leer);
    optionen->addSeparator();
    Klassenplananz1 = option("Klassenplan anzeigen", o.Klassenplananz1, &TForm1::nur_ansichten_leeren);
    RaumLehrerplananz1 = option("Raum/Lehrerplan anzeigen", o.RaumLehrerplananz1, &TForm1::nur_ansichten_leeren);
    Statistikanz1 = option("Statistik anzeigen", o.Statistikanz1, &TForm1::nur_ansichten_leeren);
    Lehrereinsatzanz1 = option("Lehrereinsatz anzeigen", o.Lehrereinsatzanz1, &TForm1::nur_ansichten_leeren);
    optionen->addSeparator();
    Sporthalle1 = option("Raum \"tu\" gelb unterlegen (Ausdruck)", o.Sporthalle1, &TForm1::nichts);
    Schwimmen1 = option("Raum \"sw\" blau unterlegen (Ausdruck)", o.Schwimmen1, &TForm1::nichts);
    Foerder1 = option("Fach/Raum \"fö\" grün unterlegen (Ausdruck)", o.Foerder1, &TForm1::nichts);
    KlassenlehrerunterlegenAusdruck1 = option("Klassenlehrer unterlegen (Ausdruck Kl-Plan quer)",
                                              o.KlassenlehrerunterlegenAusdruck1, &TForm1::nichts);
    optionen->addSeparator();
    Stunden081 = option("Stunden 0-8 (statt 1-9)", o.Stunden081, &TForm1::neu_zeichnen_und_leer);

    QMenu* extras = menuBar()->addMenu("Extras");
    Lehrerersetzen1 = item(extras, "Lehrer ersetzen...", &TForm1::Lehrerersetzen1Click);
    Fcherbezeichnungen1 = item(extras, "Fächerbezeichnungen...", &TForm1::Fcherbezeichnungen1Click);
    Rau1 = item(extras, "Raumbezeichnungen...", &TForm1::Rau1Click);
}

void TForm1::verbinde_option(QAction* item, bool& tick, void (TForm1::*effect)())
{
    // The menu flips its tick itself; the model's copy follows it before the effect runs.
    connect(item, &QAction::triggered, this, app_.handler([this, item, &tick, effect] {
        // ansichten_nachziehen runs while the model still holds the old tick, so the views catch
        // up with the state before the change.
        ansichten_nachziehen();
        tick = item->isChecked();
        (this->*effect)();
    }));
}

std::function<void()> TForm1::befehl(void (TForm1::*command)())
{
    return app_.handler([this, command] {
        ansichten_nachziehen();
        (this->*command)();
    });
}

void TForm1::neu_zeichnen_und_leer()
{
    // Used by the options that change what the grid shows. The plan is rebuilt, the current day
    // redrawn and the edits refilled, and then the notebook goes back to its empty page.
    aufbau_plan();
    anzeigen(auswahl_.tag());
    eingaben_zeigen();
    Notebook1->show_page("leer");
}

void TForm1::nur_ansichten_leeren() { leere_felder(); }

void TForm1::nichts() {}

void TForm1::FormCreate()
{
    // Starts without a plan or file name, with the selection on day 1 and no cell. The program
    // path is the working directory plus "/", and exportiere_uvd appends its file name to it.
    kein_plan_ = true;
    s_.programm_pfad = rtl::current_directory() + "/";
    plan_dateiname_.clear();
    auswahl_ = {};
    tab_sperre_ = false;
    StatusBar1->set_panel(1, "");
    StatusBar1->set_panel(0, "");
    StatusBar1->set_panel(2, "");
}

void TForm1::TabControl1Change()
{
    // While tab_sperre_ is set, a tab change redraws nothing and keeps the selected day.
    if (tab_sperre_)
        return;
    // The selected cell stays and only the day changes; then the grid is rebuilt and the empty
    // page shown.
    auswahl_.zeige_tag(TabControl1Tabs->currentIndex() + 1);
    aufbau_plan();
    anzeigen(auswahl_.tag());
    Notebook1->show_page("leer");
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; FormResize then runs inside app_.guard.
    QMainWindow::resizeEvent(event);
    app_.guard([this] { FormResize(); });
}

void TForm1::FormResize()
{
    const int breite = width();
    const int hoehe = height();
    // At exactly 800 by 600 the formulas give the built layout: 785 wide, heights 329 and 302,
    // tops 336 and 349. At 1000 by 700 they give 985 wide, heights 429 and 402, and tops 436 and
    // 449. Smaller windows keep the last layout.
    if (hoehe <= 600 || breite <= 800)
        return;
    TabControl1->resize(breite - 15, hoehe - 271);
    TabControl1Tabs->resize(breite - 15, TabControl1Tabs->height());
    ScrollBox1->resize(breite - 15, hoehe - 298);
    PageControl1->move(PageControl1->x(), hoehe - 264);
    Notebook1->move(Notebook1->x(), hoehe - 251);
}

void TForm1::Vertretungsplan2Click()
{
    // Form5 may be null, and then the command does nothing.
    if (fenster_.Form5)
        fenster_.Form5->oeffnen();
}

void TForm1::Info1Click()
{
    // The same holds for the about box.
    if (fenster_.AboutBox)
        fenster_.AboutBox->show_modal();
}

} // namespace editor

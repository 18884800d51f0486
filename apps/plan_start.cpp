/*
 * Starts the timetable editor: plan_start prepares the Qt application, builds a plan_programm and
 * runs the event loop with the main window shown. The constructor builds the windows, then hands
 * each of them the shared printer, the teacher list, the print choice and the card services by
 * reference. All of these are owned by plan_programm, and the default destructor releases them in
 * reverse declaration order.
 */
#include "apps/plan_start.h"

#include "cardindex/windows/card_index_service.h"
#include "cardindex/windows/card_print_choice.h"
#include "cardindex/windows/card_window.h"
#include "cardindex/windows/name_list_window.h"
#include "editor/windows/about_box.h"
#include "editor/windows/main_window.h"
#include "editor/windows/name_list_windows.h"
#include "editor/windows/replace_teacher_dialog.h"
#include "printing/windows/print_choice_dialog.h"
#include "substitution/windows/substitution_window.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_printer.h"

plan_programm::plan_programm(ui::qt::Application& app)
{
    Form1 = std::make_unique<editor::TForm1>(app, sitzung);
    app.guard([&] { Form1->FormCreate(); });
    frm_lehrerkartei = std::make_unique<cardindex::Tfrm_lehrerkartei>(kartei, sitzung.optionen);
    app.guard([&] { frm_lehrerkartei->FormCreate(sitzung.programm_pfad); });
    Form3 = std::make_unique<cardindex::TForm3>();
    Form4 = std::make_unique<printing::TForm4>();
    AboutBox = std::make_unique<editor::TAboutBox>();
    Form5 = std::make_unique<substitution::TForm5>(sitzung);
    Form6 = std::make_unique<substitution::TForm6>();
    Form7 = std::make_unique<editor::TForm7>();
    Form8 = std::make_unique<editor::TForm8>(sitzung);
    Form9 = std::make_unique<editor::TForm9>(sitzung);
    frm_lehrerkartei_druck = std::make_unique<cardindex::Tfrm_lehrerkartei_druck>();

    // The printer is made only after every window exists, so the set_drucker calls below are where
    // the windows first receive it.
    drucker = std::make_unique<ui::qt::QtPrinter>();
    Form1->set_drucker(*drucker);
    // The setup callback captures this and opens the dialog with the main window as its parent, so
    // it only works while plan_programm is alive.
    Form1->druckereinrichtung = [this] { drucker->setup_dialog(Form1.get()); };
    frm_lehrerkartei->set_drucker(*drucker);
    Form5->set_drucker(*drucker);

    frm_lehrerkartei->set_namensliste(*Form3);
    frm_lehrerkartei->set_druckauswahl(*frm_lehrerkartei_druck);
    Form5->set_lehrerwahl(*Form6);
    // The card services are built from the already created card window, the card store and the
    // session, and only then given to the main window.
    kartei_dienste = std::make_unique<cardindex::kartei_dienste>(*frm_lehrerkartei, kartei, sitzung);
    Form1->set_kartei(*kartei_dienste);
    // The main window reaches six secondary windows through this list; Form3, Form6 and the card
    // print choice are reached only through the card and substitution windows.
    Form1->set_nebenfenster({Form4.get(), AboutBox.get(), Form5.get(), Form7.get(), Form8.get(), Form9.get()});
}

plan_programm::~plan_programm() = default;

int plan_start(int argc, char** argv)
{
    // Called on the class before any Application object exists, as the launcher's main does too.
    ui::qt::Application::keep_screen_pixels();
    ui::qt::Application app(argc, argv);
    app.load_german_translation();
    app.set_title("Velmora");
    plan_programm programm(app);
    programm.Form1->show();
    return app.exec();
}

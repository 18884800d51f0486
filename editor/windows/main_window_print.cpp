// The print commands of the menu "Drucken", "Druckereinrichtung..." and the
// day and overview prints.
#include "editor/windows/main_window.h"

#include "printing/day_plan_print.h"
#include "printing/overview_print.h"
#include "printing/print_choice.h"
#include "printing/print_conventions.h"
#include "printing/windows/print_choice_dialog.h"
#include "ui/qt/application.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace editor {

namespace {

// The print choice: the list emptied, its sort mode set, the entries added,
// the dialog shown. Only OK gives a choice: the positions of the selected
// entries from the first to the last (perhaps none).
std::optional<std::vector<int>> waehle(printing::TForm4* dialog, bool sortiert, const std::vector<std::string>& eintraege)
{
    if (!dialog)
        return std::nullopt;
    dialog->leeren();
    dialog->set_sortiert(sortiert);
    dialog->hinzufuegen(eintraege);
    if (dialog->show_modal() != ui::ModalResult::ok)
        return std::nullopt;
    return dialog->gewaehlte_eintraege();
}

// The chosen entries' prints are one command of the printer: into a file
// they are the pages of one file, in list order.
void drucke_gewaehlte(ui::Printer* drucker, const std::vector<int>& gewaehlt, const std::function<void(std::size_t)>& drucke)
{
    ui::print_command(drucker, [&] {
        for (const int stelle : gewaehlt)
            drucke(static_cast<std::size_t>(stelle));
    });
}

// The classes with a name by position; the routine prints one class by number.
void drucke_gewaehlte_klassen(printing::TForm4* dialog, ui::Printer* drucker, const plantyp& plan,
                              const std::function<void(int)>& drucke)
{
    const std::vector<printing::klassen_eintrag> klassen = printing::klassen_auswahl(plan);
    if (const auto gewaehlt = waehle(dialog, false, printing::namen(klassen)))
        drucke_gewaehlte(drucker, *gewaehlt, [&](std::size_t stelle) { drucke(klassen.at(stelle).klasse); });
}

// Sorted teacher or room codes; the routine prints one code.
void drucke_gewaehlte_codes(printing::TForm4* dialog, ui::Printer* drucker, const std::vector<std::string>& codes,
                            const std::function<void(const std::string&)>& drucke)
{
    if (const auto gewaehlt = waehle(dialog, true, codes))
        drucke_gewaehlte(drucker, *gewaehlt, [&](std::size_t stelle) { drucke(codes.at(stelle)); });
}

} // namespace

void TForm1::drucken1Click()
{
    if (const auto gewaehlt = waehle(fenster_.Form4, false, printing::tage_auswahl()))
        drucke_gewaehlte(drucker_, *gewaehlt, [this](std::size_t stelle) { drucke_plan(static_cast<int>(stelle) + 1); });
}

void TForm1::Klassenplan1Click()
{
    drucke_gewaehlte_klassen(fenster_.Form4, drucker_, s_.plan, [this](int klasse) { drucke_klassenplan(klasse); });
}

void TForm1::Klassenplanquer1Click()
{
    drucke_gewaehlte_klassen(fenster_.Form4, drucker_, s_.plan, [this](int klasse) { drucke_klassenplan_2(klasse); });
}

void TForm1::Lehrerplan1Click()
{
    drucke_gewaehlte_codes(fenster_.Form4, drucker_, printing::lehrer_auswahl(s_.plan),
                           [this](const std::string& lehrer) { drucke_lehrerplan(lehrer); });
}

void TForm1::Raumplan1Click()
{
    drucke_gewaehlte_codes(fenster_.Form4, drucker_, printing::raum_auswahl(s_.plan),
                           [this](const std::string& raum) { drucke_raumplan(raum); });
}

void TForm1::bersichtsplan1Click() { drucke_kurzplan2(); }

void TForm1::bersichtsplan161Click()
{
    // "1-6" are the numbers printed: periods 2 to 7 while they count from 0.
    if (s_.optionen.Stunden081)
        drucke_kurzplan3();
    else
        drucke_kurzplan();
}

void TForm1::Vertretungsplan1Click()
{
    // The question comes once, after OK and before the first print, also
    // when nothing is selected.
    const std::vector<std::string> lehrer = printing::lehrer_auswahl(s_.plan);
    const auto gewaehlt = waehle(fenster_.Form4, true, lehrer);
    if (!gewaehlt)
        return;
    const bool mit_vorschlaegen = ui::qt::prompter().confirm("Mit Vorschlägen drucken?");
    drucke_gewaehlte(drucker_, *gewaehlt,
                     [&](std::size_t stelle) { drucke_vertretungsplan(lehrer.at(stelle), mit_vorschlaegen); });
}

void TForm1::Druckereinrichtung1Click()
{
    if (druckereinrichtung)
        druckereinrichtung();
}

void TForm1::drucke_plan(int tag)
{
    printing::drucke_plan(ui::available_printer(drucker_), s_.plan, s_.optionen, uhr_, tag);
}

void TForm1::drucke_kurzplan()
{
    printing::drucke_kurzplan(ui::available_printer(drucker_), s_.plan, s_.optionen, uhr_);
}

void TForm1::drucke_kurzplan2()
{
    printing::drucke_kurzplan2(ui::available_printer(drucker_), s_.plan, s_.optionen, uhr_);
}

void TForm1::drucke_kurzplan3()
{
    printing::drucke_kurzplan3(ui::available_printer(drucker_), s_.plan, s_.optionen, uhr_);
}

} // namespace editor

// The grid's popup menu, the class column commands and the teacher replacement.
#include "editor/windows/main_window.h"

#include "editor/column_commands.h"
#include "editor/selection.h"
#include "editor/windows/replace_teacher_dialog.h"
#include "ui/qt/application.h"

#include <QMenu>

namespace editor {

// Builds the grid's popup with its three items. It connects to Image1, so it must run after Image1
// exists.
void TForm1::baue_kontextmenue()
{
    PopupMenu1 = new QMenu(this);
    // Adds a caption to PopupMenu1 and wires its triggered signal through befehl, so stale side
    // views are drawn before the command runs. The action is returned so the caller can keep it in
    // its field.
    const auto item = [this](const char* caption, void (TForm1::*command)()) {
        QAction* action = PopupMenu1->addAction(caption);
        connect(action, &QAction::triggered, this, befehl(command));
        return action;
    };
    verzichtbar1 = item("verzichtbar", &TForm1::verzichtbar1Click);
    nichtverzichtbar1 = item("nicht verzichtbar", &TForm1::nichtverzichtbar1Click);
    PopupMenu1->addSeparator();
    lschen1 = item("löschen", &TForm1::lschen1Click);

    // The press of the right button has selected the cell already (Image1MouseDown);
    // the menu opens afterwards.
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });
}

// Acts on the cell under the last mouse position that Image1MouseMove recorded, not on the
// selection. Without a plan, or with no lesson cell under the mouse, nothing happens.
void TForm1::verzichtbar_setzen(bool verzichtbar)
{
    if (kein_plan_)
        return;
    const std::optional<stundenzelle> zelle = zelle_unter_maus(maus_x_, maus_y_);
    if (!zelle)
        return;
    // The x position goes to markiere_verzichtbar as well as the cell.
    markiere_verzichtbar(s_.plan, auswahl_.tag(), *zelle, maus_x_, verzichtbar);
    // The cell is drawn marked again only if it is the selected one, so the selection mark
    // survives.
    feld(auswahl_.tag(), zelle->stunde, zelle->klasse, auswahl_.ist_gewaehlt(zelle->stunde, zelle->klasse));
}

void TForm1::verzichtbar1Click() { verzichtbar_setzen(true); }

void TForm1::nichtverzichtbar1Click() { verzichtbar_setzen(false); }

void TForm1::lschen1Click()
{
    if (kein_plan_)
        return;
    const std::optional<stundenzelle> zelle = zelle_unter_maus(maus_x_, maus_y_);
    if (!zelle)
        return;
    // The binding takes klasse first and stunde second, so feld gets them back in its own stunde,
    // klasse order.
    const auto [k, p] = *zelle;
    leere_zelle(s_.plan, auswahl_.tag(), *zelle);
    feld(auswahl_.tag(), p, k, auswahl_.ist_gewaehlt(p, k));
    // The edits show the emptied cell, while the selection may be another one:
    // nothing of them may reach the selected cell.
    for (int nummer = 1; nummer <= 6; ++nummer)
        stundenedit(nummer)->show_ansi_text(stundenfeld(s_.plan, auswahl_.tag(), p, k, nummer).text());
    // The status bar describes the emptied cell, not the selection.
    status_zeigen(p, k);
}

// Inserts a column at the selected class once the user confirms, then redraws through
// neu_zeichnen_und_leer.
void TForm1::BitBtn5Click()
{
    if (!auswahl_.klasse_gewaehlt())
        return;
    if (!ui::qt::prompter().confirm(
            "Durch das Einfügen einer neuen Spalte wird die ganz rechts gelöscht. Wollen Sie fortfahren?"))
        return;
    spalte_einfuegen(s_.plan, auswahl_.klasse());
    neu_zeichnen_und_leer();
}

void TForm1::BitBtn7Click()
{
    if (!auswahl_.klasse_gewaehlt())
        return;
    if (!ui::qt::prompter().confirm("Wollen Sie die Spalte wirklich löschen?"))
        return;
    spalte_loeschen(s_.plan, auswahl_.klasse());
    neu_zeichnen_und_leer();
}

void TForm1::BitBtn6Click()
{
    if (!auswahl_.klasse_gewaehlt())
        return;
    // The automatic fill needs the class's weekly hours, so an empty field stops the command
    // before the confirmation.
    if (s_.plan.klasse(auswahl_.klasse()).wochenstunden.empty()) {
        ui::qt::prompter().inform("Zuerst Wochenstunden eingeben!");
        return;
    }
    if (!ui::qt::prompter().confirm("Alle Daten der aktuellen Klasse werden verändert. Wollen Sie fortfahren?"))
        return;
    // Weekly hours that are no number end the command here, before anything has changed.
    klasse_automatisch_fuellen(s_.plan, auswahl_.klasse());
    neu_zeichnen_und_leer();
}

// Form7 stays null unless set_nebenfenster supplied it; without it, or when the dialog is not
// closed with ok, the plan is untouched. The texts of the dialog's Edit1 and Edit2 go to
// lehrer_ersetzen.
void TForm1::Lehrerersetzen1Click()
{
    TForm7* dialog = fenster_.Form7;
    if (!dialog || dialog->show_modal() != ui::ModalResult::ok)
        return;
    lehrer_ersetzen(s_.plan, dialog->Edit1->ansi_text(), dialog->Edit2->ansi_text());
    neu_zeichnen_und_leer();
}

} // namespace editor

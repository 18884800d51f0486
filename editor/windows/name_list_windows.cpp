/*
 * Edits a two-column list of codes and names that is kept in a file under the program path. init
 * loads the file into the grid, and OK writes the grid back and closes only if the write
 * completed. The nicht_gespeichert_ flag ties OK to reject, so leaving after a failed write asks
 * first. TForm8 and TForm9 differ only in the layout and file they pass to the shared base.
 */
#include "editor/windows/name_list_windows.h"

#include "model/save_failure.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/key_value_grid.h"

#include <QPushButton>
#include <QStyle>

namespace editor {

namenslisten_editor::namenslisten_editor(const Sitzung& sitzung, const aufbau& a, QWidget* parent)
    : ui::qt::Form(a.titel, a.breite, a.hoehe, parent),
      ValueListEditor1(new ui::qt::KeyValueGrid(QStringLiteral("Kürzel"), a.bezeichnung_titel, this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      s_(sitzung),
      datei_(a.datei)
{
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->set_column_widths(a.kuerzel_breite, a.bezeichnung_breite);
    ui::qt::place(ValueListEditor1, a.gitter.x(), a.gitter.y(), a.gitter.width(), a.gitter.height());

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    ui::qt::place(BitBtn1, a.ok.x(), a.ok.y(), 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, ui::qt::Application::instance().handler([this] { BitBtn1Click(); }));
}

// The rows are collected before set_rows, so if reading the file throws, the grid and the flag
// stay as they were.
void namenslisten_editor::init()
{
    std::vector<ui::qt::KeyValueRow> rows;
    for (const auto& zeile : lies_namensliste(pfad()))
        rows.push_back({zeile.kuerzel, zeile.bezeichnung, zeile.mit_gleich});
    ValueListEditor1->set_rows(rows);
    nicht_gespeichert_ = false;
}

void namenslisten_editor::BitBtn1Click()
{
    // The flag is set before the write and cleared only after schreibe_namensliste returns. A
    // throwing write therefore leaves it true, and the window stays open with the edits.
    nicht_gespeichert_ = true;
    ui::qt::Application::instance().guard([this] {
        schreibe_namensliste(pfad(), zeilen());
        nicht_gespeichert_ = false;
    });
    if (!nicht_gespeichert_)
        close_with(ui::ModalResult::ok);
}

void namenslisten_editor::reject()
{
    // If no write has failed, the window closes without asking.
    if (nicht_gespeichert_ && !ui::qt::prompter().confirm(aenderungen_verwerfen_frage))
        return;
    nicht_gespeichert_ = false;
    ui::qt::Form::reject();
}

// The rows come from the grid, not the file, so bezeichnung lookups see edits that are not yet
// saved.
namensliste namenslisten_editor::zeilen() const
{
    namensliste liste;
    for (const auto& row : ValueListEditor1->rows())
        liste.push_back({row.key, row.value, row.separated});
    return liste;
}

TForm8::TForm8(const Sitzung& sitzung, QWidget* parent)
    : namenslisten_editor(sitzung,
                          {"Fächer", 269, 401, faecher_datei, QRect(16, 24, 225, 281), 57,
                           QStringLiteral("Fächerbezeichnung"), 162, QPoint(168, 328)},
                          parent)
{
    // Unlike TForm9, this window gets a fixed position of its own.
    move(540, 285);
}

// Without a position of its own the window opens centred on the screen.
TForm9::TForm9(const Sitzung& sitzung, QWidget* parent)
    : namenslisten_editor(sitzung,
                          {"Raumbezeichnungen", 290, 436, raum_datei, QRect(24, 32, 233, 300), 88,
                           QStringLiteral("Raumbezeichnung"), 139, QPoint(176, 360)},
                          parent)
{
}

} // namespace editor

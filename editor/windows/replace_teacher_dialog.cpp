/*
 * Builds a fixed-size dialog that asks for an old and a new teacher code. The code is entered in
 * two bold edits, which stay public for reading after the dialog closes. The replace button, which
 * is the default, closes with ok, and Abbrechen closes with cancel.
 */
#include "editor/windows/replace_teacher_dialog.h"

#include "ui/qt/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace editor {

TForm7::TForm7(QWidget* parent) : ui::qt::Form("Lehrer ersetzen", 368, 145, parent)
{
    set_fixed_frame(true);
    // One bold 16-pixel Arial font is shared by both edits.
    const QFont bold = ui::qt::pixel_font("Arial", 16, true);

    auto* old_label = new QLabel("Kürzel des alten Lehrers:", this);
    ui::qt::place(old_label, 16, 20, 200, 20);
    Edit1 = new ui::qt::Edit(this);
    Edit1->setFont(bold);
    // The accessible name repeats the label text, because the label is not linked to the edit.
    Edit1->setAccessibleName("Kürzel des alten Lehrers:");
    ui::qt::place(Edit1, 224, 16, 121, 26);

    auto* new_label = new QLabel("Kürzel des neuen Lehrers:", this);
    ui::qt::place(new_label, 16, 60, 200, 20);
    Edit2 = new ui::qt::Edit(this);
    Edit2->setFont(bold);
    Edit2->setAccessibleName("Kürzel des neuen Lehrers:");
    ui::qt::place(Edit2, 224, 56, 121, 26);

    auto* replace = new QPushButton("im gesamten Plan ersetzen", this);
    // As the default button, it is triggered by Enter in either edit.
    replace->setDefault(true);
    ui::qt::place(replace, 16, 104, 209, 25);
    connect(replace, &QPushButton::clicked, this, [this] { close_with(ui::ModalResult::ok); });

    auto* cancel = new QPushButton("Abbrechen", this);
    ui::qt::place(cancel, 240, 104, 105, 25);
    connect(cancel, &QPushButton::clicked, this, [this] { close_with(ui::ModalResult::cancel); });
}

} // namespace editor

/*
 * Builds the name list window: a list in which at most one row can be selected, and an OK button
 * that closes the window with the ok result. setze_namen replaces the rows, converting each name
 * from its ANSI text. ausgewaehlter_eintrag then reads back the selected row, so a caller fills
 * the list, shows the window and asks for the row afterwards.
 */
#include "cardindex/windows/name_list_window.h"

#include "ui/qt/fonts.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/text.h"

#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace cardindex {

TForm3::TForm3(QWidget* parent)
    : ui::qt::Form("Namensliste", 287, 351, parent), ListBox1(new QListWidget(this)), BitBtn1(new QPushButton(this))
{
    setFont(ui::qt::form_font());
    set_fixed_frame(true);

    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows stay in the order they were given, so a row number is the name's index in the
    // vector passed to setze_namen.
    ListBox1->setSortingEnabled(false);
    ui::qt::place(ListBox1, 8, 8, 273, 297);

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("OK"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setAutoDefault(false);
    ui::qt::place(BitBtn1, 136, 312, 145, 33);
    connect(BitBtn1, &QPushButton::clicked, this,
            ui::qt::Application::instance().handler([this] { close_with(ui::ModalResult::ok); }));
}

void TForm3::setze_namen(const std::vector<std::string>& namen)
{
    ListBox1->clear();
    for (const auto& name : namen)
        ListBox1->addItem(ui::qt::from_ansi(name));
}

int TForm3::ausgewaehlter_eintrag() const
{
    // The current row alone is not a choice: the list makes its first row
    // current when it gets the focus, without selecting it.
    const QList<QListWidgetItem*> gewaehlt = ListBox1->selectedItems();
    return gewaehlt.isEmpty() ? -1 : ListBox1->row(gewaehlt.front());
}

} // namespace cardindex

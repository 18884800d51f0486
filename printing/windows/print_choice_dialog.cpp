/*
 * A Qt dialog with a list in extended selection mode and the buttons "alle", "Abbrechen" and "OK".
 * The constructor builds and places the widgets and routes each click through the application's
 * handler. The caller empties the list, sets the sort mode, adds entries and reads back the
 * entries and the selected rows. Texts enter as Windows-1252 through from_ansi and leave through
 * to_ansi. In sorted mode each new entry is placed by binary search with steht_vor, so the list
 * stays ordered without Qt's own sorting.
 */
#include "printing/windows/print_choice_dialog.h"

#include "ui/qt/fonts.h"

#include "printing/print_choice.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/text.h"

#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace printing {

namespace {

// All buttons are 33 high; with autoDefault off, a button does not become the default just by
// getting focus.
QPushButton* knopf(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    ui::qt::place(button, left, top, width, 33);
    return button;
}

} // namespace

// Title and a 258 by 287 client size; the list and buttons are created as children of the form.
TForm4::TForm4(QWidget* parent)
    : ui::qt::Form("zum drucken wählen", 258, 287, parent), ListBox1(new QListWidget(this)),
      Button1(knopf(this, "Button1", QStringLiteral("alle"), 12, 240, 109)),
      BitBtn2(knopf(this, "BitBtn2", QStringLiteral("Abbrechen"), 136, 192, 117)),
      BitBtn1(knopf(this, "BitBtn1", QStringLiteral("OK"), 136, 240, 117))
{
    setFont(ui::qt::form_font());
    set_fixed_frame(true);

    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Shift and Ctrl extend the selection, so several entries can be picked.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setSortingEnabled(false); // sorted by the system's order in hinzufuegen
    ui::qt::place(ListBox1, 12, 8, 109, 217);

    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true); // Enter presses OK

    auto& app = ui::qt::Application::instance();
    connect(Button1, &QPushButton::clicked, this, app.handler([this] { Button1Click(); }));
    // Cancel closes with the abort result, not a cancel result.
    connect(BitBtn2, &QPushButton::clicked, this, app.handler([this] { close_with(ui::ModalResult::abort); }));
    connect(BitBtn1, &QPushButton::clicked, this, app.handler([this] { close_with(ui::ModalResult::ok); }));

    // Tab runs list, "alle", "Abbrechen", "OK".
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
}

void TForm4::leeren() { ListBox1->clear(); }

void TForm4::hinzufuegen(const std::vector<std::string>& eintraege)
{
    for (const auto& eintrag : eintraege)
        eintrag_hinzufuegen(eintrag);
}

void TForm4::eintrag_hinzufuegen(const std::string& eintrag)
{
    // Unsorted mode appends at the end.
    if (!sortiert_) {
        ListBox1->addItem(ui::qt::from_ansi(eintrag));
        return;
    }
    // Behind every entry that does not come after it: equal entries keep the
    // order in which they were added.
    int unten = 0;
    int oben = ListBox1->count();
    // The search relies on the list already being in steht_vor order. It inserts at the first row
    // the new entry steht_vor: with [A, B, C] and a new B, only C answers true, so B goes to row
    // 2.
    while (unten < oben) {
        const int mitte = unten + (oben - unten) / 2;
        // Rows are converted back to Windows-1252 so steht_vor compares the same bytes it was
        // given.
        if (steht_vor(eintrag, ui::qt::to_ansi(ListBox1->item(mitte)->text())))
            oben = mitte;
        else
            unten = mitte + 1;
    }
    ListBox1->insertItem(unten, ui::qt::from_ansi(eintrag));
}

std::vector<std::string> TForm4::eintraege() const
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(ListBox1->count()));
    for (int row = 0; row < ListBox1->count(); ++row)
        result.push_back(ui::qt::to_ansi(ListBox1->item(row)->text()));
    return result;
}

// Scans rows in ascending order, so positions come out ascending.
std::vector<int> TForm4::gewaehlte_eintraege() const
{
    std::vector<int> result;
    for (int row = 0; row < ListBox1->count(); ++row)
        if (ListBox1->item(row)->isSelected())
            result.push_back(row);
    return result;
}

void TForm4::Button1Click() { ListBox1->selectAll(); }

} // namespace printing

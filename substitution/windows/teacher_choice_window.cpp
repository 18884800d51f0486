/*
 * A modal dialog for choosing one teacher code. The constructor lays out a caption, a
 * single-selection list and two buttons. Cancel closes the form with abort and OK closes it with
 * ok, each through the application's handler wrapper. The caller fills the list with setze_lehrer
 * before showing the form and reads the choice with gewaehlter_lehrer after it closes. Codes pass
 * through from_ansi on the way in and to_ansi on the way out.
 */
#include "substitution/windows/substitution_window.h"

#include "ui/qt/fonts.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/text.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace substitution {

TForm6::TForm6(QWidget* parent)
    : ui::qt::Form("Lehrerwahl", 137, 307, parent), Label1(new QLabel(QStringLiteral(u"Lehrer wählen"), this)),
      ListBox1(new QListWidget(this)), BitBtn1(new QPushButton(QStringLiteral("Abbrechen"), this)),
      BitBtn2(new QPushButton(QStringLiteral("OK"), this))
{
    setFont(ui::qt::form_font());
    move(286, 153);

    Label1->move(8, 8);
    Label1->adjustSize();

    // The codes come sorted from the caller, who knows the order of the model's texts.
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting stays off, so the rows keep exactly the order of the vector handed to setze_lehrer.
    ListBox1->setSortingEnabled(false);
    ui::qt::place(ListBox1, 8, 32, 113, 161);

    auto& app = ui::qt::Application::instance();
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Cancel is kept from becoming the default button when it has focus, so Enter keeps meaning
    // OK.
    BitBtn1->setAutoDefault(false);
    ui::qt::place(BitBtn1, 8, 200, 113, 33);
    connect(BitBtn1, &QPushButton::clicked, this, app.handler([this] { close_with(ui::ModalResult::abort); }));

    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setDefault(true);
    ui::qt::place(BitBtn2, 8, 240, 113, 33);
    connect(BitBtn2, &QPushButton::clicked, this, app.handler([this] { close_with(ui::ModalResult::ok); }));

    // Tab runs from cancel to OK to the list.
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, ListBox1);
}

void TForm6::setze_lehrer(const std::vector<std::string>& codes)
{
    // Clearing first makes a second call replace the codes instead of appending to them.
    ListBox1->clear();
    for (const auto& code : codes)
        ListBox1->addItem(ui::qt::from_ansi(code));
}

std::optional<std::string> TForm6::gewaehlter_lehrer() const
{
    const QList<QListWidgetItem*> gewaehlt = ListBox1->selectedItems();
    // With no selection the result is empty; this covers an empty list and a close without a
    // choice.
    if (gewaehlt.isEmpty())
        return std::nullopt;
    // Single selection allows at most one selected item, so the first one is the choice.
    return ui::qt::to_ansi(gewaehlt.front()->text());
}

} // namespace substitution

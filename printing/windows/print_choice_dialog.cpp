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

QPushButton* knopf(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    ui::qt::place(button, left, top, width, 33);
    return button;
}

} // namespace

TForm4::TForm4(QWidget* parent)
    : ui::qt::Form("zum drucken wählen", 258, 287, parent), ListBox1_(new QListWidget(this)),
      Button1_(knopf(this, "Button1", QStringLiteral("alle"), 12, 240, 109)),
      BitBtn2_(knopf(this, "BitBtn2", QStringLiteral("Abbrechen"), 136, 192, 117)),
      BitBtn1_(knopf(this, "BitBtn1", QStringLiteral("OK"), 136, 240, 117))
{
    setFont(ui::qt::form_font());
    set_fixed_frame(true);

    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    ListBox1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1_->setSortingEnabled(false); // sorted by the system's order in hinzufuegen
    ui::qt::place(ListBox1_, 12, 8, 109, 217);

    BitBtn2_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn1_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1_->setDefault(true); // Enter presses OK

    auto& app = ui::qt::Application::instance();
    connect(Button1_, &QPushButton::clicked, this, app.handler([this] { Button1Click(); }));
    connect(BitBtn2_, &QPushButton::clicked, this, app.handler([this] { close_with(ui::ModalResult::abort); }));
    connect(BitBtn1_, &QPushButton::clicked, this, app.handler([this] { close_with(ui::ModalResult::ok); }));

    setTabOrder(ListBox1_, Button1_);
    setTabOrder(Button1_, BitBtn2_);
    setTabOrder(BitBtn2_, BitBtn1_);
}

void TForm4::leeren() { ListBox1_->clear(); }

void TForm4::hinzufuegen(const std::vector<std::string>& eintraege)
{
    for (const auto& eintrag : eintraege)
        eintrag_hinzufuegen(eintrag);
}

void TForm4::eintrag_hinzufuegen(const std::string& eintrag)
{
    if (!sortiert_) {
        ListBox1_->addItem(ui::qt::from_ansi(eintrag));
        return;
    }
    // Behind every entry that does not come after it: equal entries keep the
    // order in which they were added.
    int unten = 0;
    int oben = ListBox1_->count();
    while (unten < oben) {
        const int mitte = unten + (oben - unten) / 2;
        if (steht_vor(eintrag, ui::qt::to_ansi(ListBox1_->item(mitte)->text())))
            oben = mitte;
        else
            unten = mitte + 1;
    }
    ListBox1_->insertItem(unten, ui::qt::from_ansi(eintrag));
}

std::vector<std::string> TForm4::eintraege() const
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(ListBox1_->count()));
    for (int row = 0; row < ListBox1_->count(); ++row)
        result.push_back(ui::qt::to_ansi(ListBox1_->item(row)->text()));
    return result;
}

std::vector<int> TForm4::gewaehlte_eintraege() const
{
    std::vector<int> result;
    for (int row = 0; row < ListBox1_->count(); ++row)
        if (ListBox1_->item(row)->isSelected())
            result.push_back(row);
    return result;
}

void TForm4::Button1Click() { ListBox1_->selectAll(); }

} // namespace printing

#include "cardindex/windows/card_print_choice.h"

#include "ui/qt/fonts.h"

#include "ui/qt/application.h"
#include "ui/qt/controls.h"

#include <QPushButton>
#include <QStyle>
#include <stdexcept>
#include <string>

namespace cardindex {

namespace {

constexpr int knopf_links = 8;
constexpr int knopf_breite = 273;
constexpr int knopf_hoehe = 33;

} // namespace

Tfrm_lehrerkartei_druck::Tfrm_lehrerkartei_druck(QWidget* parent) : ui::qt::Form("drucken", 296, 244, parent)
{
    setFont(ui::qt::pixel_font("Arial", 16));
    QPalette farben = palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    farben.setColor(QPalette::ButtonText, Qt::black);
    setPalette(farben);
    set_fixed_frame(true);

    buttons_[1] = knopf("Adressliste", 16, ui::ModalResult::yes);
    buttons_[2] = knopf("Adressliste Lehrer", 56, ui::ModalResult::no);
    buttons_[3] = knopf("Geburtstagskalender", 96, ui::ModalResult::retry);
    buttons_[4] = knopf("Karte drucken", 136, ui::ModalResult::ignore);
    BitBtn1_ = knopf("Abbrechen", 200, ui::ModalResult::abort);
    BitBtn1_->setIcon(style()->standardIcon(QStyle::SP_DialogAbortButton));

    for (int i = 1; i <= 4; ++i)
        buttons_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Button%1").arg(i));
    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));

    QWidget::setTabOrder(buttons_[1], buttons_[2]);
    QWidget::setTabOrder(buttons_[2], buttons_[3]);
    QWidget::setTabOrder(buttons_[3], BitBtn1_);
    QWidget::setTabOrder(BitBtn1_, buttons_[4]);
}

QPushButton* Tfrm_lehrerkartei_druck::knopf(const char* beschriftung, int oben, ui::ModalResult ergebnis)
{
    auto* knopf = new QPushButton(QString::fromUtf8(beschriftung), this);
    ui::qt::place(knopf, knopf_links, oben, knopf_breite, knopf_hoehe);
    connect(knopf, &QPushButton::clicked, this,
            ui::qt::Application::instance().handler([this, ergebnis] { close_with(ergebnis); }));
    return knopf;
}

QPushButton& Tfrm_lehrerkartei_druck::button(int nummer)
{
    if (nummer < 1 || nummer > 4)
        throw std::out_of_range("no button of number " + std::to_string(nummer));
    return *buttons_[static_cast<std::size_t>(nummer)];
}

QPushButton& Tfrm_lehrerkartei_druck::abbrechen_button() { return *BitBtn1_; }

} // namespace cardindex

/*
 * Builds the fixed-size print choice dialog: five stacked push buttons, each of which closes the
 * form through close_with with its own modal result, so the caller reads the choice from
 * show_modal.
 */
#include "cardindex/windows/card_print_choice.h"

#include "ui/qt/fonts.h"

#include "ui/qt/application.h"
#include "ui/qt/controls.h"

#include <QPushButton>
#include <QStyle>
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
    // The text of the window and of its buttons is black whatever the style's colours are.
    setPalette(farben);
    set_fixed_frame(true);

    Button1 = knopf("Adressliste", 16, ui::ModalResult::yes);
    Button2 = knopf("Adressliste Lehrer", 56, ui::ModalResult::no);
    Button3 = knopf("Geburtstagskalender", 96, ui::ModalResult::retry);
    Button4 = knopf("Karte drucken", 136, ui::ModalResult::ignore);
    // The cancel button sits lower, at 200, set apart from the four buttons spaced 40 apart from
    // 16.
    BitBtn1 = knopf("Abbrechen", 200, ui::ModalResult::abort);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogAbortButton));

    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Button3);
    QWidget::setTabOrder(Button3, BitBtn1);
    // Tab goes Button1, Button2, Button3, Abbrechen, and only then Karte drucken.
    QWidget::setTabOrder(BitBtn1, Button4);
}

QPushButton* Tfrm_lehrerkartei_druck::knopf(const char* beschriftung, int oben, ui::ModalResult ergebnis)
{
    auto* knopf = new QPushButton(QString::fromUtf8(beschriftung), this);
    ui::qt::place(knopf, knopf_links, oben, knopf_breite, knopf_hoehe);
    // ergebnis is captured by value, so each button closes with its own result; the click runs
    // through the application's handler wrapper.
    connect(knopf, &QPushButton::clicked, this,
            ui::qt::Application::instance().handler([this, ergebnis] { close_with(ergebnis); }));
    return knopf;
}

} // namespace cardindex

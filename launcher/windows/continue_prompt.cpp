/*
 * Builds the fixed-size continue prompt, with its message and the "weiter" button at fixed places.
 * The button does nothing but close the window, which ends the caller's modal wait.
 */
#include "launcher/windows/continue_prompt.h"

#include "ui/qt/fonts.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"

#include <QStyle>

namespace setweiter {

TForm3::TForm3(QWidget* parent) : ui::qt::Form("Installation fortsetzen", 268, 105, parent)
{
    set_fixed_frame(true);
    setFont(ui::qt::pixel_font("MS Sans Serif", 11));
    // Its own place on the screen, not centred.
    move(400, 366);

    Label1 = new QLabel(QStringLiteral("Bitte klicken Sie auf \"weiter\" um die Installation fortzusetzen."), this);
    Label1->setFont(ui::qt::pixel_font("Arial", 16, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::qt::place(Label1, 8, 8, 249, 49);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("weiter"), this);
    BitBtn1->setFont(ui::qt::pixel_font("MS Sans Serif", 11, true));
    ui::qt::place(BitBtn1, 88, 72, 89, 25);
    connect(BitBtn1, &QPushButton::clicked, this, ui::qt::Application::instance().handler([this] { BitBtn1Click(); }));
}

// Closing is the only action, so the close box ends the prompt in the same way as the button.
void TForm3::BitBtn1Click() { close(); }

} // namespace setweiter

/*
 * Builds the fixed-size info dialog: a sunken panel with four labels of falling pixel sizes, and
 * an OK button that closes it with ModalResult::ok.
 */
#include "editor/windows/about_box.h"

#include "ui/qt/controls.h"
#include "ui/qt/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace editor {

TAboutBox::TAboutBox(QWidget* parent) : ui::qt::Form("Info", 298, 244, parent)
{
    set_fixed_frame(true);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    ui::qt::place(panel, 8, 8, 281, 161);

    const auto label = [panel](const QString& text, int top, int pixels, bool bold) {
        auto* l = new QLabel(text, panel);
        l->setFont(ui::qt::pixel_font("Arial", pixels, bold));
        // Each label's height is its font's pixel size plus 8.
        ui::qt::place(l, 16, top, 250, pixels + 8);
    };
    label("Velmora", 16, 24, true);
    label("Version 2.2", 56, 13, false);
    label("Stundenplanung für eine Schule", 80, 13, false);
    label("Stundenplan, Lehrerkartei, Ausdrucke und Vertretungsplan", 104, 11, false);

    auto* ok = new QPushButton("OK", this);
    // As the default button, OK also answers the Enter key.
    ok->setDefault(true);
    ui::qt::place(ok, 111, 180, 75, 25);
    connect(ok, &QPushButton::clicked, this, [this] { close_with(ui::ModalResult::ok); });
}

} // namespace editor

#pragma once

#include "ui/qt/form.h"

#include <array>

class QPushButton;

namespace cardindex {

// "drucken": the choice of the card index prints. Each button closes the
// window with its modal result, which tells the card window what to print:
// yes "Adressliste", no "Adressliste Lehrer", retry "Geburtstagskalender",
// ignore "Karte drucken", abort (or any other way of closing) nothing.
class Tfrm_lehrerkartei_druck : public ui::qt::Form {
public:
    explicit Tfrm_lehrerkartei_druck(QWidget* parent = nullptr);

    QPushButton& button(int nummer); // Button1 to Button4
    QPushButton& abbrechen_button(); // BitBtn1

private:
    QPushButton* knopf(const char* beschriftung, int oben, ui::ModalResult ergebnis);

    std::array<QPushButton*, 5> buttons_{};
    QPushButton* BitBtn1_ = nullptr;
};

} // namespace cardindex

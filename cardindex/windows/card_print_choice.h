#pragma once

#include "ui/qt/form.h"


class QPushButton;

namespace cardindex {

// "drucken": the choice of the card index prints. Each button closes the
// window with its modal result, which tells the card window what to print:
// yes "Adressliste", no "Adressliste Lehrer", retry "Geburtstagskalender",
// ignore "Karte drucken", abort (or any other way of closing) nothing.
class Tfrm_lehrerkartei_druck : public ui::qt::Form {
public:
    explicit Tfrm_lehrerkartei_druck(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr; // "Adressliste"
    QPushButton* Button2 = nullptr; // "Adressliste Lehrer"
    QPushButton* Button3 = nullptr; // "Geburtstagskalender"
    QPushButton* Button4 = nullptr; // "Karte drucken"
    QPushButton* BitBtn1 = nullptr; // "Abbrechen"

private:
    QPushButton* knopf(const char* beschriftung, int oben, ui::ModalResult ergebnis);

};

} // namespace cardindex

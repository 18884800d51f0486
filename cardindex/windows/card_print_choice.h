#pragma once

#include "ui/qt/form.h"

namespace cardindex {

// The choice of the card index prints ("drucken"). Its controls and prints
// come with the card prints; until then it is an empty fixed window.
class Tfrm_lehrerkartei_druck : public ui::qt::Form {
public:
    explicit Tfrm_lehrerkartei_druck(QWidget* parent = nullptr);
};

} // namespace cardindex

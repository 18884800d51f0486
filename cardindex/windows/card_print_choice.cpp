#include "cardindex/windows/card_print_choice.h"

#include "cardindex/windows/form_font.h"

namespace cardindex {

Tfrm_lehrerkartei_druck::Tfrm_lehrerkartei_druck(QWidget* parent) : ui::qt::Form("drucken", 296, 244, parent)
{
    setFont(formular_schrift());
    set_fixed_frame(true);
}

} // namespace cardindex

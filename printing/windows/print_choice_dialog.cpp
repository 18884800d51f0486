#include "printing/windows/print_choice_dialog.h"

namespace printing {

TForm4::TForm4(QWidget* parent) : ui::qt::Form("zum drucken wählen", 258, 287, parent) { set_fixed_frame(true); }

} // namespace printing

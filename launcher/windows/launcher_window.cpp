#include "launcher/windows/launcher_window.h"

namespace setupm1 {

TForm1::TForm1(QWidget* parent) : ui::qt::Form("Setup V1.5 [05.11.2008]", 514, 305, parent) { set_fixed_frame(true); }

} // namespace setupm1

#include "substitution/windows/substitution_window.h"

namespace substitution {

TForm5::TForm5(QWidget* parent) : ui::qt::Form("Vertretungsplan", 640, 480, parent) {}

TForm6::TForm6(QWidget* parent) : ui::qt::Form("Lehrerwahl", 137, 307, parent) {}

} // namespace substitution

#include "editor/windows/name_list_windows.h"

namespace editor {

TForm8::TForm8(QWidget* parent) : ui::qt::Form("Fächer", 269, 401, parent) {}

TForm9::TForm9(QWidget* parent) : ui::qt::Form("Raumbezeichnungen", 290, 436, parent) {}

} // namespace editor

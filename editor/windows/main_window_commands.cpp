// The grid's popup menu, the class column commands and the teacher replacement.
#include "editor/windows/main_window.h"

namespace editor {

void TForm1::build_popup_menu() {}

void TForm1::verzichtbar1Click() {}
void TForm1::nichtverzichtbar1Click() {}
void TForm1::lschen1Click() {}
void TForm1::BitBtn5Click() {}
void TForm1::BitBtn6Click() {}
void TForm1::BitBtn7Click() {}
void TForm1::Lehrerersetzen1Click() {}

} // namespace editor

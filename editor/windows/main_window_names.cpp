// The subject and room name lists and the lesson distribution export.
#include "editor/windows/main_window.h"

namespace editor {

void TForm1::Fcherbezeichnungen1Click() {}
void TForm1::Rau1Click() {}
void TForm1::ExportUVDtxt1Click() {}

} // namespace editor

// The week plan prints of classes, teachers and rooms and the absent teacher's week.
#include "editor/windows/main_window.h"

namespace editor {

void TForm1::drucke_klassenplan(int) {}
void TForm1::drucke_klassenplan_2(int) {}
void TForm1::drucke_lehrerplan(const std::string&) {}
void TForm1::drucke_raumplan(const std::string&) {}
void TForm1::drucke_vertretungsplan(const std::string&, bool) {}

} // namespace editor

// The print commands of the menu "Drucken" and the day and overview prints.
#include "editor/windows/main_window.h"

namespace editor {

void TForm1::drucken1Click() {}
void TForm1::Klassenplan1Click() {}
void TForm1::Klassenplanquer1Click() {}
void TForm1::Lehrerplan1Click() {}
void TForm1::Raumplan1Click() {}
void TForm1::bersichtsplan1Click() {}
void TForm1::bersichtsplan161Click() {}
void TForm1::Vertretungsplan1Click() {}
void TForm1::Druckereinrichtung1Click() {}
void TForm1::drucke_plan(int) {}
void TForm1::drucke_kurzplan() {}
void TForm1::drucke_kurzplan2() {}
void TForm1::drucke_kurzplan3() {}

} // namespace editor

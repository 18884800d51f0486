// The side views beside the day grid.
#include "editor/windows/main_window.h"

namespace editor {

void TForm1::build_side_views() {}

void TForm1::draw_side_views(int, int, int) {}

void TForm1::leere_felder() {}

void TForm1::aufbau_lehrerplan(std::string_view, std::string_view) {}
void TForm1::aufbau_raumplan(std::string_view, std::string_view) {}
void TForm1::aufbau_statistik() {}
void TForm1::aufbau_klassenplan(int) {}
void TForm1::aufbau_lehrer(int, int, int) {}

} // namespace editor

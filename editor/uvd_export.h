#pragma once

#include "editor/model_vocabulary.h"
#include "model/plan_model.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::string_view uvd_datei = "uvd.txt";

// The four-letter statistics code of a teacher code, empty when no card has it.
using statistikkuerzel_t = std::function<std::string(std::string_view code)>;

// The lines of the weekly lesson distribution: the header, then per lesson
// group (one teacher and subject in one class column over the periods it
// shares with the same classes) its main line and a line per coupled class.
std::vector<std::string> uvd_zeilen(const plantyp& plan, const statistikkuerzel_t& statistikkuerzel);

// Writes those lines to programm_pfad + "uvd.txt", replacing the file only
// when complete; a failure raises rtl::InOutError.
void exportiere_uvd(const plantyp& plan, const std::string& programm_pfad, const statistikkuerzel_t& statistikkuerzel);

// The class's name as the export writes it: at least three characters, a
// "0" put in front and then an "a" appended while it is shorter.
std::string klassen_code(std::string_view klasse);

} // namespace editor

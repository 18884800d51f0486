#pragma once

#include "editor/model_vocabulary.h"
#include "model/plan_model.h"

#include <optional>
#include <string_view>

namespace editor {

// A lesson cell of the day grid: class 1 to 19, period 1 to 9.
struct stundenzelle {
    int klasse;
    int stunde;
    friend bool operator==(const stundenzelle&, const stundenzelle&) = default;
};

// The lesson cell under a mouse position on the grid, or nothing when the
// position lies on a header, the corner or outside the grid.
std::optional<stundenzelle> zelle_unter_maus(int maus_x, int maus_y);

// The plan column that a dispensable mark goes to: the left lesson, unless
// the cell has a right lesson and the mouse is in the cell's right half.
int verzichtbar_ziel(const plantyp& plan, int tag, const stundenzelle& zelle, int maus_x);

// Writes only the mark's character ("v" or " "); its length byte stays.
void markiere_verzichtbar(plantyp& plan, int tag, const stundenzelle& zelle, int maus_x, bool verzichtbar);

// Empties both lessons of a cell: teacher, subject and room lose their
// length, the mark's character becomes " " and its length byte stays.
void leere_zelle(plantyp& plan, int tag, const stundenzelle& zelle);

// A class column is both plan columns of a class on every day and period,
// with its class record. Inserting at klasse moves it and every class right
// of it one place on (class 20 is lost) and leaves klasse empty.
void spalte_einfuegen(plantyp& plan, int klasse);

// Deleting moves every class right of klasse one place back and leaves
// class 20 empty.
void spalte_loeschen(plantyp& plan, int klasse);

// Empties both columns of the class, then places its weekly hours as
// lessons of the class teacher in the class room, Monday to Friday period by
// period, at most 45. Weekly hours that are no whole number raise
// rtl::ConvertError before anything changes.
void klasse_automatisch_fuellen(plantyp& plan, int klasse);

// Every lesson of the whole plan (all 20 classes, Saturday included) whose
// teacher is exactly alt gets the teacher neu, cut to 4 characters.
void lehrer_ersetzen(plantyp& plan, std::string_view alt, std::string_view neu);

} // namespace editor

#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "ui/printer.h"

#include <functional>
#include <string>
#include <string_view>

namespace printing {

// Where the landscape class plan finds its long names: the subject and room
// name lists and the teachers' surnames of the card index.
struct namensquellen {
    std::function<std::string(std::string_view)> fach_bezeichnung;
    std::function<std::string(std::string_view)> raum_bezeichnung;
    std::function<std::string(std::string_view)> lehrername;
};

// What one half (left or right lesson) of a slot shows, in long names.
struct quer_haelfte {
    bool des_klassenlehrers; // its teacher is the class teacher (or both are empty)
    std::string fach;        // "[..................]" for a teacher without a subject
    std::string lehrer;      // empty for the class teacher's lessons
    std::string raum;
};

quer_haelfte quer_haelfte_von(const model::stundentyp& lesson, const model::klassentyp& klasse,
                              const namensquellen& namen);

// "Klassenplan quer": the week of class 1 to 20 in long names on one page
// laid across, as one job.
void drucke_klassenplan_quer(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                             int klasse, const namensquellen& namen);

} // namespace printing

#pragma once

#include "model/plan_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace substitution {

// The four proposal lists for one lesson, in teacher-table order. An item is
// a teacher code, followed by "*" when he is free only because his lessons
// in that period are dispensable, or (in alle_lehrer only) by "-" when he is busy.
struct vorschlagslisten {
    std::vector<std::string> optimal;          // free, a lesson right before or after, teaches the class
    std::vector<std::string> ohne_freistunden; // free, a lesson right before or after, not the class
    std::vector<std::string> freie_lehrer;     // free, no lesson right before or after
    std::vector<std::string> alle_lehrer;      // every teacher

    friend bool operator==(const vorschlagslisten&, const vorschlagslisten&) = default;
};

// Sorts the teachers of the table for the lesson of class text klasse in
// period (tag, stunde); with no absent teacher all lists stay empty.
vorschlagslisten vorschlaege(const model::plantyp& plan, const model::lehrertabelle_t& lehrertabelle,
                             std::string_view fehlender_lehrer, int tag, int stunde, std::string_view klasse);

} // namespace substitution

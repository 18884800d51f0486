/*
 * Schule owns a timetable and a teacher table and hands the code under test references to them
 * through plan() and lehrertabelle(). Each setter writes one group of fields and returns *this, so
 * a test builds its school in one chained expression.
 */
#pragma once

// A small school built lesson by lesson for the substitution tests.

#include "model/plan_model.h"

#include <memory>
#include <string_view>

namespace substitution::test {

class Schule {
public:
    // make_unique with empty parentheses value-initializes both tables, so each Schule starts from
    // that state.
    Schule() : plan_(std::make_unique<model::plantyp>()), lehrer_(std::make_unique<model::lehrertabelle_t>()) {}

    model::plantyp& plan() { return *plan_; }
    model::lehrertabelle_t& lehrertabelle() { return *lehrer_; }

    Schule& klasse(int k, std::string_view name)
    {
        plan_->klasse(k).klasse.assign(name);
        return *this;
    }

    // Day, period and column pick one slot; subject and room default to empty.
    Schule& stunde(int tag, int stunde, int spalte, std::string_view lehrer, std::string_view fach = "",
                   std::string_view raum = "", bool verzichtbar = false)
    {
        model::stundentyp& slot = plan_->slot(tag, stunde, spalte);
        slot.lehrer.assign(lehrer);
        slot.fach.assign(fach);
        slot.raum.assign(raum);
        // Dispensable is stored as "v", otherwise as a single space.
        slot.verzichtbar.assign(verzichtbar ? "v" : " ");
        return *this;
    }

    // Entry i of the teacher table.
    Schule& lehrer(int i, std::string_view kuerzel)
    {
        (*lehrer_)[i].kuerzel.assign(kuerzel);
        return *this;
    }

    Schule& gesperrt(int i, int tag, int stunde)
    {
        (*lehrer_)[i].gesperrt[tag - 1][stunde - 1] = 1;
        return *this;
    }

private:
    std::unique_ptr<model::plantyp> plan_;
    std::unique_ptr<model::lehrertabelle_t> lehrer_;
};

} // namespace substitution::test

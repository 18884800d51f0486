/*
 * Decides whether a cover teacher is free in a period. It checks the teacher table's blocked
 * periods and the plan's lessons in every column of that period.
 */
#include "substitution/cover_check.h"

namespace substitution {

namespace {

bool gesperrt(const model::lehrertabelle_t& lehrertabelle, std::string_view kuerzel, int tag, int stunde)
{
    // Only the first entry whose code matches is asked; a code that matches no entry counts as not
    // blocked.
    for (int i = 1; i <= model::lehrer_anzahl; ++i)
        if (lehrertabelle[i].kuerzel.text() == kuerzel)
            return lehrertabelle[i].ist_gesperrt(tag, stunde);
    return false;
}

bool hat_feste_stunde(const model::plantyp& plan, std::string_view lehrer, int tag, int stunde)
{
    for (int spalte = 1; spalte <= model::spalten; ++spalte) {
        const model::stundentyp& slot = plan.slot(tag, stunde, spalte);
        // A dispensable lesson does not tie the teacher to the period.
        if (slot.lehrer.text() == lehrer && !slot.ist_verzichtbar())
            return true;
    }
    return false;
}

} // namespace

bool vertreter_frei(const model::plantyp& plan, const model::lehrertabelle_t& lehrertabelle,
                    std::string_view vertreter, int tag, int stunde)
{
    return !gesperrt(lehrertabelle, vertreter, tag, stunde) && !hat_feste_stunde(plan, vertreter, tag, stunde);
}

} // namespace substitution

#pragma once

#include "model/plan_model.h"

#include <string_view>

namespace substitution {

// Whether a cover can take a lesson in period (tag, stunde): he is not free
// when the first teacher-table entry of his code blocks that period, or when
// he gives a lesson there that is not dispensable. Texts that match no
// teacher ("##", "XX") are free.
bool vertreter_frei(const model::plantyp& plan, const model::lehrertabelle_t& lehrertabelle,
                    std::string_view vertreter, int tag, int stunde);

} // namespace substitution

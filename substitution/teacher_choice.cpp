#include "substitution/teacher_choice.h"

#include "rtl/ansi.h"

#include <algorithm>

namespace substitution {

std::vector<std::string> lehrer_zur_wahl(const model::plantyp& plan)
{
    std::vector<std::string> codes;
    for (const auto& tag : plan.stundenplan)
        for (const auto& stunde : tag)
            for (const model::stundentyp& slot : stunde)
                if (!slot.lehrer.empty())
                    codes.push_back(slot.lehrer.str());

    // Case-insensitive order; equal texts then stand side by side, so that
    // removing a duplicate next to its twin leaves each code once.
    std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
        const int c = rtl::ansi_compare_text(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

} // namespace substitution

/*
 * Builds the entry lists for the print choice: the days from the model's short names, the named
 * classes with their numbers, and the teacher and room codes gathered from every slot, sorted with
 * steht_vor and made unique.
 */
#include "printing/print_choice.h"

#include "rtl/ansi.h"

#include <algorithm>

namespace printing {

using model::plantyp;
using model::stundentyp;

namespace {

// Every non-empty field of the slots, sorted, each exact text once.
std::vector<std::string> sortierte_codes(const plantyp& plan, rtl::ShortString<4> stundentyp::*feld)
{
    // feld picks the field through a member pointer, so one walk serves both the teacher and the
    // room lists.
    std::vector<std::string> codes;
    for (const auto& tag : plan.stundenplan)
        for (const auto& stunde : tag)
            for (const stundentyp& slot : stunde)
                if (!(slot.*feld).empty())
                    codes.push_back((slot.*feld).str());
    std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) { return steht_vor(a, b); });
    // std::unique drops only neighbours. This works because steht_vor breaks case ties by bytes:
    // "ab", "AB", "ab" sort to "AB", "ab", "ab" and leave "AB", "ab".
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

} // namespace

std::vector<std::string> tage_auswahl()
{
    std::vector<std::string> tage;
    for (int tag = 1; tag <= model::tage; ++tag)
        tage.emplace_back(model::tage_kurz[tag]);
    return tage;
}

std::vector<klassen_eintrag> klassen_auswahl(const plantyp& plan)
{
    std::vector<klassen_eintrag> eintraege;
    for (int k = 1; k <= model::klassen_anzahl; ++k)
        if (!plan.klasse(k).klasse.empty())
            eintraege.push_back({plan.klasse(k).klasse.str(), k});
    return eintraege;
}

std::vector<std::string> namen(const std::vector<klassen_eintrag>& eintraege)
{
    std::vector<std::string> result;
    result.reserve(eintraege.size());
    for (const auto& eintrag : eintraege)
        result.push_back(eintrag.name);
    return result;
}

bool steht_vor(std::string_view a, std::string_view b)
{
    const int ohne_gross_klein = rtl::ansi_compare_text(a, b);
    if (ohne_gross_klein != 0)
        return ohne_gross_klein < 0;
    return a < b;
}

std::vector<std::string> lehrer_auswahl(const plantyp& plan) { return sortierte_codes(plan, &stundentyp::lehrer); }

std::vector<std::string> raum_auswahl(const plantyp& plan) { return sortierte_codes(plan, &stundentyp::raum); }

} // namespace printing

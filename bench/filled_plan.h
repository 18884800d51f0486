#pragma once

// A filled plan for the benchmarks: every class busy in every period, some
// split, some dispensable, a few teachers twice in a period, a few codes the
// teacher table does not know; targets for every class and teacher, so that
// every view has something to read.

#include "model/plan_model.h"

#include <string>

namespace bench {

// The teacher code of entry n of the table: "Ba", "Ca", ... "Ab", ...
inline std::string kuerzel(int n)
{
    return {static_cast<char>('A' + n % 26), static_cast<char>('a' + n / 26 % 26)};
}

inline void fuelle(model::plantyp& plan, model::lehrertabelle_t& tabelle)
{
    using namespace model;
    for (int e = 1; e <= lehrer_anzahl; ++e) {
        tabelle[e].kuerzel.assign(kuerzel(e));
        tabelle[e].gesperrt[e % tage][e % stunden] = 1;
    }
    for (int k = 1; k <= klassen_anzahl; ++k) {
        plan.klasse(k).klasse.assign(std::to_string(5 + k % 6) + static_cast<char>('a' + k % 3));
        plan.klasse(k).klassenlehrer.assign(kuerzel(k));
        plan.klasse(k).klassenraum.assign(std::to_string(100 + k));
    }
    for (int p = 1; p <= stunden; ++p) {
        plan.zeit(p).beginn.assign("07:" + std::to_string(10 + p * 5));
        plan.zeit(p).ende.assign("08:" + std::to_string(10 + p * 5));
    }
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p)
            for (int k = 1; k <= klassen_anzahl; ++k) {
                stundentyp& links = plan.linke_stunde(d, p, k);
                links.lehrer.assign(kuerzel(k * 7 + p * 3 + d));
                links.fach.assign("M");
                links.raum.assign(std::to_string(100 + (k * 5 + p) % 30));
                links.verzichtbar.assign((k + p) % 5 == 0 ? "v" : "");
                if ((k + p + d) % 3 == 0) {
                    stundentyp& rechts = plan.rechte_stunde(d, p, k);
                    rechts.lehrer.assign(kuerzel(k * 11 + p + 45));
                    rechts.fach.assign("E");
                    rechts.raum.assign(std::to_string(200 + k));
                }
            }
}

inline void setze_sollstunden(model::plantyp& plan, model::lehrertabelle_t& tabelle)
{
    for (int k = 1; k <= model::klassen_anzahl; ++k)
        plan.klasse(k).wochenstunden.assign("30");
    for (int e = 1; e <= model::lehrer_anzahl; ++e)
        tabelle[e].soll.assign(std::to_string(20 + e % 8));
}

} // namespace bench

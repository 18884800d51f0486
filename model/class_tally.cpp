/*
 * Counts how often each teacher code and subject fills a class's week, and how many periods have a
 * teacher at all. zaehle_klasse walks the week day by day and period by period and feeds both
 * tallies through strichliste::zaehle, while iststunden_der_klasse walks the same grid and counts
 * periods.
 */
#include "model/class_tally.h"

namespace model {

void strichliste::zaehle(std::string_view name)
{
    std::size_t s = 0;
    // The search stops at the last slot without comparing it, so a name not found among slots 1 to
    // 19 adds to slot 20. With 19 other names held, a twentieth and a twenty-first name both count
    // there, under the twentieth.
    while (s + 1 < plaetze.size() && !plaetze[s].name.empty() && plaetze[s].name != name)
        ++s;
    strichplatz& platz = plaetze[s];
    if (platz.name.empty())
        platz.name.assign(name);
    ++platz.anzahl;
}

klassen_strichlisten zaehle_klasse(const plantyp& plan, int klasse)
{
    klassen_strichlisten listen;
    if (klasse < 1 || klasse > klassen_anzahl)
        return listen;
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p) {
            const stundentyp& links = plan.linke_stunde(d, p, klasse);
            const stundentyp& rechts = plan.rechte_stunde(d, p, klasse);
            if (!links.lehrer.empty())
                listen.lehrer.zaehle(links.lehrer.text());
            if (!rechts.lehrer.empty())
                listen.lehrer.zaehle(rechts.lehrer.text());
            if (!links.fach.empty())
                listen.faecher.zaehle(links.fach.text());
            // A split lesson whose two halves share a subject counts that subject once, while its
            // teachers count once for each column.
            if (!rechts.fach.empty() && rechts.fach != links.fach)
                listen.faecher.zaehle(rechts.fach.text());
        }
    return listen;
}

int iststunden_der_klasse(const plantyp& plan, int klasse)
{
    if (klasse < 1 || klasse > klassen_anzahl)
        return 0;
    int ist = 0;
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p)
            if (!plan.linke_stunde(d, p, klasse).lehrer.empty() || !plan.rechte_stunde(d, p, klasse).lehrer.empty())
                ++ist;
    return ist;
}

} // namespace model

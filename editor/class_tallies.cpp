#include "editor/class_tallies.h"

#include "editor/side_views.h"

#include <string>

namespace editor {

void strichliste::zaehle(std::string_view name)
{
    std::size_t s = 0;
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
            const stundentyp& links = plan.slot(d, p, 2 * klasse - 1);
            const stundentyp& rechts = plan.slot(d, p, 2 * klasse);
            if (!links.lehrer.empty())
                listen.lehrer.zaehle(links.lehrer.text());
            if (!rechts.lehrer.empty())
                listen.lehrer.zaehle(rechts.lehrer.text());
            if (!links.fach.empty())
                listen.faecher.zaehle(links.fach.text());
            if (!rechts.fach.empty() && rechts.fach != links.fach)
                listen.faecher.zaehle(rechts.fach.text());
        }
    return listen;
}

void zeichne_strichliste(ui::Canvas& c, const strichliste& liste)
{
    constexpr int spaltenbreite = 40;
    constexpr int zeilenhoehe = 15;
    constexpr int zeilen = 10;
    beginne_ansicht(c, ansichtsbild_nr(8)); // both tallies share one size
    for (int s = 1; s <= strichplaetze; ++s) {
        const strichplatz& platz = liste.platz(s);
        if (platz.name.empty())
            continue;
        const int x = spaltenbreite * ((s - 1) / zeilen);
        const int y = zeilenhoehe * ((s - 1) % zeilen);
        c.text(x + 1, y, platz.name.text());
        c.text(x + 20, y, std::to_string(platz.anzahl));
    }
    zeichne_gitter(c, {spaltenbreite, 0, 2, 150, zeilenhoehe, 0, 10, 80});
}

} // namespace editor

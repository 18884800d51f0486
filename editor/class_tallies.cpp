/*
 * Draws each filled slot of a tally as its name and its count on the shared view image, then draws
 * the grid over them.
 */
#include "editor/class_tallies.h"

#include "editor/side_views.h"

#include <string>

namespace editor {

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
        // Slots fill down a column first: slot 13 gives x = 40 × (12 / 10) = 40 and y = 15 × (12 %
        // 10) = 30, which is the second column, third row.
        const int x = spaltenbreite * ((s - 1) / zeilen);
        const int y = zeilenhoehe * ((s - 1) % zeilen);
        c.text(x + 1, y, platz.name.text());
        c.text(x + 20, y, std::to_string(platz.anzahl));
    }
    zeichne_gitter(c, {spaltenbreite, 0, 2, 150, zeilenhoehe, 0, 10, 80});
}

} // namespace editor

#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "printing/print_conventions.h"

#include <string>
#include <string_view>

namespace printing {

// The shared page of the class, teacher and room plans on an upright page:
// the week grid (0,0)-(350,750) with period numbers, times and day
// abbreviations, and the two mini grids (400,0)-(750,250) and
// (400,500)-(750,750). The corner text stands in the top-left cell of all
// three. Leaves the pen at width 1 and the font at size 12.
void zeichne_wochenplanseite(druckblatt& blatt, const model::plantyp& plan, const model::optionen_t& optionen,
                             std::string_view ecktext);

// What one period (d, p) shows on the week page: the top band text, repeated
// in the upper mini grid, and the lower mini grid at size 12; the middle and
// bottom band at size 10. Empty texts print nothing.
struct wochenzelle {
    std::string oben;        // top band and upper mini grid
    std::string untere_mini; // lower mini grid
    std::string mitte;       // middle band
    std::string unten;       // bottom band
};

void schreibe_wochenzelle(druckblatt& blatt, int tag, int stunde, const wochenzelle& zelle);

// How the texts of several lessons in one period are merged into one cell text:
// a first value is taken, an equal one keeps it, a different one marks the
// clash. mit_und keeps the first two characters followed by "&"; mit_rauten
// gives "##".
void verschmelze_mit_und(std::string& text, std::string_view wert);
void verschmelze_mit_rauten(std::string& text, std::string_view wert);

} // namespace printing

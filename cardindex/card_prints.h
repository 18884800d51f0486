#pragma once

#include "cardindex/card_store.h"
#include "cardindex/karteikarte.h"
#include "model/print_page.h"
#include "ui/canvas.h"
#include "ui/printer.h"

#include <string_view>

namespace cardindex {

// The fonts of the card prints as the card window's hidden labels carry them
// (sizes in points, so they keep their size on paper).
struct kartei_druckschriften {
    ui::Font wert;         // "Schrift normal": the values and the calendar's lines
    ui::Font beschriftung; // "Schrift klein": the small captions of the boxes
    ui::Font titel;        // the window's font made bold: the calendar's title
};

// Texts handed to the printer are Windows-1252 bytes.
// Every card print places its points on the page in logical units, in the
// orientation that is set on the printer, and leaves pen and brush as the
// printer's canvas has them.

// The outline of a box: four lines from corner to corner, clockwise from the
// upper left.
void druck_umriss(model::druckblatt& blatt, int x1, int y1, int x2, int y2);

// One labelled box: its outline, the value inside and a small caption in its
// upper left corner. Texts are not cut to the box.
void druck_feld(model::druckblatt& blatt, const kartei_druckschriften& schriften, int x1, int y1, int x2, int y2,
                std::string_view wert, std::string_view titel);

// Every mark other than 0 counts as a teacher on paper (an imported address
// file may carry any byte there).
inline bool ist_lehrer(const karteikarte& karte) { return karte.ist_lehrer != 0; }

// "Karte drucken": one job of one page with the card's boxes; a teacher's card
// adds the boxes of its teaching data.
void drucke_karte(ui::Printer& drucker, const kartei_druckschriften& schriften, const karteikarte& karte);

enum class adressliste_art { alle, lehrer };

// "Adressliste" / "Adressliste Lehrer": one job, one row of boxes per
// qualifying stored card in card order, 24 rows to a page; with no qualifying
// card the job has one empty page. Reads the stored cards only: the current
// card and the working copy stay as they are, also when the printer fails.
void drucke_adressliste(ui::Printer& drucker, const kartei_druckschriften& schriften, const lehrertyp& kartei,
                        adressliste_art art);

} // namespace cardindex

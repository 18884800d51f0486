/*
 * Draws the grid page that the class, teacher and room plans share, and writes one period's texts
 * into it. zeichne_wochenplanseite draws frames, thick dividers, band lines and labels, in that
 * order. Callers then place each period's texts with schreibe_wochenzelle, which uses the same
 * geometry: week-grid cells are 50 wide and 75 high, and mini-grid cells 50 wide and 25 high. The
 * two merge helpers decide what a cell shows when several lessons share a period.
 */
#include "printing/week_plan_page.h"

namespace printing {

namespace {

void rahmen_der_gitter(druckblatt& blatt)
{
    blatt.stift(1);
    // Thin outer frames; the thick pass below redraws only their right and bottom edges.
    blatt.rahmen(0, 0, 350, 750);
    blatt.rahmen(400, 0, 750, 250);
    blatt.rahmen(400, 500, 750, 750);
}

// They retrace the right and bottom edges of the frames, so only the top and
// left edges stay thin.
void dicke_linien(druckblatt& blatt)
{
    blatt.stift(2);
    for (int i = 1; i <= 7; ++i) {
        // Column dividers every 50: x 50 to 350 in the week grid, 450 to 750 in both mini grids.
        blatt.linie(50 * i, 0, 50 * i, 750);
        blatt.linie(400 + 50 * i, 0, 400 + 50 * i, 250);
        blatt.linie(400 + 50 * i, 500, 400 + 50 * i, 750);
    }
    for (int i = 1; i <= 10; ++i) {
        // Row dividers every 75 in the week grid (y 75 to 750) and every 25 in the mini grids.
        blatt.linie(0, 75 * i, 350, 75 * i);
        blatt.linie(400, 25 * i, 750, 25 * i);
        blatt.linie(400, 500 + 25 * i, 750, 500 + 25 * i);
    }
}

// Three bands per period cell; x 0 to 15 stays free for the period number.
void bandlinien(druckblatt& blatt)
{
    blatt.stift(1);
    for (int p = 1; p <= model::stunden; ++p) {
        // Period p fills y 75p to 75p+75; these split it at +25 and +50, so p=1 gets lines at 100
        // and 125.
        blatt.linie(15, 75 * p + 25, 350, 75 * p + 25);
        blatt.linie(15, 75 * p + 50, 350, 75 * p + 50);
    }
}

void beschriftung(druckblatt& blatt, const model::plantyp& plan, const model::optionen_t& optionen,
                  std::string_view ecktext)
{
    for (int p = 1; p <= model::stunden; ++p) {
        const std::string nummer = stundennummer(optionen, p);
        // Number sits in the free strip at x 2, level with the middle band.
        blatt.text(12, 2, 75 * p + 26, nummer);
        blatt.text(12, 415, 25 * p + 1, nummer);
        blatt.text(12, 415, 25 * p + 501, nummer);
    }
    for (int d = 1; d <= model::tage; ++d) {
        // Day abbreviations are indexed from 1, matching the day columns at x 50d.
        blatt.text(12, 50 * d + 15, 15, model::tage_kurz[d]);
        blatt.text(12, 50 * d + 415, 5, model::tage_kurz[d]);
        blatt.text(12, 50 * d + 415, 505, model::tage_kurz[d]);
    }
    for (int p = 1; p <= model::stunden; ++p) {
        // Start time in the top band and end time in the bottom band of column 0, in small size 8.
        blatt.text(8, 15, 75 * p + 2, plan.zeit(p).beginn.text());
        blatt.text(8, 15, 75 * p + 52, plan.zeit(p).ende.text());
    }
    blatt.text(12, 15, 15, ecktext);
    blatt.text(12, 415, 5, ecktext);
    blatt.text(12, 415, 505, ecktext);
}

} // namespace

void zeichne_wochenplanseite(druckblatt& blatt, const model::plantyp& plan, const model::optionen_t& optionen,
                             std::string_view ecktext)
{
    // Pen 1 for the frames, pen 2 for the dividers, then pen 1 again for the bands, which is how
    // the page leaves the pen for its callers.
    rahmen_der_gitter(blatt);
    dicke_linien(blatt);
    bandlinien(blatt);
    beschriftung(blatt, plan, optionen, ecktext);
}

void schreibe_wochenzelle(druckblatt& blatt, int tag, int stunde, const wochenzelle& zelle)
{
    // Day d, period p: d=2, p=3 puts the top text at (115, 226), the middle at (115, 253), the
    // bottom at (115, 278), and the mini-grid texts at (515, 76) and (515, 576).
    blatt.text(12, 50 * tag + 15, 75 * stunde + 1, zelle.oben);
    blatt.text(12, 50 * tag + 415, 25 * stunde + 1, zelle.oben);
    blatt.text(12, 50 * tag + 415, 25 * stunde + 501, zelle.untere_mini);
    blatt.text(10, 50 * tag + 15, 75 * stunde + 28, zelle.mitte);
    blatt.text(10, 50 * tag + 15, 75 * stunde + 53, zelle.unten);
}

void verschmelze_mit_und(std::string& text, std::string_view wert)
{
    // "5a" then "6b" gives "5a&"; a further "7c" gives "5a&" again, since the first two characters
    // of "5a&" are still "5a". One-character texts give e.g. "A&".
    if (text.empty() || text == wert)
        text = wert;
    else
        text = text.substr(0, 2) + "&";
}

void verschmelze_mit_rauten(std::string& text, std::string_view wert)
{
    // Any different value gives "##", and every later value is compared against "##".
    if (text.empty() || text == wert)
        text = wert;
    else
        text = "##";
}

} // namespace printing

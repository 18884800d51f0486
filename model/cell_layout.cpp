/*
 * Works out what the day grid draws where: the base font, a lesson band's text, whether a class is
 * split, and the point and size of each band's text. textplatz_von is plain arithmetic on the grid
 * constants, so the same column, row, band and split flag always give the same place.
 */
#include "model/cell_layout.h"

namespace model {

ui::Font grundschrift() { return ui::Font{"Arial", schrift_klein, ui::colors::black, false}; }

std::string_view bandtext(const stundentyp& s, band b)
{
    switch (b) {
    case band::lehrer:
        return s.lehrer.text();
    case band::fach:
        return s.fach.text();
    case band::raum:
        return s.raum.text();
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

bool ist_geteilt(const plantyp& plan, int tag, int stunde, int klasse) { return !plan.rechte_stunde(tag, stunde, klasse).leer(); }

textplatz textplatz_von(int spalte, int stunde, band b, bool geteilt)
{
    const int x = zellbreite * klasse_der_spalte(spalte);
    const int y = zellhoehe * stunde;
    const int zeile = static_cast<int>(b);
    if (!geteilt) {
        switch (b) {
        case band::lehrer:
            return {x + 15, y + 1, schrift_gross};
        case band::fach:
            return {x + 15, y + 28, schrift_mittel};
        case band::raum:
            return {x + 15, y + 53, schrift_mittel};
        }
    }
    // Odd columns are left halves and even columns right halves. For example, column 4 (class 2, x
    // 100) in period 2 on the band fach gives x 129, y 150 + 4 + 25 = 179, size 8.
    const int versatz = spalte % 2 == 1 ? 4 : 29;
    return {x + versatz, y + 4 + bandhoehe * zeile, schrift_klein};
}

} // namespace model

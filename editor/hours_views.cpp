/*
 * Draws the two hour-count views. "alle Klassen" compares each named class's target weekly hours
 * with its placed periods. "alle Lehrer" shows, for each table entry, the week's periods, whether
 * the teacher is free in the selected period, and his periods in the selected class.
 * lehrerbelegung turns every slot's teacher into a key once with kuerzel_schluessel, so
 * einsatz_von compares integers across the whole week. zeichne_alle_lehrer builds one
 * lehrerbelegung per call and queries it for every shown entry. In both views istfarbe colours the
 * actual count red when a numeric target is below it.
 */
#include "editor/hours_views.h"
#include "model/class_tally.h"

#include "editor/side_views.h"
#include "rtl/convert.h"
#include "rtl/errors.h"

#include <string>

namespace editor {

namespace {

constexpr int spaltenbreite = 25;

bool ist_zelle(int tag, int stunde, int klasse)
{
    // klasse may reach klassen_anzahl here, class 20 included, unlike the grid's visible classes.
    return tag >= 1 && tag <= tage && stunde >= 1 && stunde <= stunden && klasse >= 1 && klasse <= klassen_anzahl;
}

// Red when the target is a whole number below the actual periods. A target
// that is empty or no number (the class edit accepts "3x") compares nothing:
// these views are drawn after every click, so they must not fail.
ui::Color istfarbe(std::string_view soll, int ist)
{
    if (soll.empty())
        return ui::colors::black;
    try {
        // A target of "24" with 26 placed periods gives red, and with 24 gives black: only a count
        // above the target is marked.
        return rtl::str_to_int(soll) < ist ? ui::colors::red : ui::colors::black;
    } catch (const rtl::ConvertError&) {
        return ui::colors::black;
    }
}

void schreibe_ist(ui::Canvas& c, int x, int y, std::string_view soll, int ist)
{
    c.font.color = istfarbe(soll, ist);
    c.text(x, y, std::to_string(ist));
    c.font.color = ui::colors::black;
}

void beginne_lehrerbild(ui::Canvas& c, const plantyp& plan, int klasse)
{
    beginne_ansicht(c, ansichtsbild_nr(10)); // both pictures share one size
    c.text(3, 15, "soll");
    c.text(3, 30, "ist");
    c.text(3, 45, plan.klasse(klasse).klasse.text());
}

// The bottom row of one entry: the box of a free teacher and the periods in the class.
void zeichne_einsatzzeile(ui::Canvas& c, int x0, const lehrereinsatz& einsatz)
{
    const std::string in_klasse = std::to_string(einsatz.in_klasse);
    if (einsatz.frei) {
        // Lime when the teacher holds the period right before or after on that day, yellow when he
        // is free on both sides.
        const ui::Color farbe = einsatz.davor || einsatz.danach ? ui::colors::lime : ui::colors::yellow;
        c.brush.color = farbe;
        c.pen.color = farbe;
        // The box fills the bottom row. The count in the class is written over it, and the brush
        // then returns to white.
        c.rectangle(x0 + 1, 46, x0 + 25, 59);
        c.pen.color = ui::colors::black;
        // A count of zero in the class is left unwritten, both in the box and without it.
        if (einsatz.in_klasse > 0)
            c.text(x0 + 3, 45, in_klasse);
        c.brush.color = ui::colors::white;
    } else if (einsatz.in_klasse > 0) {
        c.text(x0 + 3, 45, in_klasse);
    }
}

} // namespace

lehrerbelegung::lehrerbelegung(const plantyp& plan)
{
    // i runs day-outer, then period, then column, the same order that periode uses to find a row.
    std::size_t i = 0;
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p)
            for (int spalte = 1; spalte <= spalten; ++spalte)
                schluessel_[i++] = kuerzel_schluessel(plan.slot(d, p, spalte).lehrer);
}

const std::uint64_t* lehrerbelegung::periode(int tag, int stunde) const
{
    // Rows hold spalten keys each. Day 2, period 3 starts at key (stunden + 2) * spalten.
    return schluessel_.data() + static_cast<std::size_t>(((tag - 1) * stunden + (stunde - 1)) * spalten);
}

bool lehrerbelegung::haelt(std::uint64_t kuerzel, int tag, int stunde) const
{
    const std::uint64_t* reihe = periode(tag, stunde);
    bool gefunden = false;
    for (int spalte = 0; spalte < spalten; ++spalte) // without an early exit, so that it vectorises
        gefunden |= reihe[spalte] == kuerzel;
    return gefunden;
}

bool lehrerbelegung::haelt_spalte(std::uint64_t kuerzel, int tag, int stunde, int spalte) const
{
    // spalte is 1-based, like the plan's columns.
    return periode(tag, stunde)[spalte - 1] == kuerzel;
}

lehrereinsatz einsatz_von(const lehrerbelegung& belegung, std::string_view kuerzel, int tag, int stunde, int klasse)
{
    lehrereinsatz einsatz;
    // A cell out of range gives the default: zero counts and all flags false.
    if (!ist_zelle(tag, stunde, klasse))
        return einsatz;
    const std::uint64_t schluessel = kuerzel_schluessel(kuerzel);
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p) {
            // ist counts periods, not columns: a teacher placed in two columns of one period adds
            // 1.
            if (belegung.haelt(schluessel, d, p))
                ++einsatz.ist;
            // Both columns of the class are joined by "or", so a period with the teacher in each
            // half still adds 1 to in_klasse.
            if (belegung.haelt_spalte(schluessel, d, p, linke_spalte(klasse)) ||
                belegung.haelt_spalte(schluessel, d, p, rechte_spalte(klasse)))
                ++einsatz.in_klasse;
        }
    einsatz.frei = !belegung.haelt(schluessel, tag, stunde);
    // Period 1 has no period before and period stunden none after, so the bounds keep periode
    // inside the day.
    einsatz.davor = stunde > 1 && belegung.haelt(schluessel, tag, stunde - 1);
    einsatz.danach = stunde < stunden && belegung.haelt(schluessel, tag, stunde + 1);
    return einsatz;
}

void zeichne_alle_klassen(ui::Canvas& c, const plantyp& plan)
{
    constexpr int zeilenhoehe = 30;
    beginne_ansicht(c, ansichtsbild_nr(6));
    for (int k = 1; k <= klassen_anzahl; ++k)
        c.text(spaltenbreite * k + 3, 5, plan.klasse(k).klasse.text());
    c.text(3, 35, "soll");
    c.text(3, 65, "ist");
    for (int k = 1; k <= klassen_anzahl; ++k) {
        const klassentyp& klasse = plan.klasse(k);
        const int ist = iststunden_der_klasse(plan, k);
        // A class without a name shows neither target nor actual count, though its column header
        // is still written.
        if (klasse.klasse.empty())
            continue;
        const int x = spaltenbreite * k + 3;
        c.text(x, 35, klasse.wochenstunden.text());
        schreibe_ist(c, x, 65, klasse.wochenstunden.text(), ist);
    }
    zeichne_gitter(c, {spaltenbreite, 1, 20, 100, zeilenhoehe, 1, 3, 500});
}

void zeichne_alle_lehrer(ui::Canvas& bild10, ui::Canvas& bild11, const plantyp& plan, const lehrertabelle_t& tabelle,
                         int tag, int stunde, int klasse)
{
    if (!ist_zelle(tag, stunde, klasse))
        return;
    beginne_lehrerbild(bild10, plan, klasse);
    beginne_lehrerbild(bild11, plan, klasse);
    // Built once here, so all 38 entries share one pass over the plan's slots.
    const lehrerbelegung belegung(plan);
    for (int i = 1; i <= gezeigte_eintraege; ++i) {
        const lehrereintrag& eintrag = tabelle[i];
        // An entry without a code leaves its column blank.
        if (eintrag.kuerzel.empty())
            continue;
        // Entries 1..19 go to bild10 and 20..38 to bild11. eintrag_x restarts at 25 on the second
        // image.
        ui::Canvas& c = i <= eintraege_je_bild ? bild10 : bild11;
        const int x0 = eintrag_x(i);
        const lehrereinsatz einsatz = einsatz_von(belegung, eintrag.kuerzel.text(), tag, stunde, klasse);
        c.text(x0 + 3, 0, eintrag.kuerzel.text());
        c.text(x0 + 3, 15, eintrag.soll.text());
        schreibe_ist(c, x0 + 3, 30, eintrag.soll.text(), einsatz.ist);
        zeichne_einsatzzeile(c, x0, einsatz);
    }
    for (ui::Canvas* c : {&bild10, &bild11})
        zeichne_gitter(*c, {spaltenbreite, 1, 20, 60, 15, 0, 3, 500});
}

} // namespace editor

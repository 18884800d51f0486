/*
 * Colours the teacher and room texts of one period row by conflict and redraws them over the day
 * grid. doppelte finds the columns whose text in one band repeats elsewhere in the row.
 * lehrer_farben combines these duplicates with the teacher table's blocked periods and unknown
 * codes, while raum_farben uses the duplicates alone. check_1 and check_2 act only while their
 * option is set and the row is a lesson row, then zeichne_zeile writes every column's text in its
 * colour over the background from hintergrund_farben. zeichne_zeile leaves the font colour black.
 */
#include "editor/conflict_marks.h"

#include "model/cell_layout.h"

#include <string_view>

namespace editor {

namespace {

// Only lesson rows count: tag 1..tage and stunde 1..stunden. For the header row 0 or a day out of
// range, lehrer_farben and raum_farben return all black and check_1 and check_2 draw nothing.
bool ist_zeile(int tag, int stunde) { return tag >= 1 && tag <= tage && stunde >= 1 && stunde <= stunden; }

// Columns whose text of band b equals that of another column of the row. The
// two halves of one class count like any other pair.
spaltenwerte<bool> doppelte(const plantyp& plan, int tag, int stunde, band b)
{
    // The braces start every column at false, so only columns found in a matching pair turn true.
    spaltenwerte<bool> doppelt{};
    for (int i = 1; i <= spalten; ++i) {
        const std::string_view eine = bandtext(plan.slot(tag, stunde, i), b);
        // An empty text is skipped, so empty slots never mark each other as duplicates.
        if (eine.empty())
            continue;
        // Starting j at i + 1 visits each pair once, and both columns of a pair are marked. Three
        // equal texts in columns 3, 7 and 12 give the pairs (3,7), (3,12) and (7,12), which mark
        // all three columns.
        for (int j = i + 1; j <= spalten; ++j) {
            if (eine == bandtext(plan.slot(tag, stunde, j), b)) {
                doppelt[i - 1] = true;
                doppelt[j - 1] = true;
            }
        }
    }
    return doppelt;
}

// Red for a teacher blocked in the period by any entry with the code (every
// entry is looked at: the table may hold a code twice), purple for a code
// that no entry holds.
ui::Color tabellenfarbe(const lehrertabelle_t& tabelle, std::string_view lehrer, int tag, int stunde)
{
    bool bekannt = false;
    for (int e = 1; e <= lehrer_anzahl; ++e) {
        if (tabelle[e].kuerzel.text() != lehrer)
            continue;
        // The first blocked entry with the code decides red, and later entries are not consulted.
        if (tabelle[e].ist_gesperrt(tag, stunde))
            return ui::colors::red;
        bekannt = true;
    }
    // Black needs at least one matching entry among 1..lehrer_anzahl and none of them blocked.
    return bekannt ? ui::colors::black : ui::colors::purple;
}

void zeichne_zeile(ui::Canvas& c, const plantyp& plan, int tag, int stunde, int klasse, bool markiert, band b,
                   const spaltenwerte<ui::Color>& farben)
{
    const spaltenwerte<ui::Color> hintergrund = hintergrund_farben(klasse, markiert);
    for (int i = 1; i <= spalten; ++i) {
        // Whether the column's class is split decides where textplatz_von puts the text, so the
        // redrawn text lands exactly on the black one drawn before.
        const bool geteilt = ist_geteilt(plan, tag, stunde, klasse_der_spalte(i));
        const textplatz platz = textplatz_von(i, stunde, b, geteilt);
        // The brush follows hintergrund_farben per column, so a redrawn text in a yellow selected
        // cell keeps the yellow background.
        c.brush = ui::Brush{hintergrund[i - 1], false};
        c.font.color = farben[i - 1];
        c.font.size = platz.groesse;
        c.text(platz.x, platz.y, bandtext(plan.slot(tag, stunde, i), b));
    }
    // Restores black, so drawing that follows does not inherit the last column's conflict colour.
    c.font.color = ui::colors::black;
}

} // namespace

spaltenwerte<ui::Color> lehrer_farben(const plantyp& plan, const lehrertabelle_t& tabelle, int tag, int stunde)
{
    spaltenwerte<ui::Color> farben;
    // Colours are filled black first because only conflicting or looked-up columns are assigned
    // below.
    farben.fill(ui::colors::black);
    if (!ist_zeile(tag, stunde))
        return farben;
    const spaltenwerte<bool> doppelt = doppelte(plan, tag, stunde, band::lehrer);
    for (int i = 1; i <= spalten; ++i) {
        const std::string_view lehrer = plan.slot(tag, stunde, i).lehrer.text();
        // A duplicate wins over the table lookup: a teacher placed twice is red even when the
        // table knows him and he is not blocked.
        if (doppelt[i - 1])
            farben[i - 1] = ui::colors::red;
        else if (!lehrer.empty())
            farben[i - 1] = tabellenfarbe(tabelle, lehrer, tag, stunde);
    }
    return farben;
}

spaltenwerte<ui::Color> raum_farben(const plantyp& plan, int tag, int stunde)
{
    spaltenwerte<ui::Color> farben;
    farben.fill(ui::colors::black);
    if (!ist_zeile(tag, stunde))
        return farben;
    const spaltenwerte<bool> doppelt = doppelte(plan, tag, stunde, band::raum);
    for (int i = 1; i <= spalten; ++i)
        if (doppelt[i - 1])
            farben[i - 1] = ui::colors::red;
    return farben;
}

spaltenwerte<ui::Color> hintergrund_farben(int klasse, bool markiert)
{
    spaltenwerte<ui::Color> farben;
    for (int i = 1; i <= spalten; ++i)
        farben[i - 1] = markiert && klasse_der_spalte(i) == klasse ? ui::colors::yellow : ui::colors::white;
    return farben;
}

void check_1(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt, int tag,
             int stunde, int klasse, bool markiert)
{
    // With the option off nothing is redrawn, and the black texts from zeichne_unterricht stay.
    if (!opt.Lehrereinsatz1 || !ist_zeile(tag, stunde))
        return;
    zeichne_zeile(c, plan, tag, stunde, klasse, markiert, band::lehrer, lehrer_farben(plan, tabelle, tag, stunde));
}

void check_2(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t&, const optionen_t& opt, int tag, int stunde,
             int klasse, bool markiert)
{
    // Rooms are checked only for duplicates, so the teacher table parameter is not used here.
    if (!opt.Raumnutzung1 || !ist_zeile(tag, stunde))
        return;
    zeichne_zeile(c, plan, tag, stunde, klasse, markiert, band::raum, raum_farben(plan, tag, stunde));
}

} // namespace editor

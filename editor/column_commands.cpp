/*
 * Edits the timetable class by class, where each class has a left and a right column for every day
 * and period. Inserting or deleting a class shifts whole class records along the columns and
 * empties the one left over. The auto-fill puts the class teacher and the class room into the left
 * column. The mouse helpers map a pixel position to a class and a period, and pick the column that
 * gets the dispensable mark.
 */
#include "editor/column_commands.h"

#include "editor/day_grid.h"
#include "rtl/convert.h"

#include <algorithm>

namespace editor {

namespace {

constexpr int werktage = 5;                        // automatic lessons go Monday to Friday
constexpr int max_automatisch = werktage * stunden; // 45

// A lesson emptied by a class column command carries no mark at all.
void leere_stunde(stundentyp& s)
{
    s.lehrer.clear();
    s.fach.clear();
    s.raum.clear();
    s.verzichtbar.clear();
    s.verzichtbar.chars[0] = ' ';
}

void leere_klassendaten(klassentyp& k)
{
    k.klasse.clear();
    k.klassenlehrer.clear();
    k.klassenraum.clear();
    k.wochenstunden.clear();
}

void leere_spalten(plantyp& plan, int klasse)
{
    for (int tag = 1; tag <= tage; ++tag)
        for (int stunde = 1; stunde <= stunden; ++stunde) {
            leere_stunde(plan.slot(tag, stunde, linke_spalte(klasse)));
            leere_stunde(plan.slot(tag, stunde, rechte_spalte(klasse)));
        }
}

void leere_klasse(plantyp& plan, int klasse)
{
    leere_klassendaten(plan.klasse(klasse));
    leere_spalten(plan, klasse);
}

// Whole records, left-over bytes and marks included.
void kopiere_klasse(plantyp& plan, int von, int nach)
{
    for (int tag = 1; tag <= tage; ++tag)
        for (int stunde = 1; stunde <= stunden; ++stunde) {
            plan.slot(tag, stunde, linke_spalte(nach)) = plan.slot(tag, stunde, linke_spalte(von));
            plan.slot(tag, stunde, rechte_spalte(nach)) = plan.slot(tag, stunde, rechte_spalte(von));
        }
    plan.klasse(nach) = plan.klasse(von);
}

bool gueltige_klasse(int klasse) { return klasse >= 1 && klasse <= klassen_anzahl; }

} // namespace

std::optional<stundenzelle> zelle_unter_maus(int maus_x, int maus_y)
{
    if (maus_x < 0 || maus_y < 0)
        return std::nullopt;
    // Positions left of the first cell width or above the first cell height give 0, which the
    // range check below rejects, as it does classes beyond the visible ones.
    const int klasse = maus_x / zellbreite;
    const int stunde = maus_y / zellhoehe;
    if (klasse < 1 || klasse > sichtbare_klassen || stunde < 1 || stunde > stunden)
        return std::nullopt;
    return stundenzelle{klasse, stunde};
}

int verzichtbar_ziel(const plantyp& plan, int tag, const stundenzelle& zelle, int maus_x)
{
    const bool rechte_leer = plan.slot(tag, zelle.stunde, rechte_spalte(zelle.klasse)).leer();
    // The right column is picked only when it holds a lesson and the click lies in the cell's
    // right half.
    const bool linke_haelfte = maus_x % zellbreite < zellbreite / 2;
    return rechte_leer || linke_haelfte ? linke_spalte(zelle.klasse) : rechte_spalte(zelle.klasse);
}

void markiere_verzichtbar(plantyp& plan, int tag, const stundenzelle& zelle, int maus_x, bool verzichtbar)
{
    plan.slot(tag, zelle.stunde, verzichtbar_ziel(plan, tag, zelle, maus_x)).verzichtbar.chars[0] =
        verzichtbar ? 'v' : ' ';
}

void leere_zelle(plantyp& plan, int tag, const stundenzelle& zelle)
{
    for (const int spalte : {linke_spalte(zelle.klasse), rechte_spalte(zelle.klasse)}) {
        stundentyp& s = plan.slot(tag, zelle.stunde, spalte);
        s.lehrer.clear();
        s.fach.clear();
        s.raum.clear();
        // Only the first character of the mark is reset here; unlike leere_stunde, the rest of the
        // field is kept.
        s.verzichtbar.chars[0] = ' ';
    }
}

void spalte_einfuegen(plantyp& plan, int klasse)
{
    if (!gueltige_klasse(klasse))
        return;
    // Copies from the back so each class is read before it is overwritten; the last class's
    // content is lost.
    for (int c = klassen_anzahl - 1; c >= klasse; --c)
        kopiere_klasse(plan, c, c + 1);
    leere_klasse(plan, klasse);
}

void spalte_loeschen(plantyp& plan, int klasse)
{
    if (!gueltige_klasse(klasse))
        return;
    // Copies from the front for the same reason, then empties the last class, which has nothing
    // after it to copy from.
    for (int c = klasse; c < klassen_anzahl; ++c)
        kopiere_klasse(plan, c + 1, c);
    leere_klasse(plan, klassen_anzahl);
}

void klasse_automatisch_fuellen(plantyp& plan, int klasse)
{
    if (!gueltige_klasse(klasse))
        return;
    const klassentyp& daten = plan.klasse(klasse);
    // Read the number before emptying: a text that is no number leaves the class as it was.
    const int anzahl = std::min(rtl::str_to_int(daten.wochenstunden.text()), max_automatisch);
    leere_spalten(plan, klasse);
    for (int i = 0; i < anzahl; ++i) {
        // Fills day by day: i = 0 to 4 is Monday to Friday of period 1, so 12 lessons fill periods
        // 1 and 2 and then Monday and Tuesday of period 3.
        stundentyp& s = plan.slot(i % werktage + 1, i / werktage + 1, linke_spalte(klasse));
        s.lehrer.assign(daten.klassenlehrer.text());
        s.raum.assign(daten.klassenraum.text());
    }
}

void lehrer_ersetzen(plantyp& plan, std::string_view alt, std::string_view neu)
{
    for (auto& tag : plan.stundenplan)
        for (auto& stunde : tag)
            for (stundentyp& s : stunde)
                if (s.lehrer.text() == alt)
                    s.lehrer.assign(neu);
}

} // namespace editor

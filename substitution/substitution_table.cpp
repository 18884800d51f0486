/*
 * Derives, for one absent teacher, what each day-and-period slot of the timetable holds, and
 * copies it into the substitution table. unterricht_von scans every column of every slot and
 * merges the class, subject and room of each column that names the teacher. baue_vertretung writes
 * these merged texts into the table's two-character fields and returns the uncut texts for the
 * grid. leere_vertretung clears all four texts of every entry.
 */
#include "substitution/substitution_table.h"

namespace substitution {

namespace {

// Work texts hold at most this many characters.
constexpr std::size_t arbeitslaenge = 20;

// Uses substr, so a text of laenge characters or fewer comes back whole.
std::string gekuerzt(std::string_view text, std::size_t laenge) { return std::string(text.substr(0, laenge)); }

// The first class is taken as it is, cut to 20. A different class turns the text into its first
// two characters plus "&": "5a" then "6b" gives "5a&". A third class "7c" differs from "5a&" and
// gives "5a&" again. A repeat of the same class changes nothing.
void nimm_klasse(std::string& klasse, std::string_view name)
{
    if (klasse.empty())
        klasse = gekuerzt(name, arbeitslaenge);
    else if (klasse != name)
        klasse = gekuerzt(klasse, 2) + "&"; // a second class: "5a&", and it stays so
}

// Subject and room: a differing value turns the text into "##" for good; an
// empty text takes the column's value.
void nimm_feld(std::string& feld, std::string_view wert)
{
    // "M" then "M" stays "M", and "M" then "D" becomes "##". An empty value after a filled one
    // also gives "##". Once the text is "##", any value other than "##" keeps it that way.
    if (!feld.empty() && feld != wert)
        feld = std::string(aufgeteilt);
    else
        feld = gekuerzt(wert, arbeitslaenge);
}

} // namespace

// Empties the cover as well, so after this call no entry has a cover.
void leere_vertretung(vertretungstabelle& vertretung)
{
    for (auto& tag : vertretung.eintraege)
        for (auto& eintrag : tag) {
            eintrag.klasse.clear();
            eintrag.fach.clear();
            eintrag.raum.clear();
            eintrag.vertreter.clear();
        }
}

// The early return is needed: an empty code would otherwise match every column whose teacher text
// is empty.
wochentexte unterricht_von(const model::plantyp& plan, std::string_view lehrer)
{
    wochentexte texte; // every text empty
    if (lehrer.empty())
        return texte;
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde) {
            // The array is zero-based, while day and period are one-based, hence the minus one.
            unterrichtstexte& t = texte[tag - 1][stunde - 1];
            for (int spalte = 1; spalte <= model::spalten; ++spalte) {
                const model::stundentyp& slot = plan.slot(tag, stunde, spalte);
                if (slot.lehrer.text() != lehrer)
                    continue;
                nimm_klasse(t.klasse, plan.klasse(model::klasse_der_spalte(spalte)).klasse.text());
                nimm_feld(t.fach, slot.fach.text());
                nimm_feld(t.raum, slot.raum.text());
            }
        }
    return texte;
}

wochentexte baue_vertretung(vertretungstabelle& vertretung, const model::plantyp& plan, std::string_view lehrer)
{
    wochentexte texte = unterricht_von(plan, lehrer);
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde) {
            const unterrichtstexte& t = texte[tag - 1][stunde - 1];
            vertretungstyp& eintrag = vertretung.eintrag(tag, stunde);
            // Only class, subject and room are written. The cover field is never touched, so
            // chosen covers survive every rebuild, even in slots where the teacher no longer
            // teaches.
            eintrag.klasse.assign(t.klasse);
            eintrag.fach.assign(t.fach);
            eintrag.raum.assign(t.raum);
        }
    return texte;
}

} // namespace substitution

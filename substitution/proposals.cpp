/*
 * Builds the substitution proposals for one period by walking the teacher table once. Each teacher
 * is sorted into the lists by whether he is free then, teaches in a neighbouring period, and
 * teaches the affected class. The class text is turned into a class number once.
 */
#include "substitution/proposals.h"

namespace substitution {

namespace {

bool unterrichtet_in(const model::plantyp& plan, std::string_view lehrer, int tag, int stunde)
{
    for (int spalte = 1; spalte <= model::spalten; ++spalte)
        if (plan.slot(tag, stunde, spalte).lehrer.text() == lehrer)
            return true;
    return false;
}

// The first class of the table with this name; 0 when none has it.
int klassennummer(const model::plantyp& plan, std::string_view klasse)
{
    for (int k = 1; k <= model::klassen_anzahl; ++k)
        if (plan.klasse(k).klasse.text() == klasse)
            return k;
    return 0;
}

bool unterrichtet_klasse(const model::plantyp& plan, std::string_view lehrer, int klasse)
{
    // Class number 0 means the text matched no class, so no teacher counts as teaching it and
    // optimal stays empty.
    if (klasse == 0)
        return false;
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde)
            if (plan.linke_stunde(tag, stunde, klasse).lehrer.text() == lehrer
                || plan.rechte_stunde(tag, stunde, klasse).lehrer.text() == lehrer)
                return true;
    return false;
}

} // namespace

vorschlagslisten vorschlaege(const model::plantyp& plan, const model::lehrertabelle_t& lehrertabelle,
                             std::string_view fehlender_lehrer, int tag, int stunde, std::string_view klasse)
{
    vorschlagslisten listen;
    // Without an absent teacher there is nothing to cover, so even alle_lehrer stays empty.
    if (fehlender_lehrer.empty())
        return listen;
    const int kk = klassennummer(plan, klasse);

    for (int i = 1; i <= model::lehrer_anzahl; ++i) {
        const model::lehrereintrag& eintrag = lehrertabelle[i];
        const std::string_view code = eintrag.kuerzel.text();
        // Empty table slots are skipped and appear in no list.
        if (code.empty())
            continue;

        // Each entry is judged by its own blocked periods.
        bool frei = !eintrag.ist_gesperrt(tag, stunde);
        bool verzichtbar = false;
        // A lesson in this period makes him busy unless it is dispensable; a dispensable one only
        // adds '*'. With one dispensable and one fixed lesson he is busy and shows "-".
        for (int spalte = 1; spalte <= model::spalten; ++spalte) {
            const model::stundentyp& slot = plan.slot(tag, stunde, spalte);
            if (slot.lehrer.text() != code)
                continue;
            if (slot.ist_verzichtbar())
                verzichtbar = true;
            else
                frei = false;
        }

        std::string text(code);
        if (frei) {
            if (verzichtbar)
                text += '*';
            // Neighbours are checked only within the same day, so the first period has no lesson
            // before it and the last none after.
            const bool davor = stunde > 1 && unterrichtet_in(plan, code, tag, stunde - 1);
            const bool danach = stunde < model::stunden && unterrichtet_in(plan, code, tag, stunde + 1);
            if (davor || danach) {
                if (unterrichtet_klasse(plan, code, kk))
                    listen.optimal.push_back(text);
                else
                    listen.ohne_freistunden.push_back(text);
            } else {
                listen.freie_lehrer.push_back(text);
            }
        } else {
            text += '-';
        }
        // Every named teacher lands here as well, whatever list he also went to.
        listen.alle_lehrer.push_back(text);
    }
    return listen;
}

} // namespace substitution

/*
 * Resets the session for a new plan and reloads the teacher cards. leere_plan empties the texts of
 * every slot, class, teacher entry and period time, writes " " into every dispensable mark and
 * zeroes the blocked bytes. init_plan then makes sure the card file exists in the program folder,
 * importing the old teacher file and saving the result when it is missing, before loading it and
 * calling alle_lehrer. Loading must come after that check, since lade_kartei reads the file it
 * guarantees.
 */
#include "editor/init_plan.h"

#include "rtl/file_system.h"

namespace editor {

void leere_plan(plantyp& plan, lehrertabelle_t& lehrertabelle)
{
    for (auto& tag : plan.stundenplan)
        for (auto& stunde : tag)
            for (auto& slot : stunde) {
                slot.lehrer.clear();
                slot.fach.clear();
                slot.raum.clear();
                // The mark gets " " rather than being cleared, the same value leere_zelle writes.
                slot.verzichtbar.assign(" ");
            }
    for (auto& klasse : plan.klassen) {
        klasse.klasse.clear();
        klasse.klassenlehrer.clear();
        klasse.klassenraum.clear();
        klasse.wochenstunden.clear();
    }
    for (auto& eintrag : lehrertabelle.eintraege) {
        eintrag.kuerzel.clear();
        eintrag.soll.clear();
        for (auto& tag : eintrag.gesperrt)
            for (auto& byte : tag)
                byte = 0;
    }
    for (auto& zeit : plan.zeiten) {
        zeit.beginn.clear();
        zeit.ende.clear();
    }
}

bool ohne_lehrerdatei(const Sitzung& sitzung)
{
    // True only when both files are missing.
    return !rtl::file_exists(sitzung.datei_im_programmpfad(kartei_dateiname))
           && !rtl::file_exists(sitzung.datei_im_programmpfad(lehrdat_dateiname));
}

void init_plan(Sitzung& sitzung, kartei_anbindung& kartei)
{
    leere_plan(sitzung.plan, sitzung.lehrertabelle);
    const std::string kartei_datei = sitzung.datei_im_programmpfad(kartei_dateiname);
    // The import runs only when the card file is missing, so an existing card file is loaded as it
    // stands and never rewritten here.
    if (!rtl::file_exists(kartei_datei)) {
        kartei.importiere_lehrdat(sitzung.datei_im_programmpfad(lehrdat_dateiname));
        kartei.speichere_kartei(kartei_datei);
    }
    kartei.lade_kartei(kartei_datei);
    kartei.alle_lehrer();
}

} // namespace editor

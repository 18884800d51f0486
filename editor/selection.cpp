/*
 * Keeps the day-grid selection and maps the lesson edits to plan fields. klicke turns a pixel
 * position into a cell and reports the old and new cell, the status values and the edit page;
 * weiter steps with naechste_stunde, and scroll_ziel applies scroll_position to both axes. The
 * only state is tag_, stunde_ and klasse_.
 */
#include "editor/selection.h"

#include "model/cell_layout.h"

#include <algorithm>

namespace editor {

ShortString<4>& stundenfeld(plantyp& plan, int tag, int stunde, int klasse, int edit_nummer)
{
    const bool rechts = edit_nummer > 3;
    stundentyp& slot = rechts ? plan.rechte_stunde(tag, stunde, klasse) : plan.linke_stunde(tag, stunde, klasse);
    // Edits 1 and 4 give 0, the teacher; edits 2 and 5 give 1, the subject; edits 3 and 6 give 2,
    // the room.
    switch ((edit_nummer - 1) % 3) {
    case 0: return slot.lehrer;
    case 1: return slot.fach;
    default: return slot.raum;
    }
}

void naechste_stunde(std::uint16_t& stunde, std::uint16_t& klasse)
{
    // From the class header row, period 0, this moves to period 1 of the same class.
    if (stunde < stunden) {
        ++stunde;
    } else if (klasse < sichtbare_klassen) {
        ++klasse;
        stunde = 1;
    }
}

int scroll_position(int position, int sichtbar, int anfang, int zellgroesse)
{
    // Example: with cells of 40 and a view at 0 that is 200 wide, a cell at 240 gives 200 < 280,
    // so the view scrolls to 200. A cell at 80 keeps the view at 0.
    if (position + sichtbar < anfang + zellgroesse || anfang < position)
        return anfang - zellgroesse;
    return position;
}

std::string stundentext(const optionen_t& optionen, int stunde)
{
    return std::to_string(optionen.stundennummer(stunde)) + ". Stunde";
}

std::string klassentext(const plantyp& plan, int klasse)
{
    return "Klasse: " + plan.klasse(klasse).klasse.str();
}

std::array<std::string, 3> statuszeile(const plantyp& plan, const optionen_t& optionen, int tag, int stunde,
                                       int klasse)
{
    return {std::string(tage_kurz[static_cast<std::size_t>(tag)]),
            stunde >= 1 ? stundentext(optionen, stunde) : std::string(),
            klasse >= 1 ? klassentext(plan, klasse) : std::string()};
}

const char* seitenname(eingabeseite seite)
{
    switch (seite) {
    case eingabeseite::plan: return "Plan";
    case eingabeseite::klassen: return "Klassen";
    case eingabeseite::stunden: return "Stunden";
    default: return "leer";
    }
}

klickfolge auswahl::klicke(maustaste taste, int x, int y)
{
    const rasterzelle alt = zelle();
    // Clicks past the last visible column or row select the last one.
    const int k = std::clamp(x / zellbreite, 0, sichtbare_klassen);
    const int p = std::clamp(y / zellhoehe, 0, stunden);

    if (k == 0 && p == 0) {
        // A left click wraps from the last day to 1 and a right click from 1 to the last. Any
        // other button leaves the day unchanged, and the selected cell stays in every case.
        if (taste == maustaste::links)
            tag_ = static_cast<std::uint16_t>(tag_ % tage + 1);
        else if (taste == maustaste::rechts)
            tag_ = static_cast<std::uint16_t>(tag_ == 1 ? tage : tag_ - 1);
        return {klickziel::ecke, alt, zelle(), 0, 0, eingabeseite::leer};
    }
    stunde_ = static_cast<std::uint16_t>(p);
    klasse_ = static_cast<std::uint16_t>(k);
    if (p == 0)
        return {klickziel::klassenkopf, alt, zelle(), 0, k, eingabeseite::klassen};
    if (k == 0)
        return {klickziel::stundenkopf, alt, zelle(), p, 0, eingabeseite::stunden};
    return {klickziel::stundenzelle, alt, zelle(), p, k, eingabeseite::plan};
}

rasterzelle auswahl::weiter()
{
    const rasterzelle alt = zelle();
    naechste_stunde(stunde_, klasse_);
    return alt;
}

sichtbereich auswahl::scroll_ziel(const sichtbereich& sicht) const
{
    return {scroll_position(sicht.x, sicht.breite, zellbreite * klasse_, zellbreite),
            scroll_position(sicht.y, sicht.hoehe, zellhoehe * stunde_, zellhoehe), sicht.breite, sicht.hoehe};
}

} // namespace editor

#include "editor/selection.h"

namespace editor {

ShortString<4>& stundenfeld(plantyp& plan, int tag, int stunde, int klasse, int edit_nummer)
{
    const bool rechts = edit_nummer > 3;
    stundentyp& slot = plan.slot(tag, stunde, rechts ? 2 * klasse : 2 * klasse - 1);
    switch ((edit_nummer - 1) % 3) {
    case 0: return slot.lehrer;
    case 1: return slot.fach;
    default: return slot.raum;
    }
}

void naechste_stunde(std::uint16_t& stunde, std::uint16_t& klasse)
{
    if (stunde < stunden) {
        ++stunde;
    } else if (klasse < sichtbare_klassen) {
        ++klasse;
        stunde = 1;
    }
}

int scroll_position(int position, int sichtbar, int anfang, int zellgroesse)
{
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

} // namespace editor

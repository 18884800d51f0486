#include "cardindex/teacher_feed.h"

#include <algorithm>
#include <cstring>

namespace cardindex {

namespace {

// The first card in card order whose code is exactly this one (same bytes,
// same length); an empty code belongs to no card.
const karteikarte* karte_mit_kuerzel(const lehrertyp& kartei, std::string_view code)
{
    if (code.empty())
        return nullptr;
    for (int nummer = 1; nummer <= kartei.anzahl(); ++nummer) {
        const karteikarte& karte = kartei.gespeicherte_karte(nummer);
        if (karte.kuerzel2.text() == code)
            return &karte;
    }
    return nullptr;
}

// "Surname, first name" gives the surname; a comma that ends the name stays.
std::string_view ohne_vorname(std::string_view name)
{
    const std::size_t komma = name.find(',');
    if (komma == std::string_view::npos)
        return name;
    if (komma + 1 < name.size())
        return name.substr(0, komma);
    return name; // the only comma is the last character
}

} // namespace

void alle_lehrer(lehrertyp& kartei, model::lehrertabelle_t& tabelle)
{
    const int m = std::min<int>(kartei.anzahl(), model::lehrer_anzahl);
    for (int i = 1; i <= m; ++i) {
        const karteikarte& karte = kartei.gespeicherte_karte(i);
        model::lehrereintrag& eintrag = tabelle[i];
        eintrag.kuerzel.assign(karte.kuerzel2.text());
        eintrag.soll.assign(karte.unterrichtsstunden.text());
        static_assert(sizeof eintrag.gesperrt == sizeof karte.gesperrt);
        std::memcpy(eintrag.gesperrt, karte.gesperrt, sizeof eintrag.gesperrt);
    }
    // The table holds exactly the loaded cards: a teacher dropped from the
    // card file must lose his code and his blocked periods too.
    for (int i = m + 1; i <= model::lehrer_anzahl; ++i)
        tabelle[i] = model::lehrereintrag{};
    kartei.erster();
}

std::string lehrername(lehrertyp& kartei, std::string_view code)
{
    const karteikarte* karte = karte_mit_kuerzel(kartei, code);
    const std::string name = karte ? std::string(ohne_vorname(karte->nachname.text())) : std::string();
    kartei.erster();
    if (name.empty() && !code.empty())
        return "[" + std::string(code) + "]";
    return name;
}

std::string statistikkuerzel(lehrertyp& kartei, std::string_view code)
{
    const karteikarte* karte = karte_mit_kuerzel(kartei, code);
    std::string kuerzel = karte ? karte->kuerzel4.str() : std::string();
    kartei.erster();
    return kuerzel;
}

} // namespace cardindex

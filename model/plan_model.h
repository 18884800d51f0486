#pragma once

#include "rtl/short_string.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace model {

using rtl::ShortString;

inline constexpr int tage = 6;              // Monday to Saturday
inline constexpr int stunden = 9;           // periods of a day
inline constexpr int spalten = 40;          // two plan columns per class
inline constexpr int klassen_anzahl = 20;   // classes in the model
inline constexpr int sichtbare_klassen = 19; // classes the day grid shows
inline constexpr int zeiten_anzahl = 10;    // time records (the tenth is only carried)
inline constexpr int lehrer_anzahl = 40;    // entries of the teacher table

// One lesson slot.
struct stundentyp {
    ShortString<4> lehrer;
    ShortString<4> fach;
    ShortString<4> raum;
    ShortString<1> verzichtbar; // the character alone decides, whatever the length says

    bool ist_verzichtbar() const { return verzichtbar.chars[0] == 'v'; }
    bool leer() const { return lehrer.empty() && fach.empty() && raum.empty(); }
};

// One class.
struct klassentyp {
    ShortString<4> klasse;
    ShortString<4> klassenlehrer;
    ShortString<4> klassenraum;
    ShortString<4> wochenstunden;
};

// The begin and end of one period, as texts.
struct zeittyp {
    ShortString<10> beginn;
    ShortString<10> ende;
};

// One entry of the teacher table: code, hours taught, blocked periods.
struct lehrereintrag {
    ShortString<4> kuerzel;
    ShortString<4> soll;
    std::uint8_t gesperrt[tage][stunden]; // 1 = not available

    bool ist_gesperrt(int tag, int stunde) const { return gesperrt[tag - 1][stunde - 1] == 1; }
};

// The two plan columns of class k: its left lesson and, when the class is
// split, its right one.
constexpr int linke_spalte(int klasse) { return 2 * klasse - 1; }
constexpr int rechte_spalte(int klasse) { return 2 * klasse; }

// The class that owns a plan column (columns 2k-1 and 2k belong to class k).
constexpr int klasse_der_spalte(int spalte) { return (spalte + 1) / 2; }
static_assert(klasse_der_spalte(linke_spalte(19)) == 19 && klasse_der_spalte(rechte_spalte(19)) == 19);

// The plan as it lies in the plan file: lessons, classes, times, nothing else.
struct plantyp {
    stundentyp stundenplan[tage][stunden][spalten];
    klassentyp klassen[klassen_anzahl];
    zeittyp zeiten[zeiten_anzahl];

    // Indexes start at 1, as everywhere in the plan.
    stundentyp& slot(int tag, int stunde, int spalte) { return stundenplan[tag - 1][stunde - 1][spalte - 1]; }
    const stundentyp& slot(int tag, int stunde, int spalte) const { return stundenplan[tag - 1][stunde - 1][spalte - 1]; }
    stundentyp& linke_stunde(int tag, int stunde, int k) { return slot(tag, stunde, linke_spalte(k)); }
    const stundentyp& linke_stunde(int tag, int stunde, int k) const { return slot(tag, stunde, linke_spalte(k)); }
    stundentyp& rechte_stunde(int tag, int stunde, int k) { return slot(tag, stunde, rechte_spalte(k)); }
    const stundentyp& rechte_stunde(int tag, int stunde, int k) const { return slot(tag, stunde, rechte_spalte(k)); }
    klassentyp& klasse(int k) { return klassen[k - 1]; }
    const klassentyp& klasse(int k) const { return klassen[k - 1]; }
    zeittyp& zeit(int stunde) { return zeiten[stunde - 1]; }
    const zeittyp& zeit(int stunde) const { return zeiten[stunde - 1]; }
};

// The teacher table, a copy of the first 40 teacher cards; never stored with the plan.
struct lehrertabelle_t {
    lehrereintrag eintraege[lehrer_anzahl];

    lehrereintrag& operator[](int i) { return eintraege[i - 1]; }
    const lehrereintrag& operator[](int i) const { return eintraege[i - 1]; }
};

static_assert(sizeof(stundentyp) == 17);
static_assert(sizeof(klassentyp) == 20);
static_assert(sizeof(zeittyp) == 22);
static_assert(sizeof(lehrereintrag) == 64);
static_assert(sizeof(plantyp) == 37340);
static_assert(offsetof(plantyp, klassen) == 36720);
static_assert(offsetof(plantyp, zeiten) == 37120);
static_assert(sizeof(lehrertabelle_t) == 2560);
static_assert(std::is_trivially_copyable_v<plantyp> && std::is_standard_layout_v<plantyp>);
static_assert(std::is_trivially_copyable_v<lehrertabelle_t> && std::is_standard_layout_v<lehrertabelle_t>);

// Day abbreviations and names, day d at index d.
inline constexpr std::array<std::string_view, 7> tage_kurz = {"", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
inline constexpr std::array<std::string_view, 7> tage_lang = {
    "", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

} // namespace model

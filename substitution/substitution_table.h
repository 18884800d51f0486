#pragma once

#include "model/plan_model.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace substitution {

using rtl::ShortString;

// One lesson of the absent teacher and its cover. Class, subject and room are
// derived from the timetable by every rebuild; only the cover is the user's.
struct vertretungstyp {
    ShortString<2> klasse;    // empty: the absent teacher has no lesson here
    ShortString<2> fach;      // "##": his lessons here have different subjects
    ShortString<2> raum;      // "##": different rooms
    ShortString<2> vertreter; // empty: none yet; a teacher code; "##" split up; "XX" cancelled

    bool ist_stunde() const { return !klasse.empty(); }
};

// The covers of one week, day-major: entry (d, p) is number 9(d-1)+p.
struct vertretungstabelle {
    vertretungstyp eintraege[model::tage][model::stunden];

    vertretungstyp& eintrag(int tag, int stunde) { return eintraege[tag - 1][stunde - 1]; }
    const vertretungstyp& eintrag(int tag, int stunde) const { return eintraege[tag - 1][stunde - 1]; }
};

static_assert(sizeof(vertretungstyp) == 12);
static_assert(offsetof(vertretungstyp, klasse) == 0);
static_assert(offsetof(vertretungstyp, fach) == 3);
static_assert(offsetof(vertretungstyp, raum) == 6);
static_assert(offsetof(vertretungstyp, vertreter) == 9);
static_assert(sizeof(vertretungstabelle) == 54 * 12);
static_assert(std::is_trivially_copyable_v<vertretungstabelle> && std::is_standard_layout_v<vertretungstabelle>);

// The texts that cover "class split up" and "lesson cancelled".
inline constexpr std::string_view aufgeteilt = "##";
inline constexpr std::string_view entfaellt = "XX";

// Sets all four texts of all entries to the empty text (only the length bytes).
void leere_vertretung(vertretungstabelle& vertretung);

// What the timetable holds for the absent teacher in one slot, before it is
// cut to the table's two characters: classes joined as "5a&", "##" where
// subjects or rooms differ.
struct unterrichtstexte {
    std::string klasse;
    std::string fach;
    std::string raum;
};
using wochentexte = std::array<std::array<unterrichtstexte, model::stunden>, model::tage>;

// The texts of every slot for the teacher code; an empty code has no lessons.
wochentexte unterricht_von(const model::plantyp& plan, std::string_view lehrer);

// Rebuilds class, subject and room of every entry from the timetable for the
// teacher (cut to two characters); the covers stay. Returns the uncut texts,
// which the grid shows.
wochentexte baue_vertretung(vertretungstabelle& vertretung, const model::plantyp& plan, std::string_view lehrer);

} // namespace substitution

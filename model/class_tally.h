#pragma once

#include "model/plan_model.h"
#include "rtl/short_string.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace model {

// How often one teacher code or subject occurs in a class's week.
struct strichplatz {
    ShortString<4> name; // empty while the slot is free
    std::uint16_t anzahl;
};

inline constexpr int strichplaetze = 20;

// A tally of 20 slots, filled from slot 1 upwards. A name takes the first
// slot that holds it or is free; slot 20 collects every name that finds no
// place among 1 to 19, under the name that came there first.
struct strichliste {
    std::array<strichplatz, strichplaetze> plaetze{};

    const strichplatz& platz(int s) const { return plaetze[static_cast<std::size_t>(s - 1)]; }
    void zaehle(std::string_view name);
};

struct klassen_strichlisten {
    strichliste lehrer;
    strichliste faecher;
};

// The tallies of class k (1 to 20) over its week, day by day, period by
// period: both teachers (the same one twice counts twice), the left-hand
// subject and the right-hand one unless it is the same. The class week view
// and the class plan print both show them.
klassen_strichlisten zaehle_klasse(const plantyp& plan, int klasse);

// The periods of the week in which class k (1 to 20) has a lesson: a teacher
// in its left-hand or right-hand column. The hours view "alle Klassen" and the
// class plan print's total show it; 0 for a class number outside 1 to 20.
int iststunden_der_klasse(const plantyp& plan, int klasse);

} // namespace model

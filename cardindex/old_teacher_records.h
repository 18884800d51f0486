/*
 * Byte layouts of the two older teacher files. Each struct is one fixed-size record, pinned by
 * static_asserts so that a record can be read as raw bytes and its fields copied into a
 * karteikarte. Each ShortString<N> takes N+1 bytes, as the offsets show: a 61-byte nachname puts
 * funktion at 61.
 */
#pragma once

#include "rtl/short_string.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace cardindex {

using rtl::ShortString;

// One record of the older teacher file "lehrdat.int".
struct lehrdat_satz {
    ShortString<60> nachname;
    ShortString<60> funktion;
    ShortString<60> faecher;
    ShortString<150> bemerkungen;
    // The hour fields hold only 3 characters here, against 10 in the card.
    ShortString<3> pflichtstunden;
    ShortString<3> unterrichtsstunden;
    ShortString<6> kuerzel4;
    ShortString<2> kuerzel2;
    // This is the last field: 352 + 54 = 406, the record size, so there is no trailing padding.
    std::uint8_t gesperrt[6][9]; // day-major, as in the card
};

static_assert(sizeof(lehrdat_satz) == 406);
static_assert(offsetof(lehrdat_satz, funktion) == 61);
static_assert(offsetof(lehrdat_satz, faecher) == 122);
static_assert(offsetof(lehrdat_satz, bemerkungen) == 183);
static_assert(offsetof(lehrdat_satz, pflichtstunden) == 334);
static_assert(offsetof(lehrdat_satz, unterrichtsstunden) == 338);
static_assert(offsetof(lehrdat_satz, kuerzel4) == 342);
static_assert(offsetof(lehrdat_satz, kuerzel2) == 349);
static_assert(offsetof(lehrdat_satz, gesperrt) == 352);
static_assert(std::is_trivially_copyable_v<lehrdat_satz> && std::is_standard_layout_v<lehrdat_satz>);

// One record of the older address file "lehrer.int".
struct lehrer_satz {
    ShortString<60> nachname;
    ShortString<60> strasse;
    ShortString<60> ort;
    ShortString<60> telefon;
    // 12 characters take 13 bytes, and 244 + 13 gives funktion's offset of 257.
    ShortString<12> geburtsdatum;
    ShortString<22> funktion;
    ShortString<150> bemerkungen;
    // A single byte at 431, directly after the 151 bytes of bemerkungen that start at 280.
    std::uint8_t ist_lehrer; // handed to the card unchanged
    ShortString<8> klassenlehrer_1;
    ShortString<3> pflichtstunden;
    ShortString<6> kuerzel4;
    ShortString<40> faecher;
};

static_assert(sizeof(lehrer_satz) == 493);
static_assert(offsetof(lehrer_satz, strasse) == 61);
static_assert(offsetof(lehrer_satz, ort) == 122);
static_assert(offsetof(lehrer_satz, telefon) == 183);
static_assert(offsetof(lehrer_satz, geburtsdatum) == 244);
static_assert(offsetof(lehrer_satz, funktion) == 257);
static_assert(offsetof(lehrer_satz, bemerkungen) == 280);
static_assert(offsetof(lehrer_satz, ist_lehrer) == 431);
static_assert(offsetof(lehrer_satz, klassenlehrer_1) == 432);
static_assert(offsetof(lehrer_satz, pflichtstunden) == 441);
static_assert(offsetof(lehrer_satz, kuerzel4) == 445);
// 452 + 41 = 493, the record size.
static_assert(offsetof(lehrer_satz, faecher) == 452);
static_assert(std::is_trivially_copyable_v<lehrer_satz> && std::is_standard_layout_v<lehrer_satz>);

} // namespace cardindex

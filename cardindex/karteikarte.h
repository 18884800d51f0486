/*
 * Fixes the byte layout of one card so that it matches a file record byte for byte; the
 * static_asserts pin the size and the offsets of key fields. The offsets show that each
 * ShortString<N> takes N+1 bytes with no padding: 21 + 31 + 61 puts nachname at 113.
 */
#pragma once

#include "rtl/short_string.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace cardindex {

using rtl::ShortString;

// One card of the card index and one record of "adresslehrdat.int".
struct karteikarte {
    ShortString<20> anrede;
    ShortString<30> titel;
    ShortString<60> vorname;
    ShortString<60> nachname; // the sort key
    ShortString<60> strasse;
    ShortString<10> plz;
    ShortString<60> ort;
    ShortString<20> geburtsdatum;
    ShortString<10> geschlecht;
    ShortString<60> telefon;
    ShortString<60> mobil;
    ShortString<60> fax;
    ShortString<60> email;
    ShortString<250> bemerkungen;
    ShortString<100> funktion;
    std::uint8_t ist_lehrer; // 1 = teacher
    ShortString<10> klassenlehrer_1;
    ShortString<10> klassenlehrer_2;
    ShortString<10> pflichtstunden;
    ShortString<10> unterrichtsstunden;
    ShortString<60> faecher;
    ShortString<10> kuerzel2; // the code in the timetable
    // This is 54 bytes in six rows of nine; 1052 + 54 gives 1106, the offset of kuerzel4.
    std::uint8_t gesperrt[6][9]; // 1 = not available, day-major
    ShortString<6> kuerzel4; // statistics code
    ShortString<30> rechtsverhaeltnis;
    ShortString<30> beschaeftigungsart;
    ShortString<30> einsatzstatus;
    ShortString<30> schulleitung;
    ShortString<30> staatsangehoerigkeit;
    ShortString<20> stammschule;
    ShortString<10> statistik_relevant;
};

static_assert(sizeof(karteikarte) == 1300);
static_assert(offsetof(karteikarte, nachname) == 113);
static_assert(offsetof(karteikarte, ist_lehrer) == 935);
static_assert(offsetof(karteikarte, kuerzel2) == 1041);
static_assert(offsetof(karteikarte, gesperrt) == 1052);
static_assert(offsetof(karteikarte, kuerzel4) == 1106);
static_assert(offsetof(karteikarte, statistik_relevant) == 1289);
// These two properties make copying a card as raw bytes well defined.
static_assert(std::is_trivially_copyable_v<karteikarte> && std::is_standard_layout_v<karteikarte>);

} // namespace cardindex

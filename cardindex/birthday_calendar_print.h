#pragma once

#include "cardindex/card_prints.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace cardindex {

// The month names, 1-based (Windows-1252).
inline constexpr std::array<std::string_view, 13> monate = {
    "",     "Januar", "Februar", "M\xE4rz",    "April",   "Mai",     "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember"};

struct geburtstag_t {
    int tag;   // 1 to 31
    int monat; // 1 to 12
};

// The birthday of a free-text date: the day as two digits in characters 1 and
// 2, the month as two digits in characters 4 and 5, whatever stands in
// character 3 and behind character 5. Any other text (shorter than five
// characters, a digit missing, day 00 or above 31, month 00 or above 12)
// has none and so stands in no month. The day is not checked against the
// month: 31.02. is listed at the end of February.
std::optional<geburtstag_t> geburtstag_von(std::string_view geburtsdatum);

// The calendar's work list of one month: the numbers of the stored cards born
// in it, by day and within a day in card order.
std::vector<std::uint16_t> geburtstage_im_monat(const lehrertyp& kartei, int monat);

// "Geburtstagskalender": one job of one page, a title box and a box for each
// month with the day and surname of everybody born in it. Lines go on below a
// full box without limit. Reads the stored cards only, so the current card and
// the working copy stay as they are, also when the printer fails.
void drucke_geburtstagskalender(ui::Printer& drucker, const kartei_druckschriften& schriften,
                                const lehrertyp& kartei);

} // namespace cardindex

#pragma once

#include <functional>
#include <string>

namespace rtl {

struct Date {
    int year;
    int month; // 1 to 12
    int day;   // 1 to 31
};

// The clock of the run; tests hand in a fixed one.
using Clock = std::function<Date()>;
Clock system_clock();

// The short date of the German settings: dd.MM.yyyy.
std::string short_date(const Date& date);

} // namespace rtl

/*
 * Supplies the local date through a replaceable clock and formats a date in the German short form.
 */
#include "rtl/date.h"

#include <cstdio>
#include <ctime>

namespace rtl {

Clock system_clock()
{
    // The lambda reads the time on every call, not once when the clock is made.
    return [] {
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        ::localtime_r(&now, &local);
        return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    };
}

std::string short_date(const Date& date)
{
    char buffer[32];
    // Zero-padded: day 5 and month 3 start the text with "05.03.".
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
    return buffer;
}

} // namespace rtl

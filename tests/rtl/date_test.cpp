/*
 * Tests short_date's day.month.year format with zero-padded day and month, and the rtl::Clock
 * callables that supply dates.
 */
#include "rtl/date.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortDate, GermanFormat)
{
    EXPECT_EQ(rtl::short_date({2024, 3, 5}), "05.03.2024");
    EXPECT_EQ(rtl::short_date({1999, 12, 31}), "31.12.1999");
}

TEST(ShortDate, InjectedClock)
{
    const rtl::Clock fixed = [] { return rtl::Date{2001, 9, 8}; };
    EXPECT_EQ(rtl::short_date(fixed()), "08.09.2001");
    // The system clock's date can only be checked for plausible fields.
    const rtl::Date today = rtl::system_clock()();
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);
}

} // namespace

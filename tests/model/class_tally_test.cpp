// The one class tally behind the class week view and the class plan print.
#include "model/class_tally.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Tally, SlotTwentyKeepsTheFirstTextWithoutAPlaceAndCountsAllLater)
{
    model::strichliste liste;
    for (int i = 1; i <= 19; ++i)
        liste.zaehle("T" + std::to_string(i));
    liste.zaehle("T5");
    liste.zaehle("X");
    liste.zaehle("Y");
    liste.zaehle("X");

    EXPECT_EQ(liste.platz(5).name.text(), "T5");
    EXPECT_EQ(liste.platz(5).anzahl, 2);
    EXPECT_EQ(liste.platz(20).name.text(), "X");
    EXPECT_EQ(liste.platz(20).anzahl, 3);
}

} // namespace

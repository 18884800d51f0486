/*
 * Checks that druck_x and druck_y scale logical page units onto the printer's pixels in both
 * orientations, leave values past the page unclamped, and throw PrinterError with its message when
 * no printer is available.
 */
#include "model/print_coordinates.h"
#include "ui/recording_printer.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintCoordinates, MapTheLogicalPageOntoThePrintableArea)
{
    // The 800 by 1100 logical page on 5100 by 6600 pixels gives 6.375 pixels per unit across and 6
    // down, so 4 units are 25.5 pixels.
    ui::RecordingPrinter drucker(5100, 6600);
    EXPECT_EQ(model::druck_x(drucker, 0), 0);
    EXPECT_EQ(model::druck_y(drucker, 0), 0);
    EXPECT_EQ(model::druck_x(drucker, 800), 5100);
    EXPECT_EQ(model::druck_y(drucker, 1100), 6600);
    EXPECT_EQ(model::druck_x(drucker, 4), 26);  // 25.5 to the even 26
    EXPECT_EQ(model::druck_x(drucker, 12), 76); // 76.5 to the even 76
    EXPECT_EQ(model::druck_x(drucker, -4), -26);
    EXPECT_EQ(model::druck_x(drucker, 1600), 10200); // no clamping

    drucker.set_orientation(ui::Orientation::landscape);
    EXPECT_EQ(model::druck_x(drucker, 1100), 6600);
    EXPECT_EQ(model::druck_y(drucker, 800), 5100);
    EXPECT_NE(model::druck_x(drucker, 400), 2550);
}

TEST(PrintCoordinates, WithoutAPrinterThePrinterErrorStopsThePrint)
{
    ui::RecordingPrinter drucker;
    drucker.available = false;
    try {
        model::druck_x(drucker, 10);
        FAIL();
    } catch (const ui::PrinterError& e) {
        EXPECT_STREQ(e.what(), "Zur Zeit ist kein Standard-Drucker gewählt");
    }
}

} // namespace

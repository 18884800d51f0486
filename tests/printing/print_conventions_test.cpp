/*
 * Checks the shared page conventions. drucke_blatt opens one job in the chosen orientation, hands
 * the callback a sheet that draws in logical units, and scales those calls to device pixels. It
 * also checks the helpers for underlay tests, the date line and period numbers. The recording
 * printer keeps each job's pages as drawing ops, and the fixture reads the first page of the first
 * job.
 */
#include "printing/print_conventions.h"

#include "ui/recording_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::DrawOp;

// Portrait 2 x 3 device pixels per unit, landscape 3 x 2: a swapped x and y
// or a mapping in the wrong orientation shows.
class PrintConventionsTest : public ::testing::Test {
protected:
    ui::RecordingPrinter drucker{1600, 3300};
    model::optionen_t optionen;

    const std::vector<DrawOp>& seite() const { return drucker.jobs.at(0).pages.at(0); }
};

TEST_F(PrintConventionsTest, APageIsOneJobInLogicalUnitsOfItsOrientation)
{
    // Landscape maps 1100 by 800 units onto 3300 by 1600 pixels: (10, 20) becomes (30, 40), and
    // the far corner becomes (3300, 1600).
    printing::drucke_blatt(drucker, ui::Orientation::landscape, [](printing::druckblatt& b) {
        b.linie(10, 20, 1100, 800);
        // text takes the size, x, y and the text; (5, 780) becomes (15, 1560) at size 12.
        b.text(12, 5, 780, "Stand");
    });
    printing::drucke_blatt(drucker, ui::Orientation::portrait, [](printing::druckblatt& b) {
        b.linie(10, 20, 800, 1100);
    });

    ASSERT_EQ(drucker.jobs.size(), 2u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::landscape);
    EXPECT_EQ(drucker.jobs[1].orientation, ui::Orientation::portrait);
    ASSERT_EQ(drucker.jobs[0].pages.size(), 1u);
    ASSERT_EQ(drucker.jobs[1].pages.size(), 1u);
    const DrawOp& quer = drucker.jobs[0].pages[0][0];
    EXPECT_EQ((std::vector<int>{quer.x1, quer.y1, quer.x2, quer.y2}), (std::vector<int>{30, 40, 3300, 1600}));
    const DrawOp& text = drucker.jobs[0].pages[0][1];
    EXPECT_EQ((std::vector<int>{text.x1, text.y1, text.font.size}), (std::vector<int>{15, 1560, 12}));
    const DrawOp& hoch = drucker.jobs[1].pages[0][0];
    // Portrait maps 800 by 1100 units onto 1600 by 3300 pixels: (10, 20) becomes (20, 60).
    EXPECT_EQ((std::vector<int>{hoch.x1, hoch.y1, hoch.x2, hoch.y2}), (std::vector<int>{20, 60, 1600, 3300}));
}

TEST_F(PrintConventionsTest, APageStartsFromTheBaseStateAndLeavesPenOneAndNoFilling)
{
    // What an earlier print might have left on the printer's canvas.
    drucker.canvas().pen = ui::Pen{ui::colors::red, 10};
    drucker.canvas().brush = ui::Brush{ui::colors::blue, false};
    drucker.canvas().font = ui::Font{"Courier", 30, ui::colors::red, true};

    // The leftover pen, brush and font are replaced: the frame comes out with a width-1 black pen
    // and no fill, and the text comes out in the base font at the size asked for.
    printing::drucke_blatt(drucker, ui::Orientation::portrait, [](printing::druckblatt& b) {
        b.rahmen(0, 0, 800, 100);
        b.text(8, 1, 2, "x");
        b.stift(2);
        b.unterlage(ui::colors::yellow, 1, 1, 39, 17);
    });

    const DrawOp& rahmen = seite()[0];
    EXPECT_EQ(rahmen.pen, (ui::Pen{ui::colors::black, 1}));
    EXPECT_TRUE(rahmen.brush.clear);
    const DrawOp& text = seite()[1];
    EXPECT_EQ(text.font, (ui::Font{"Arial", 8, ui::colors::black, false}));
    // After the page the job is closed and the canvas is back to a width-1 black pen with no fill,
    // although the callback set width 2 and drew a filled underlay.
    EXPECT_FALSE(drucker.in_job());
    EXPECT_EQ(drucker.canvas().pen, (ui::Pen{ui::colors::black, 1}));
    EXPECT_TRUE(drucker.canvas().brush.clear);
}

TEST_F(PrintConventionsTest, WithoutAPrinterNoJobBegins)
{
    // With no printer available the callback never runs and no job is recorded.
    drucker.available = false;
    bool gezeichnet = false;
    EXPECT_THROW(printing::drucke_blatt(drucker, ui::Orientation::portrait, [&](printing::druckblatt&) { gezeichnet = true; }),
                 ui::PrinterError);
    EXPECT_FALSE(gezeichnet);
    EXPECT_TRUE(drucker.jobs.empty());

    try {
        // available_printer throws the printer error for null and otherwise returns the very
        // printer it was given.
        ui::available_printer(nullptr);
        FAIL();
    } catch (const ui::PrinterError& e) {
        EXPECT_STREQ(e.what(), "Zur Zeit ist kein Standard-Drucker gewählt");
    }
    EXPECT_EQ(&ui::available_printer(&drucker), &drucker);
}

struct UnterlageFall {
    std::string feld;
    bool turnhalle, schwimmhalle, foerderung;
};

TEST_F(PrintConventionsTest, UnderlayTestsCompareTheUpperCasedFieldExactly)
{
    // A field counts only if its upper-cased form equals the code exactly. A blank before or
    // after, a shorter text, or FO in place of the remedial code all fail, and an empty field
    // fails all three tests.
    const std::vector<UnterlageFall> faelle = {
        {"TU", true, false, false},  {"tu", true, false, false},  {"Tu", true, false, false},
        {"TU ", false, false, false}, {" TU", false, false, false}, {"T", false, false, false},
        {"sw", false, true, false},  {"F\xD6", false, false, true}, {"f\xF6", false, false, true},
        {"FO", false, false, false}, {"", false, false, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(printing::turnhalle_unterlegen(optionen, f.feld), f.turnhalle) << f.feld;
        EXPECT_EQ(printing::schwimmhalle_unterlegen(optionen, f.feld), f.schwimmhalle) << f.feld;
        EXPECT_EQ(printing::foerderung_unterlegen(optionen, f.feld), f.foerderung) << f.feld;
    }
}

TEST_F(PrintConventionsTest, EachUnderlayTestRunsOnlyWhileItsOptionIsTicked)
{
    // Each option gates only its own test, so turning the gym option off leaves the swimming test
    // working.
    optionen.Sporthalle1 = false;
    EXPECT_FALSE(printing::turnhalle_unterlegen(optionen, "TU"));
    EXPECT_TRUE(printing::schwimmhalle_unterlegen(optionen, "SW"));
    optionen.Schwimmen1 = false;
    EXPECT_FALSE(printing::schwimmhalle_unterlegen(optionen, "SW"));
    EXPECT_TRUE(printing::foerderung_unterlegen(optionen, "F\xD6"));
    optionen.Foerder1 = false;
    EXPECT_FALSE(printing::foerderung_unterlegen(optionen, "F\xD6"));
}

TEST_F(PrintConventionsTest, DateLineAndPeriodNumbers)
{
    // Day and month are padded to two digits.
    EXPECT_EQ(printing::stand_zeile([] { return rtl::Date{2026, 3, 4}; }), "Stand: 04.03.2026");
    EXPECT_EQ(printing::stundennummer(optionen, 1), "1");
    // With the option ticked, every period number is one lower: 1 gives 0 and 9 gives 8.
    optionen.Stunden081 = true;
    EXPECT_EQ(printing::stundennummer(optionen, 1), "0");
    EXPECT_EQ(printing::stundennummer(optionen, 9), "8");
}

} // namespace

// The road to the printer against a real CUPS scheduler of the test's own.
#include "tests/support/test_folder.h"
#include "tests/ui/printer_setup_answers.h"
#include "tests/ui/private_cups.h"
#include "tests/support/pixel_rows.h"
#include "ui/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <memory>

namespace {

using velmora::test::PrivateCups;
namespace colors = ui::colors;

// Page one of a printed PDF, as pixels (through poppler's pdftoppm).
QImage first_page(const std::string& pdf)
{
    // pdftoppm with -singlefile appends ".png" to the given stem, so the image read below is pdf +
    // ".bild.png". At 20 dots per inch the page is small but enough for colour probes.
    const std::string picture = pdf + ".bild";
    const std::string command = "timeout 60 pdftoppm -r 20 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + picture + "'";
    // A failed or timed-out conversion yields a null image, which callers check with isNull before
    // probing.
    if (std::system(command.c_str()) != 0)
        return {};
    return QImage(QString::fromStdString(picture + ".png"));
}

// The colour at a point given as fractions of the page's width and height.
ui::Color colour_at(const QImage& page, double x, double y)
{
    // Fractions become pixels by truncation: on a 220×170 page, (0.5, 0.25) probes pixel (110,
    // 42).
    return velmora::test::colour_at(page, static_cast<int>(x * page.width()), static_cast<int>(y * page.height()));
}

// A page with an underlay in the colour over its upper half.
void print_underlay(ui::qt::QtPrinter& printer, ui::Color colour)
{
    printer.set_orientation(ui::Orientation::landscape);
    printer.begin_doc();
    ui::Canvas& canvas = printer.canvas();
    canvas.brush = ui::Brush{colour, false};
    canvas.pen = ui::Pen{colour, 1};
    // Full width, top half only: a probe at a quarter of the height hits the colour, one at three
    // quarters hits the untouched white paper.
    canvas.rectangle(0, 0, printer.page_width(), printer.page_height() / 2);
    canvas.brush.clear = true;
    printer.end_doc();
}

// Other exceptions are not caught and reach the test.
std::string error_of(const std::function<void()>& job)
{
    try {
        job();
    } catch (const ui::PrinterError& e) {
        return e.what();
    }
    return "no error";
}

class CupsPrintingTest : public ::testing::Test {
protected:
    // Runs once, so all tests share one scheduler. If cupsd is absent, why_not is set and cups
    // stays null. A start failure is kept in failure rather than thrown, so each test can report
    // it.
    static void SetUpTestSuite()
    {
        why_not = PrivateCups::missing();
        if (!why_not.empty())
            return;
        try {
            cups = std::make_unique<PrivateCups>();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    // Destroying the scheduler stops it and restores CUPS_SERVER for whatever runs later.
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override
    {
        // An absent cupsd skips the test, but an installed one that would not start fails it with
        // the start error.
        if (!why_not.empty())
            GTEST_SKIP() << "no CUPS scheduler to test against: " << why_not;
        ASSERT_TRUE(cups) << failure;
    }

    static inline std::string why_not;
    static inline std::string failure;
    static inline std::unique_ptr<PrivateCups> cups;
};

TEST_F(CupsPrintingTest, EveryJobAsksForColourAndEachPrintOfACommandIsAJobOfItsOwn)
{
    // Constructed while CUPS_SERVER names the private scheduler, so its default queue is queue_a.
    ui::qt::QtPrinter printer; // the scheduler's default queue, which does not say it prints colour
    ASSERT_EQ(printer.qt_printer().printerName(), PrivateCups::queue_a);
    // Job files accumulate in the shared jobs folder across tests, so each test counts from what
    // is already there.
    const std::size_t before = cups->jobs().size();
    const std::vector<ui::Color> underlays = {colors::yellow, colors::aqua, colors::lime};
    // Three documents inside one print command must become three separate jobs, in order, so
    // jobs[before + i] belongs to underlays[i].
    ui::print_command(&printer, [&] {
        for (const ui::Color colour : underlays)
            print_underlay(printer, colour);
    });

    const std::vector<std::string> jobs = cups->wait_for_jobs(before + 3);
    ASSERT_EQ(jobs.size(), before + 3) << cups->log();
    for (std::size_t i = 0; i < underlays.size(); ++i) {
        const QImage page = first_page(jobs[before + i]);
        ASSERT_FALSE(page.isNull()) << jobs[before + i];
        EXPECT_GT(page.width(), page.height());
        // The underlay colour must survive on a queue that does not advertise colour.
        EXPECT_EQ(colour_at(page, 0.5, 0.25), underlays[i]) << "job " << i;
        EXPECT_EQ(colour_at(page, 0.5, 0.75), colors::white) << "job " << i;
    }
}

TEST_F(CupsPrintingTest, ARefusedJobRaisesThePrinterErrorNamingThePrinterAndThePrinterGoesOn)
{
    // What Qt itself says of the refused job: nothing is wrong.
    const std::size_t before = cups->jobs().size();
    ui::qt::QtPrinter printer;
    // This queue is configured with Accepting No, so the scheduler refuses the job.
    printer.qt_printer().setPrinterName(PrivateCups::refusing_queue);
    EXPECT_EQ(error_of([&] { print_underlay(printer, colors::yellow); }),
              "Der Druckauftrag wurde vom Drucker abgelehnt.\nDrucker: Velmora_abgelehnt");
    // QPrinter stays Idle, so the refusal shows up only as the PrinterError.
    EXPECT_EQ(printer.qt_printer().printerState(), QPrinter::Idle);

    // A command stops at its first refused job.
    int printed = 0;
    EXPECT_THROW(ui::print_command(&printer,
                                   [&] {
                                       print_underlay(printer, colors::yellow);
                                       ++printed;
                                   }),
                 ui::PrinterError);
    // The increment after the first print never runs, because the refusal throws out of the
    // command.
    EXPECT_EQ(printed, 0);

    // The same printer object now prints cleanly on queue_b, so the refusal left it usable.
    printer.qt_printer().setPrinterName(PrivateCups::queue_b);
    EXPECT_EQ(error_of([&] { print_underlay(printer, colors::aqua); }), "no error");
    // Exactly one new file: the refused jobs wrote nothing.
    EXPECT_EQ(cups->wait_for_jobs(before + 1).size(), before + 1) << "only the accepted job is printed\n" << cups->log();
}

TEST_F(CupsPrintingTest, AJobThatCannotBeHandedOverRaisesThePrinterError)
{
    // While gone lives, CUPS_SERVER and libcups point at its socket, so the printer made next
    // finds queue_a there; stopping it leaves the job nowhere to go.
    PrivateCups gone;
    ui::qt::QtPrinter printer;
    ASSERT_EQ(printer.qt_printer().printerName(), PrivateCups::queue_a);
    gone.stop();
    EXPECT_EQ(error_of([&] { print_underlay(printer, colors::yellow); }),
              "Der Druckauftrag konnte dem Drucker nicht übergeben werden.\nDrucker: Velmora_A");
}

TEST_F(CupsPrintingTest, AbbrechenInTheSetupKeepsThePrinterAndOkTakesTheChoice)
{
    velmora::test::TestFolder folder;
    ui::qt::QtPrinter printer;
    struct Case {
        PrinterSetupAnswer answer;
        QString printer_after;
        bool into_file_after;
        ui::Orientation orientation_after;
    };
    const QString file = QString::fromStdString(folder.file("plan.pdf"));
    // Cases run in order on one printer, so each inherits the previous result. The two cancelled
    // answers keep queue_a in portrait. OK on queue_b with landscape takes both, and OK on the
    // file sets an output name. The final OK on queue_a clears that name again, but orientation
    // stays landscape because nothing turned it.
    std::vector<Case> cases = {
        {PrinterSetupAnswer(PrivateCups::queue_b, {}, true, false), PrivateCups::queue_a, false,
         ui::Orientation::portrait},
        {PrinterSetupAnswer({}, file, false, false), PrivateCups::queue_a, false,
         ui::Orientation::portrait},
        {PrinterSetupAnswer(PrivateCups::queue_b, {}, true, true), PrivateCups::queue_b, false,
         ui::Orientation::landscape},
        {PrinterSetupAnswer({}, file, false, true), {}, true, ui::Orientation::landscape},
        {PrinterSetupAnswer(PrivateCups::queue_a, {}, false, true), PrivateCups::queue_a, false,
         ui::Orientation::landscape},
    };
    for (Case& c : cases) {
        c.answer.install();
        printer.setup_dialog();
        ASSERT_TRUE(c.answer.shown);
        const std::string what = "picked " + c.answer.printer.toStdString() + (c.answer.ok ? " with OK" : " then Abbrechen");
        // While output goes to a file, the printer name is not checked.
        if (!c.into_file_after) {
            EXPECT_EQ(printer.qt_printer().printerName(), c.printer_after) << what;
        }
        EXPECT_EQ(!printer.qt_printer().outputFileName().isEmpty(), c.into_file_after) << what;
        EXPECT_EQ(printer.orientation(), c.orientation_after) << what;
    }
    // After Abbrechen the next print goes to the printer kept.
    const std::size_t before = cups->jobs().size();
    // Printed with the state left by the last case: queue_a in landscape, one new job expected.
    print_underlay(printer, colors::lime);
    EXPECT_EQ(cups->wait_for_jobs(before + 1).size(), before + 1) << cups->log();
}

} // namespace

/*
 * Tests the Qt printing layer from two sides. PaperCanvas draws onto a white 300-dpi QImage, and
 * its pixels are read back as strings to pin down where lines, rectangles and texts land. Drawing
 * calls outside begin and end must leave the image untouched. QtPrinter is driven into PDF files
 * through the QPrinter it exposes. Jobs inside one print_command become the pages of one file, and
 * every failed write ends in a PrinterError that names the file while the older file stays whole.
 */
#include "tests/support/small_disk.h"
#include "tests/support/test_folder.h"
#include "ui/qt/qt_printer.h"

#include "ui/qt/application.h"
#include "tests/ui/printer_setup_answers.h"
#include "tests/support/pixel_rows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <filesystem>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using ui::Color;
namespace colors = ui::colors;

// The paper canvas on a white 300-dpi image stands in for a page: the same
// drawing, but its pixels can be read.
class PaperCanvasTest : public ::testing::Test {
protected:
    static constexpr int dpi = 300;
    QImage image{200, 120, QImage::Format_RGB32};

    void SetUp() override
    {
        // 300 dpi is 300 / 0.0254 = 11811.02 dots per metre, which adding 0.5 before the cut
        // rounds to 11811.
        image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
        image.fill(Qt::white);
    }

    Color at(int x, int y) const { return velmora::test::colour_at(image, x, y); }
    // row and column give one character per pixel from the first to the last position, both
    // included.
    std::string row(int y, int x1, int x2) const { return velmora::test::pixel_row(image, y, x1, x2); }
    std::string column(int x, int y1, int y2) const { return velmora::test::pixel_column(image, x, y1, y2); }
    int count(Color color) const { return velmora::test::count_pixels(image, color); }
};

TEST_F(PaperCanvasTest, LinesLeaveOutTheirEndPointAndPensAreDevicePixels)
{
    ui::qt::PaperCanvas canvas(image);
    ASSERT_TRUE(canvas.begin());
    // A line covers its start pixel but not its end, whatever its direction: 10 to 15 marks x 10
    // to 14, and 15 to 10 marks x 15 to 11.
    canvas.line(10, 10, 15, 10);  // rightwards
    canvas.line(15, 12, 10, 12);  // leftwards
    canvas.line(30, 10, 30, 15);  // downwards
    canvas.line(32, 15, 32, 10);  // upwards
    // Width 3 spreads over y 19 to 21 around y 20. Width 2 takes y 19 and 20, so the extra pixel
    // goes above.
    canvas.pen.width = 3;
    canvas.line(50, 20, 60, 20);
    canvas.pen.width = 2;
    canvas.line(70, 20, 80, 20);
    canvas.end();

    EXPECT_EQ(row(10, 9, 16), ".kkkkk..");
    EXPECT_EQ(row(12, 9, 16), "..kkkkk.");
    EXPECT_EQ(column(30, 9, 16), ".kkkkk..");
    EXPECT_EQ(column(32, 9, 16), "..kkkkk.");
    EXPECT_EQ(column(55, 17, 23), "..kkk..");
    EXPECT_EQ(column(75, 17, 23), "..kk...");
    // Even the 3-pixel pen stops at x 59, so no caps run past the ends.
    EXPECT_EQ(row(20, 48, 62), "..kkkkkkkkkk...");
}

TEST_F(PaperCanvasTest, RectanglesFillAndOutlineInsideTheirEdgesOrOnlyOutline)
{
    ui::qt::PaperCanvas canvas(image);
    ASSERT_TRUE(canvas.begin());
    canvas.brush = ui::Brush{colors::yellow, false};
    // From 10,10 to 16,14 the outline covers x 10 to 15 and y 10 to 13, leaving the far edges out.
    // The yellow fill lies inside the outline.
    canvas.rectangle(10, 10, 16, 14);
    canvas.brush.clear = true;
    canvas.pen.width = 2;
    // With a clear brush and a 2-pixel pen only a double outline is drawn inside the edges, at x
    // 30, 31 and 36, 37 on row 12.
    canvas.rectangle(30, 10, 38, 16);
    canvas.end();

    EXPECT_EQ(row(9, 9, 17), ".........");
    EXPECT_EQ(row(10, 9, 17), ".kkkkkk..");
    EXPECT_EQ(row(11, 9, 17), ".kyyyyk..");
    EXPECT_EQ(row(13, 9, 17), ".kkkkkk..");
    EXPECT_EQ(row(14, 9, 17), ".........");
    EXPECT_EQ(row(11, 29, 39), ".kkkkkkkk..");
    EXPECT_EQ(row(12, 29, 39), ".kk....kk..");
    EXPECT_EQ(row(15, 29, 39), ".kkkkkkkk..");
    EXPECT_EQ(row(16, 29, 39), "...........");
}

TEST_F(PaperCanvasTest, TextsHaveNoBoxAndTheirSizeIsPointsAtTheDevicesResolution)
{
    ui::qt::PaperCanvas canvas(image);
    canvas.font = ui::Font{"Arial", 12, colors::black, false};
    canvas.brush = ui::Brush{colors::red, false};
    // Measuring works before begin, with no job running.
    const int height = canvas.text_height("Mo");
    QFont pixel_font(QStringLiteral("Arial"));
    // 12 pt at 300 dpi is 12 × 300 / 72 = 50 pixels.
    pixel_font.setPixelSize(12 * dpi / 72);
    EXPECT_NEAR(height, QFontMetrics(pixel_font).height(), 1);

    ASSERT_TRUE(canvas.begin());
    canvas.text(5, 5, "Mo");
    canvas.end();
    // No red appears at all, so the brush paints no box behind the text.
    EXPECT_EQ(count(colors::red), 0);
    EXPECT_GT(count(colors::black), 0);
}

TEST_F(PaperCanvasTest, NothingIsDrawnOutsideAJobAndTheStateStays)
{
    ui::qt::PaperCanvas canvas(image);
    canvas.pen = ui::Pen{colors::red, 4};
    canvas.rectangle(0, 0, 50, 50);
    canvas.line(0, 60, 100, 60);
    canvas.text(0, 0, "x");
    // Every pixel is still white, because the calls made outside begin and end were dropped.
    EXPECT_EQ(count(colors::white), image.width() * image.height());
    ASSERT_TRUE(canvas.begin());
    canvas.end();
    // begin and end keep the pen as it was set.
    EXPECT_EQ(canvas.pen, (ui::Pen{colors::red, 4}));
}

// Prints into a PDF file through QPrinter, as "print to file" does.
TEST(QtPrinterTest, PrintsJobsIntoAPdfFile)
{
    velmora::test::TestFolder folder;
    const QString file = QString::fromStdString(folder.file("plan.pdf"));
    ui::qt::QtPrinter printer;
    // qt_printer exposes the QPrinter underneath, so the job goes into a PDF file instead of a
    // device.
    printer.qt_printer().setOutputFormat(QPrinter::PdfFormat);
    printer.qt_printer().setOutputFileName(file);

    printer.set_orientation(ui::Orientation::landscape);
    EXPECT_EQ(printer.orientation(), ui::Orientation::landscape);
    EXPECT_GT(printer.page_width(), printer.page_height());
    printer.begin_doc();
    ui::Canvas& canvas = printer.canvas();
    canvas.pen.width = 2;
    canvas.brush.clear = true;
    canvas.rectangle(0, 0, printer.page_width() / 2, printer.page_height() / 2);
    canvas.line(0, 100, printer.page_width(), 100);
    canvas.font.size = 12;
    canvas.text(50, 50, "Stand: 14.12.2026 \xC4\xD6\xDC");
    printer.end_doc();

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The header at the start and the end marker after trimming trailing whitespace show a
    // complete file, not a cut-off one.
    EXPECT_GT(bytes.size(), 500);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));

    // The next job has the page turned back and the canvas as it was left.
    printer.set_orientation(ui::Orientation::portrait);
    EXPECT_LT(printer.page_width(), printer.page_height());
    printer.begin_doc();
    // The pen and font set in the first job carry over into the next one.
    EXPECT_EQ(printer.canvas().pen.width, 2);
    EXPECT_EQ(printer.canvas().font.size, 12);
    printer.end_doc();
}

TEST(QtPrinterTest, WithoutAnyPrinterItRaisesThePrinterError)
{
    // The expected error arises only when no printer is configured, so the test is skipped on
    // machines that have one.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    ui::qt::QtPrinter printer;
    try {
        printer.set_orientation(ui::Orientation::portrait);
        FAIL();
    } catch (const ui::PrinterError& e) {
        EXPECT_STREQ(e.what(), "Zur Zeit ist kein Standard-Drucker gewählt");
    }
    EXPECT_THROW(printer.begin_doc(), ui::PrinterError);
    EXPECT_THROW(printer.page_width(), ui::PrinterError);
}

// The orientation of each page of a PDF file, in page order.
std::vector<ui::Orientation> page_orientations(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = pdf.readAll();
    std::vector<ui::Orientation> pages;
    // Each page's /MediaBox gives its width and height after the two zeros. For /MediaBox [0 0 842
    // 595] the width 842 exceeds the height 595, so that page counts as landscape. Each new search
    // starts one byte past the previous hit.
    const QByteArray key = "/MediaBox [0 0 ";
    for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
        const QList<QByteArray> size = bytes.mid(at + key.size(), 40).split(' ');
        pages.push_back(size.at(0).toDouble() > size.at(1).split(']').at(0).toDouble() ? ui::Orientation::landscape
                                                                                       : ui::Orientation::portrait);
    }
    return pages;
}

mode_t file_mode(const std::string& path)
{
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode;
}

void print_page(ui::qt::QtPrinter& printer, ui::Orientation orientation)
{
    printer.set_orientation(orientation);
    printer.begin_doc();
    printer.canvas().rectangle(10, 10, printer.page_width() / 2, printer.page_height() / 2);
    printer.end_doc();
}

TEST(QtPrinterTest, IntoAFileTheJobsOfOneCommandAreItsPagesInOrder)
{
    velmora::test::TestFolder folder;
    const QString file = QString::fromStdString(folder.file("plan.pdf"));
    ui::qt::QtPrinter printer;
    printer.qt_printer().setOutputFileName(file);
    using enum ui::Orientation;

    // Three jobs run inside one print_command and must appear as three pages of one file, in the
    // order they were issued.
    ui::print_command(&printer, [&] {
        print_page(printer, landscape);
        print_page(printer, portrait);
        print_page(printer, landscape);
    });
    EXPECT_EQ(page_orientations(file), (std::vector{landscape, portrait, landscape}));

    // The next command writes the file anew.
    ui::print_command(&printer, [&] { print_page(printer, portrait); });
    EXPECT_EQ(page_orientations(file), (std::vector{portrait}));

    // A command whose page raises while it is drawn (memory running out)
    // writes no file: the older one stays byte for byte, and the next
    // command writes its pages.
    const std::string older = velmora::test::TestFolder::read(file.toStdString());
    // The command finishes one page, begins a second and throws while drawing. print_command must
    // let bad_alloc pass unchanged rather than turn it into a PrinterError, and the file on disk
    // must not change.
    EXPECT_THROW(ui::print_command(&printer,
                                   [&] {
                                       print_page(printer, landscape);
                                       printer.begin_doc();
                                       printer.canvas().rectangle(10, 10, 100, 100);
                                       throw std::bad_alloc();
                                   }),
                 std::bad_alloc);
    EXPECT_TRUE(velmora::test::TestFolder::read(file.toStdString()) == older);
    ui::print_command(&printer, [&] { print_page(printer, landscape); });
    EXPECT_EQ(page_orientations(file), (std::vector{landscape}));
}

std::string file_error(const std::string& file)
{
    return "Der Druckauftrag konnte nicht in die Datei \"" + file + "\" geschrieben werden.";
}

// Three pages into the file as one command; the message of the error it raises.
std::string print_three_pages_into(ui::qt::QtPrinter& printer, const std::string& file)
{
    printer.qt_printer().setOutputFileName(QString::fromStdString(file));
    try {
        // An empty result means the command succeeded; otherwise the PrinterError's message is
        // returned.
        ui::print_command(&printer, [&] {
            for (const auto orientation : {ui::Orientation::landscape, ui::Orientation::portrait, ui::Orientation::landscape})
                print_page(printer, orientation);
        });
    } catch (const ui::PrinterError& e) {
        return e.what();
    }
    return {};
}

// A file that cannot take the pages ends the command with the error naming
// it; nothing at the name is touched, and nothing there blocks the print.
TEST(QtPrinterTest, AFileThatCannotBeWrittenRaisesThePrinterErrorNamingIt)
{
    velmora::test::TestFolder folder;
    const std::string pipe = folder.file("pipe.pdf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // limited.pdf holds older text that a failed print must not overwrite.
    const std::string limited = folder.write("limited.pdf", "ältere Seiten");
    ui::qt::QtPrinter printer;
    // Each of these must end in the error naming it: a file in a folder that does not exist,
    // /dev/full, where every write fails for lack of space, and the FIFO.
    for (const std::string& file : {folder.file("fehlt/plan.pdf"), std::string("/dev/full"), pipe}) {
        EXPECT_EQ(print_three_pages_into(printer, file), file_error(file));
    }
    {
        const velmora::test::FileSizeLimit limit(1000);
        // Under the 1000-byte limit the three pages cannot be written, and the error must name
        // limited.pdf.
        EXPECT_EQ(print_three_pages_into(printer, limited), file_error(limited));
    }
    EXPECT_EQ(velmora::test::TestFolder::read(limited), "ältere Seiten");
    EXPECT_TRUE(S_ISFIFO(file_mode(pipe)));

    // The printer is not left in a job.
    const std::string plan = folder.file("plan.pdf");
    EXPECT_EQ(print_three_pages_into(printer, plan), "");
    EXPECT_EQ(page_orientations(QString::fromStdString(plan)).size(), 3u);
}

// On a full disk the print fails with the error naming the file, and an older
// file of that name stays whole; no cut-off file and no temporary file remain.
TEST(QtPrinterTest, APrintOntoAFullDiskKeepsTheOlderFile)
{
    velmora::test::TestFolder folder;
    const std::string disk_folder = folder.file("disk");
    ASSERT_EQ(::mkdir(disk_folder.c_str(), 0755), 0);
    // The test uses a 16 KB disk mounted on disk_folder and is skipped when that disk cannot be
    // mounted.
    const velmora::test::SmallDisk disk(disk_folder, "16k");
    if (!disk.mounted())
        GTEST_SKIP() << velmora::test::SmallDisk::cannot_mount;
    const std::string file = disk_folder + "/plan.pdf";
    ui::qt::QtPrinter printer;
    ASSERT_EQ(print_three_pages_into(printer, file), "");
    const std::string older = velmora::test::TestFolder::read(file);
    // fill_up leaves the file fill taking up the remaining space.
    velmora::test::fill_up(disk_folder);

    EXPECT_EQ(print_three_pages_into(printer, file), file_error(file));
    EXPECT_TRUE(velmora::test::TestFolder::read(file) == older);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk_folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only fill and the intact older plan.pdf may remain, with no temporary or partial file beside
    // them.
    EXPECT_EQ(names, (std::vector<std::string>{"fill", "plan.pdf"}));
}

// Only OK takes the setup over; the dialog is the printer setup.
TEST(QtPrinterTest, TheSetupChangesThePrinterOnlyWithOk)
{
    velmora::test::TestFolder folder;
    const QString first = QString::fromStdString(folder.file("erste.pdf"));
    const QString other = QString::fromStdString(folder.file("andere.pdf"));
    ui::qt::QtPrinter printer;
    printer.qt_printer().setOutputFileName(first);

    // The two answers differ only in their last argument. With false the dialog closes without OK,
    // and nothing from the answer may be taken over.
    PrinterSetupAnswer abbrechen({}, other, true, false);
    abbrechen.install();
    printer.setup_dialog();
    ASSERT_TRUE(abbrechen.shown);
    EXPECT_EQ(abbrechen.title, QStringLiteral("Druckereinrichtung"));
    EXPECT_EQ(abbrechen.ok_text, QStringLiteral("OK"));
    // The setup dialog offers neither copies nor colour.
    EXPECT_FALSE(abbrechen.copies_offered);
    EXPECT_FALSE(abbrechen.colour_offered);
    EXPECT_EQ(printer.qt_printer().outputFileName(), first);
    EXPECT_EQ(printer.orientation(), ui::Orientation::portrait);

    PrinterSetupAnswer ok({}, other, true, true);
    ok.install();
    printer.setup_dialog();
    EXPECT_EQ(printer.qt_printer().outputFileName(), other);
    EXPECT_EQ(printer.orientation(), ui::Orientation::landscape);
}

} // namespace

#include "ui/qt/qt_printer.h"

#include "ui/qt/printer_setup.h"
#include "rtl/errors.h"
#include "rtl/record_file.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>
#include <cups/cups.h>
#include <string>

namespace ui::qt {

namespace {

constexpr const char* nicht_uebergeben = "Der Druckauftrag konnte dem Drucker nicht übergeben werden.";

PrinterError fehler_am_drucker(const char* satz, const QPrinter& printer)
{
    return PrinterError(std::string(satz) + "\nDrucker: " + printer.printerName().toStdString());
}

PrinterError fehler_an_datei(const QPrinter& printer)
{
    return PrinterError("Der Druckauftrag konnte nicht in die Datei \"" + printer.outputFileName().toStdString()
                        + "\" geschrieben werden.");
}

// Qt reports a job as printed once it has given it to CUPS, also when the
// scheduler refused it (a queue that accepts no jobs): the painter ends
// without a fault and the printer's state is idle. The scheduler's answer
// to the submission is left in libcups' last status of this thread.
void pruefe_uebergabe(const QPrinter& printer)
{
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return;
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
        throw fehler_am_drucker(nicht_uebergeben, printer);
    throw fehler_am_drucker("Der Druckauftrag wurde vom Drucker abgelehnt.", printer);
}

// Where the centre of a band of the pen's width lies across a line through
// pixel x: an odd width is centred on the pixel, an even one on its edge, so
// the band covers whole device pixels.
double band_centre(int x, int width) { return width % 2 == 1 ? x + 0.5 : x; }

} // namespace

PaperCanvas::PaperCanvas(QPaintDevice& device) : PainterCanvas(device, TextBox::none) {}

bool PaperCanvas::finish() { return !drawing() || painter().end(); }

bool PaperCanvas::begin()
{
    // The device may have changed its resolution since the last job.
    forget_metrics();
    if (!PainterCanvas::begin())
        return false;
    // Exact coverage: the geometry below lies on whole pixels, so a raster
    // device shows it as a vector device does.
    painter().setRenderHint(QPainter::Antialiasing, true);
    return true;
}

QFont PaperCanvas::device_font(const Font& canvas_font) const
{
    QFont result(QString::fromStdString(canvas_font.name));
    result.setPointSize(std::max(1, canvas_font.size)); // on the paper, at the device's resolution
    result.setBold(canvas_font.bold);
    return result;
}

void PaperCanvas::use_pen()
{
    QPen qpen(qt_color(pen.color));
    qpen.setWidth(std::max(1, pen.width)); // device pixels, not a cosmetic pen
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter().setPen(qpen);
    painter().setBrush(Qt::NoBrush);
}

void PaperCanvas::outline(int x1, int y1, int x2, int y2)
{
    // The pen's band lies inside the rectangle, as on screen; four strips
    // cover whole device pixels and leave no gaps at the corners.
    const int width = std::max(1, pen.width);
    const int w = x2 - x1;
    const int h = y2 - y1;
    const QColor colour = qt_color(pen.color);
    if (2 * width >= w || 2 * width >= h) {
        painter().fillRect(x1, y1, w, h, colour);
        return;
    }
    painter().fillRect(x1, y1, w, width, colour);
    painter().fillRect(x1, y2 - width, w, width, colour);
    painter().fillRect(x1, y1 + width, width, h - 2 * width, colour);
    painter().fillRect(x2 - width, y1 + width, width, h - 2 * width, colour);
}

void PaperCanvas::line(int x1, int y1, int x2, int y2)
{
    if (!drawing() || (x1 == x2 && y1 == y2))
        return;
    use_pen();
    // Along the line: from the start pixel's near edge to the end pixel's
    // near edge, so the end point is left out whichever way the line runs.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    const double shift_x = 0.5 - 0.5 * dx / length;
    const double shift_y = 0.5 - 0.5 * dy / length;
    QPointF from(x1 + shift_x, y1 + shift_y);
    QPointF to(x2 + shift_x, y2 + shift_y);
    // Across the line: the band of the pen's width covers whole pixels.
    const int width = std::max(1, pen.width);
    if (std::abs(dy) > std::abs(dx)) {
        from.setX(band_centre(x1, width));
        to.setX(band_centre(x2, width));
    } else {
        from.setY(band_centre(y1, width));
        to.setY(band_centre(y2, width));
    }
    painter().drawLine(from, to);
}

// Qt's PDF engine reports no failed write when the job ends, so a file is
// printed into memory and written from there by the saves' own routine.
struct QtPrinter::PdfInMemory {
    explicit PdfInMemory(const QPrinter& setup) : writer(&buffer)
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(setup.resolution());
        writer.setPageLayout(setup.pageLayout());
        writer.setTitle(setup.docName());
        writer.setCreator(setup.creator());
    }

    QBuffer buffer;
    QPdfWriter writer;
};

QtPrinter::QtPrinter()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), canvas_(std::make_unique<PaperCanvas>(*printer_))
{
}

QtPrinter::~QtPrinter()
{
    canvas_->end();
}

void QtPrinter::check_available() const
{
    if (!into_file() && printer_->printerName().isEmpty())
        throw PrinterError::none();
}

bool QtPrinter::into_file() const { return !printer_->outputFileName().isEmpty(); }

Orientation QtPrinter::orientation() const
{
    check_available();
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::landscape
                                                                          : Orientation::portrait;
}

void QtPrinter::set_orientation(Orientation orientation)
{
    check_available();
    // Also between the jobs of one command into a file: the next page takes it.
    printer_->setPageOrientation(orientation == Orientation::landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int QtPrinter::page_width() const
{
    check_available();
    return static_cast<int>(std::lround(printer_->pageRect(QPrinter::DevicePixel).width()));
}

int QtPrinter::page_height() const
{
    check_available();
    return static_cast<int>(std::lround(printer_->pageRect(QPrinter::DevicePixel).height()));
}

void QtPrinter::begin_doc()
{
    check_available();
    if (in_command_ && pdf_ && canvas_->drawing()) {
        // The command's next job: the next page of the same file.
        next_page();
        return;
    }
    drop_open_job();
    if (into_file()) {
        pdf_ = std::make_unique<PdfInMemory>(*printer_);
        canvas_->set_device(pdf_->writer);
    }
    // The prints have colour underlays; a printer that cannot print colour
    // makes its own greys. Qt would ask for grey wherever the queue does not
    // say that it prints colour.
    printer_->setColorMode(QPrinter::Color);
    if (!canvas_->begin())
        throw pdf_ ? fehler_an_datei(*printer_)
                   : fehler_am_drucker("Der Druckauftrag konnte nicht begonnen werden.", *printer_);
}

void QtPrinter::next_page()
{
    if (!pdf_) {
        printer_->newPage();
        return;
    }
    // The printer's setup holds the orientation that the print chose for this page.
    pdf_->writer.setPageLayout(printer_->pageLayout());
    if (!pdf_->writer.newPage())
        throw fehler_an_datei(*printer_);
}

void QtPrinter::new_page()
{
    if (canvas_->drawing())
        next_page();
}

void QtPrinter::end_doc()
{
    if (in_command_ && pdf_)
        return; // the file takes the command's next job as its next page
    finish_job();
}

void QtPrinter::finish_job()
{
    const bool fertig = canvas_->finish();
    if (pdf_) {
        const std::unique_ptr<PdfInMemory> pdf = std::move(pdf_);
        canvas_->set_device(*printer_);
        if (!fertig)
            throw fehler_an_datei(*printer_);
        write_file(*pdf);
        return;
    }
    if (!fertig || printer_->printerState() == QPrinter::Error)
        throw fehler_am_drucker(nicht_uebergeben, *printer_);
    pruefe_uebergabe(*printer_);
}

void QtPrinter::write_file(const PdfInMemory& pdf) const
{
    const QByteArray& bytes = pdf.buffer.data();
    try {
        rtl::write_file_atomically(printer_->outputFileName().toStdString(), bytes.constData(),
                                   static_cast<std::size_t>(bytes.size()));
    } catch (const rtl::InOutError&) {
        throw fehler_an_datei(*printer_);
    }
}

void QtPrinter::drop_open_job()
{
    // A job left open by a failed print; pages of a file that were never
    // finished are no file.
    canvas_->end();
    pdf_.reset();
    canvas_->set_device(*printer_);
}

void QtPrinter::begin_command()
{
    drop_open_job();
    in_command_ = true;
}

void QtPrinter::end_command()
{
    in_command_ = false;
    if (canvas_->drawing())
        finish_job();
}

void QtPrinter::abandon_command()
{
    if (!pdf_) {
        end_command(); // a printer prints what it was handed
        return;
    }
    in_command_ = false;
    drop_open_job();
}

void QtPrinter::setup_dialog(QWidget* parent) { run_printer_setup(*printer_, parent); }

} // namespace ui::qt

#include "ui/qt/qt_printer.h"

#include "ui/qt/application.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

namespace ui::qt {

namespace {

constexpr const char* auftrag_gescheitert = "Der Druckauftrag konnte nicht begonnen werden";

// Where the centre of a band of the pen's width lies across a line through
// pixel x: an odd width is centred on the pixel, an even one on its edge, so
// the band covers whole device pixels.
double band_centre(int x, int width) { return width % 2 == 1 ? x + 0.5 : x; }

} // namespace

PaperCanvas::PaperCanvas(QPaintDevice& device) : PainterCanvas(device, TextBox::none) {}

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
    if (printer_->outputFileName().isEmpty() && printer_->printerName().isEmpty())
        throw PrinterError::none();
}

Orientation QtPrinter::orientation() const
{
    check_available();
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::landscape
                                                                          : Orientation::portrait;
}

void QtPrinter::set_orientation(Orientation orientation)
{
    check_available();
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
    canvas_->end(); // a job left open by a failed print
    if (!canvas_->begin())
        throw PrinterError(auftrag_gescheitert);
}

void QtPrinter::new_page()
{
    if (canvas_->drawing())
        printer_->newPage();
}

void QtPrinter::end_doc() { canvas_->end(); }

void QtPrinter::setup_dialog(QWidget* parent)
{
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    Application::instance().show_modal(dialog);
}

} // namespace ui::qt

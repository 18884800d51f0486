#pragma once

#include "ui/printer.h"
#include "ui/qt/painter_canvas.h"

#include <memory>

class QPrinter;
class QWidget;

namespace ui::qt {

// A canvas on paper: texts have no box of their own, font sizes are points
// on the paper at the device's resolution, pen widths are device pixels and
// lines and outlines are laid exactly onto the device's pixels (on a vector
// device such as a PDF file too). It draws only between begin() and end();
// pen, brush and font stay from one job to the next.
class PaperCanvas : public PainterCanvas {
public:
    explicit PaperCanvas(QPaintDevice& device);

    bool begin();
    using PainterCanvas::drawing;
    using PainterCanvas::set_device;
    using PainterCanvas::end;
    // Ends the job; false when the device could not finish it.
    bool finish();

    void line(int x1, int y1, int x2, int y2) override;

protected:
    QFont device_font(const Font& canvas_font) const override;
    void outline(int x1, int y1, int x2, int y2) override;

private:
    void use_pen();
};

// The system printer on QPrinter: a CUPS printer or, once the user chose it
// in the setup dialog, a PDF file. Without either there is no printer, and
// every use raises PrinterError("Zur Zeit ist kein Standard-Drucker gewählt").
// Every job asks for colour. A job that cannot be started, written or handed
// over (a queue that refuses jobs) raises a PrinterError naming the printer
// or the file. Into a file, the jobs of one command are the pages of one file;
// they are gathered in memory and the file is written whole when the command
// ends, as the saves write theirs, so a failed print never leaves a partial
// file at the name and keeps an older file of that name as it was; a command
// that ends in an error writes no file at all.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    Orientation orientation() const override;
    void set_orientation(Orientation orientation) override;
    int page_width() const override;
    int page_height() const override;

    void begin_doc() override;
    void new_page() override;
    void end_doc() override;
    Canvas& canvas() override { return *canvas_; }
    void begin_command() override;
    void end_command() override;
    void abandon_command() override;

    // "Druckereinrichtung...": Qt's print dialog titled "Druckereinrichtung"
    // with the choices that the prints read. Only its "OK" takes the printer,
    // paper, orientation or output file over, for the rest of the run;
    // "Abbrechen" leaves the printer as it was.
    void setup_dialog(QWidget* parent = nullptr);

    // The QPrinter itself (tests print into a PDF file through it).
    QPrinter& qt_printer() { return *printer_; }

private:
    struct PdfInMemory;

    void check_available() const;
    bool into_file() const;
    void drop_open_job();
    void next_page();
    void finish_job();
    void write_file(const PdfInMemory& pdf) const;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PaperCanvas> canvas_;
    std::unique_ptr<PdfInMemory> pdf_; // the pages of a print into a file
    bool in_command_ = false;
};

} // namespace ui::qt

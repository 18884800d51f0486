#pragma once

#include "ui/canvas.h"
#include "rtl/errors.h"

#include <functional>

namespace ui {

enum class Orientation { portrait, landscape };

// The system printer failed or there is none ("Zur Zeit ist kein Standard-Drucker gewählt"),
// or a job could not be started, written or handed over to it.
class PrinterError : public rtl::Error {
public:
    using rtl::Error::Error;

    // There is no printer to print on.
    static PrinterError none() { return PrinterError("Zur Zeit ist kein Standard-Drucker gewählt"); }
};

// The system printer as the prints see it: its orientation, the size of its
// printable area in device pixels, and one job of pages at a time. Its canvas
// keeps font, pen and brush between jobs; on paper a text has no box of its
// own and font sizes are points on the paper.
class Printer {
public:
    virtual ~Printer() = default;

    virtual Orientation orientation() const = 0;     // raises PrinterError without a printer
    virtual void set_orientation(Orientation orientation) = 0;
    virtual int page_width() const = 0;              // printable width in device pixels
    virtual int page_height() const = 0;

    virtual void begin_doc() = 0;
    virtual void new_page() = 0;
    virtual void end_doc() = 0;
    virtual Canvas& canvas() = 0;                    // draws on the current page between begin_doc and end_doc

    // The jobs between begin_command and end_command belong to one command of
    // the user. A printer still gets one job each; a file gets them all, one
    // after the other, as the pages of that one file.
    virtual void begin_command() {}
    virtual void end_command() {}
    // The command ended in an error: a printer keeps the jobs handed over
    // before it, a file gets nothing of the command.
    virtual void abandon_command() { end_command(); }
};

// Runs the prints of one command as one command of the printer; on a printer
// the pages done before a failure stay printed, into a file a failed command
// writes nothing. Without a printer the prints run as
// they are and raise PrinterError::none() themselves.
inline void print_command(Printer* printer, const std::function<void()>& prints)
{
    if (printer == nullptr) {
        prints();
        return;
    }
    printer->begin_command();
    try {
        prints();
    } catch (...) {
        try {
            printer->abandon_command();
        } catch (...) { // the first failure is the one to report
        }
        throw;
    }
    printer->end_command();
}

// The printer to print on, or PrinterError::none() when there is none.
inline Printer& available_printer(Printer* printer)
{
    if (printer == nullptr)
        throw PrinterError::none();
    return *printer;
}

} // namespace ui

/*
 * Imitates a printer: each begin_doc opens a job, and the ops drawn on the one canvas move into
 * that job as a page at each new_page and at end_doc. The page size follows the orientation. The
 * orientation, size and begin_doc calls throw PrinterError while available is false.
 */
#include "ui/recording_printer.h"

namespace ui {

RecordingPrinter::RecordingPrinter(int portrait_width, int portrait_height)
    : portrait_width_(portrait_width), portrait_height_(portrait_height)
{
}

void RecordingPrinter::check_available() const
{
    if (!available)
        throw PrinterError::none();
}

Orientation RecordingPrinter::orientation() const
{
    check_available();
    return orientation_;
}

void RecordingPrinter::set_orientation(Orientation orientation)
{
    check_available();
    orientation_ = orientation;
}

int RecordingPrinter::page_width() const
{
    check_available();
    // Landscape swaps the portrait sides: with the defaults, the page is 6600 wide and 4800 high.
    return orientation_ == Orientation::portrait ? portrait_width_ : portrait_height_;
}

int RecordingPrinter::page_height() const
{
    check_available();
    return orientation_ == Orientation::portrait ? portrait_height_ : portrait_width_;
}

void RecordingPrinter::begin_doc()
{
    check_available();
    // The job is stamped with the number of the command in progress (counted from 1 by
    // begin_command), or with 0 outside a command. Emptying the canvas keeps drawing done before
    // the job out of its first page.
    jobs.push_back(Job{orientation_, {}, in_command_ ? commands_ : 0});
    canvas_.clear();
    in_job_ = true;
}

void RecordingPrinter::close_page()
{
    // Needs an open job: without an earlier begin_doc, jobs is empty and back() is undefined.
    jobs.back().pages.push_back(canvas_.ops);
    canvas_.clear();
}

void RecordingPrinter::new_page() { close_page(); }

void RecordingPrinter::end_doc()
{
    close_page();
    in_job_ = false;
}

void RecordingPrinter::begin_command()
{
    ++commands_;
    in_command_ = true;
}

void RecordingPrinter::end_command() { in_command_ = false; }

} // namespace ui

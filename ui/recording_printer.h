#pragma once

#include "ui/printer.h"
#include "ui/recording_canvas.h"

#include <vector>

namespace ui {

// A printer of fixed printable size that records every job, page by page.
class RecordingPrinter : public Printer {
public:
    struct Job {
        Orientation orientation;
        std::vector<std::vector<DrawOp>> pages;
        int command; // 0 outside any command, else the command's number from 1
    };

    RecordingPrinter(int portrait_width = 4800, int portrait_height = 6600);

    std::vector<Job> jobs;
    bool available = true; // false: behaves as a machine without a printer

    Orientation orientation() const override;
    void set_orientation(Orientation orientation) override;
    int page_width() const override;
    int page_height() const override;
    void begin_doc() override;
    void new_page() override;
    void end_doc() override;
    Canvas& canvas() override { return canvas_; }
    void begin_command() override;
    void end_command() override;

    bool in_job() const { return in_job_; }

private:
    void check_available() const;
    void close_page();

    int portrait_width_;
    int portrait_height_;
    Orientation orientation_ = Orientation::portrait;
    RecordingCanvas canvas_;
    bool in_job_ = false;
    int commands_ = 0;
    bool in_command_ = false;
};

} // namespace ui

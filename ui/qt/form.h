#pragma once

#include "ui/modal_result.h"

#include <QDialog>
#include <string>

namespace ui::qt {

// A window of the program other than the main window: created once at
// start, shown modally, closed with a modal result.
class Form : public QDialog {
public:
    Form(const std::string& caption, int client_width, int client_height, QWidget* parent = nullptr);

    // Closes the window with the result, as a button with a modal result does.
    void close_with(ModalResult result);
    ModalResult modal_result() const { return static_cast<ModalResult>(result()); }

    // Shows the window modally through the application.
    ModalResult show_modal();

    void set_fixed_frame(bool fixed);
};

} // namespace ui::qt

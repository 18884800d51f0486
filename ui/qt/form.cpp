/*
 * Sets up secondary windows and shows them modally through the application, where a test hook may
 * answer instead.
 */
#include "ui/qt/form.h"

#include "ui/qt/application.h"

namespace ui::qt {

Form::Form(const std::string& caption, int client_width, int client_height, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(caption));
    resize(client_width, client_height);
}

void Form::close_with(ModalResult result) { done(static_cast<int>(result)); }

ModalResult Form::show_modal()
{
    // Reset first, so a hook that never closes the window leaves modal_result() at none, not at an
    // earlier result.
    setResult(static_cast<int>(ModalResult::none));
    return Application::instance().show_modal(*this);
}

void Form::set_fixed_frame(bool fixed)
{
    if (fixed)
        setFixedSize(size());
    else
        setMinimumSize(0, 0);
}

} // namespace ui::qt

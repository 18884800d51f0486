#pragma once

#include "ui/modal_result.h"
#include "ui/prompter.h"

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

class QDialog;

namespace ui::qt {

// The application object: its title heads every message box, and every event
// handler runs inside guard(), which shows a failure in the default error box
// and ends only that handler.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // The windows are laid out in screen pixels and are not scaled with the
    // screen's pixel density; call before the application object exists.
    static void keep_screen_pixels();

    static Application& instance();

    void set_title(const std::string& title);
    const std::string& title() const { return title_; }

    void set_prompter(Prompter& prompter);
    Prompter& prompter() { return *prompter_; }

    template <class F>
    void guard(F&& handler) noexcept
    {
        try {
            handler();
        } catch (const std::exception& failure) {
            report(failure);
        } catch (...) {
            report_unknown();
        }
    }

    // A slot for a Qt signal that runs f inside guard(); the signal's
    // arguments are not passed on.
    template <class F>
    auto handler(F f)
    {
        return [this, f](auto&&...) { guard(f); };
    }

    void report(const std::exception& failure);

    // Shows a dialog modally; tests replace the way through modal_hook.
    ModalResult show_modal(QDialog& dialog);
    std::function<ModalResult(QDialog&)> modal_hook;

    // Loads Qt's German texts (buttons "Ja"/"Nein", the file dialogs).
    void load_german_translation();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report_unknown();

    std::string title_;
    Prompter* prompter_;
};

// The one door of every window to questions, hints, error boxes and file
// dialogs: the prompter of the running application (a scripted one in tests).
inline Prompter& prompter() { return Application::instance().prompter(); }

} // namespace ui::qt

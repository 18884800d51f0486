#include "ui/qt/application.h"

#include "ui/qt/qt_prompter.h"

#include <QDialog>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui::qt {

namespace {
QtPrompter& default_prompter()
{
    static QtPrompter prompter;
    return prompter;
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv), prompter_(&default_prompter())
{
    // The windows are laid out for "MS Sans Serif"; where that face is missing,
    // Liberation Sans (Arial's metrics) keeps the texts within their room, on
    // screen and on paper alike.
    QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans"});
}

void Application::keep_screen_pixels() { qputenv("QT_ENABLE_HIGHDPI_SCALING", "0"); }

Application& Application::instance() { return *static_cast<Application*>(QCoreApplication::instance()); }

void Application::set_title(const std::string& title)
{
    title_ = title;
    prompter_->title = title;
    setApplicationName(QString::fromStdString(title));
}

void Application::set_prompter(Prompter& prompter)
{
    prompter_ = &prompter;
    prompter_->title = title_;
}

void Application::report(const std::exception& failure) { prompter_->show_error(failure.what()); }

void Application::report_unknown() { prompter_->show_error("Unbekannter Fehler"); }

ModalResult Application::show_modal(QDialog& dialog)
{
    if (modal_hook)
        return modal_hook(dialog);
    return static_cast<ModalResult>(dialog.exec());
}

void Application::load_german_translation()
{
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Last line of defence: handlers are guarded themselves, but nothing may
    // leave an event through Qt's frames.
    bool handled = false;
    guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace ui::qt

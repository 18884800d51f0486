/*
 * Shows the prompter's message boxes and file dialogs with Qt widgets, each parented to the active
 * window and titled with the prompter's title. Opening and saving share one dialog routine that
 * differs only in its accept mode. That routine turns the stored filter text into Qt's syntax
 * through qt_name_filter and strips a leading "*." from the default extension. A cancelled dialog
 * yields nothing.
 */
#include "ui/qt/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace ui::qt {

namespace {

// May be null when no window of the application is active; the boxes and dialogs are then shown
// without a parent.
QWidget* active_window() { return QApplication::activeWindow(); }

std::optional<std::string> run_file_dialog(const FileDialogSetup& dialog_setup, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(active_window());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // An open dialog takes any name: a missing file is then reported by the
    // command that opens it, with the message that names it.
    dialog.setFileMode(QFileDialog::AnyFile);
    // No question before an existing file is replaced, as the user expects from this program.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(qt_name_filter(dialog_setup.filter));
    QString suffix = QString::fromStdString(dialog_setup.default_extension);
    // A default extension given as "*.vlm" becomes "vlm", the form setDefaultSuffix takes; an
    // empty one sets no suffix at all.
    if (suffix.startsWith("*."))
        suffix = suffix.mid(2);
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    // Cancelling, or accepting with nothing selected, yields nullopt; otherwise the first selected
    // path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

} // namespace

QString qt_name_filter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Parts are read in pairs of description and pattern, and an odd last part has no pattern and
    // is dropped: "Velmora|*.vlm|All|*.a;*.b" gives "Velmora (*.vlm);;All (*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return filters.join(";;");
}

void QtPrompter::show_error(const std::string& message)
{
    QMessageBox::critical(active_window(), QString::fromStdString(title), QString::fromStdString(message));
}

bool QtPrompter::confirm(const std::string& question)
{
    // Only a Yes answer returns true, and Yes is the default button.
    return QMessageBox::question(active_window(), QString::fromStdString(title), QString::fromStdString(question),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

void QtPrompter::inform(const std::string& message)
{
    QMessageBox::information(active_window(), QString::fromStdString(title), QString::fromStdString(message));
}

std::optional<std::string> QtPrompter::open_file_name(const FileDialogSetup& dialog_setup)
{
    return run_file_dialog(dialog_setup, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtPrompter::save_file_name(const FileDialogSetup& dialog_setup)
{
    return run_file_dialog(dialog_setup, QFileDialog::AcceptSave);
}

} // namespace ui::qt

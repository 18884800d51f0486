#include "ui/qt/printer_setup.h"

#include "ui/qt/application.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

namespace ui::qt {

namespace {

// The dialog's own widgets by the names Qt gives them.
void hide_unread_choices(QPrintDialog& dialog)
{
    if (auto* colour = dialog.findChild<QGroupBox*>(QStringLiteral("colorMode")))
        colour->hide();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    auto* copies = dialog.findChild<QWidget*>(QStringLiteral("copiesTab"));
    if (tabs && copies && tabs->indexOf(copies) >= 0)
        tabs->setTabVisible(tabs->indexOf(copies), false);
}

// Qt shows its groups again when the dialog opens and for each printer picked.
class UnreadChoicesHidden : public QObject {
public:
    explicit UnreadChoicesHidden(QPrintDialog& dialog) : QObject(&dialog), dialog_(dialog)
    {
        dialog.installEventFilter(this);
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            connect(printers, &QComboBox::currentIndexChanged, this, [this] { hide_unread_choices(dialog_); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show)
            hide_unread_choices(dialog_);
        return false;
    }

private:
    QPrintDialog& dialog_;
};

} // namespace

void copy_printer_setup(const QPrinter& from, QPrinter& to)
{
    if (!from.outputFileName().isEmpty()) {
        to.setOutputFormat(QPrinter::PdfFormat);
        to.setOutputFileName(from.outputFileName());
    } else {
        to.setOutputFileName(QString());
        to.setOutputFormat(QPrinter::NativeFormat);
        to.setPrinterName(from.printerName());
    }
    to.setPageLayout(from.pageLayout());
    to.setDuplex(from.duplex());
}

bool run_printer_setup(QPrinter& printer, QWidget* parent)
{
    // Qt's dialog changes its printer as soon as another one is picked in its
    // list, before the user has decided.
    QPrinter choice(QPrinter::HighResolution);
    copy_printer_setup(printer, choice);
    QPrintDialog dialog(&choice, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    new UnreadChoicesHidden(dialog); // owned by the dialog
    if (Application::instance().show_modal(dialog) != ModalResult::ok)
        return false;
    copy_printer_setup(choice, printer);
    return true;
}

} // namespace ui::qt

#pragma once

#include "ui/qt/application.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

// Answers the next "Druckereinrichtung" as a user would: picks an entry of
// its printer list (a queue by name, or the PDF file with the file's name),
// perhaps changes the page, and closes it with OK or "Abbrechen". Notes
// what the dialog offered.
struct PrinterSetupAnswer {
    PrinterSetupAnswer(QString printer_name, QString file_name, bool turn_to_landscape, bool with_ok)
        : printer(std::move(printer_name)), file(std::move(file_name)), landscape(turn_to_landscape), ok(with_ok)
    {
    }

    QString printer; // a queue's name; empty: the PDF file
    QString file;    // for the PDF file
    bool landscape;
    bool ok;

    bool shown = false;
    QString title;
    QString ok_text;
    bool copies_offered = true;
    bool colour_offered = true;

    void install()
    {
        ui::qt::Application::instance().modal_hook = [this](QDialog& dialog) {
            auto& setup = dynamic_cast<QPrintDialog&>(dialog);
            shown = true;
            setup.show(); // as its modal loop does: Qt fills the dialog when it opens
            auto* printers = setup.findChild<QComboBox*>(QStringLiteral("printers"));
            printers->setCurrentIndex(printer.isEmpty() ? printers->count() - 1 : printers->findText(printer));
            if (printer.isEmpty())
                setup.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
            if (landscape) // as the page setup of "Eigenschaften" does
                setup.printer()->setPageOrientation(QPageLayout::Landscape);
            title = setup.windowTitle();
            ok_text = setup.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
            auto* tabs = setup.findChild<QTabWidget*>(QStringLiteral("tabs"));
            copies_offered = tabs->isTabVisible(tabs->indexOf(setup.findChild<QWidget*>(QStringLiteral("copiesTab"))));
            colour_offered = !setup.findChild<QGroupBox*>(QStringLiteral("colorMode"))->isHidden();
            if (ok)
                setup.accept();
            else
                setup.reject();
            ui::qt::Application::instance().modal_hook = nullptr;
            return static_cast<ui::ModalResult>(setup.result());
        };
    }
};

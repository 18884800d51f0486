#pragma once

class QPrinter;
class QWidget;

namespace ui::qt {

// "Druckereinrichtung": Qt's print dialog as the printer setup. It works on
// a copy of the printer's setup, so that only "OK" changes the printer;
// "Abbrechen" or the close box leave it as it was. It offers the printer (or
// a PDF file), the paper, the orientation and the duplex mode, and hides
// what no print reads: page range, copies, collation and the colour mode
// (every job asks for colour). Returns whether the setup was taken over.
bool run_printer_setup(QPrinter& printer, QWidget* parent = nullptr);

// The setup that the dialog chooses, from one printer onto another: the
// printer or output file, the page layout and the duplex mode.
void copy_printer_setup(const QPrinter& from, QPrinter& to);

} // namespace ui::qt

#pragma once

#include "ui/canvas.h"
#include "ui/printer.h"

#include <string_view>

namespace model {

// The page of the running print job in logical units (800 x 1100 upright,
// 1100 x 800 across): every point goes through druck_x and druck_y, in the
// orientation set on the printer at the time of the call; pen widths and font
// sizes are not scaled. Every print of the system draws through it: the plan
// prints, the substitution plan and the card index prints.
class druckblatt {
public:
    explicit druckblatt(ui::Printer& drucker) : drucker_(drucker) {}

    int x(int v) const;
    int y(int v) const;

    // Black pen of the width in device pixels.
    void stift(int breite);
    void linie(int x1, int y1, int x2, int y2);
    // (x1, y1) to (x2, y2) with the current pen and brush.
    void rechteck(int x1, int y1, int x2, int y2);
    // Outline of (x1, y1) to (x2, y2) with the current pen; no filling.
    void rahmen(int x1, int y1, int x2, int y2);
    // The text in the canvas's font as it stands, placed by its top left
    // corner; an empty text goes to the canvas too.
    void text(int x, int y, std::string_view ansi_text);
    // The text in the canvas's font at the size in points, placed by its top
    // left corner, without a background of its own; an empty text prints
    // nothing (the size is set all the same).
    void text(int punkte, int x, int y, std::string_view ansi_text);
    // A solid fill in the colour of (x1, y1) to (x2, y2), right and bottom
    // edges excluded, without an outline; the brush is left without filling.
    void unterlage(ui::Color farbe, int x1, int y1, int x2, int y2);

    ui::Printer& drucker() { return drucker_; }
    ui::Canvas& canvas() { return drucker_.canvas(); }

private:
    ui::Printer& drucker_;
};

} // namespace model

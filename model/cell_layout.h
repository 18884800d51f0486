#pragma once

#include "model/plan_model.h"
#include "ui/canvas.h"

#include <string_view>

namespace model {

// Geometry of the day grid on the main window's image: 20 columns of cells
// by 10 rows, each row of a lesson split into the bands teacher, subject and
// room. Column 0 heads the periods, row 0 the classes.
inline constexpr int bildbreite = 1000;
inline constexpr int bildhoehe = 750;
inline constexpr int zellbreite = 50;
inline constexpr int zellhoehe = 75;
inline constexpr int bandhoehe = 25;

// Text sizes in points of the cell pictures.
inline constexpr int schrift_gross = 12;  // class names, period labels, day, single teacher
inline constexpr int schrift_mittel = 10; // subject and room of a single lesson
inline constexpr int schrift_klein = 8;   // headers' small texts and split lessons

// The font of the main window's hidden label: every picture of the main
// window starts from it and sets only sizes and colours.
ui::Font grundschrift();

enum class band { lehrer, fach, raum };

// The text of one band of a lesson.
std::string_view bandtext(const stundentyp& s, band b);

// Place and size in points of one text of a lesson cell.
struct textplatz {
    int x;
    int y;
    int groesse;
    friend bool operator==(const textplatz&, const textplatz&) = default;
};

// A class shows its lesson split into halves as soon as its right slot
// holds anything; otherwise the left lesson stands large and alone.
bool ist_geteilt(const plantyp& plan, int tag, int stunde, int klasse);

// Where the text of one band of plan column spalte stands in period row
// stunde. A class that is not split shows both of its columns at the large
// places of the single lesson.
textplatz textplatz_von(int spalte, int stunde, band b, bool geteilt);

} // namespace model

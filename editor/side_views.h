#pragma once

#include "editor/model_vocabulary.h"
#include "model/options.h"
#include "rtl/short_string.h"
#include "ui/canvas.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace editor {

// The ten pictures of the side views below the day grid, Image2 to Image11,
// on the four pages of the page control. Every view starts by painting its
// blanking rectangle (0, 0)-(leer_breite, leer_hoehe); where that is higher
// than the picture, its lower edge lies outside and is not seen.
struct ansichtsbild {
    int nummer; // 2 .. 11, as in Image2 .. Image11
    int seite;  // page of the page control: 0 "Lehrer/Raum", 1 "Klasse", 2 "alle Klassen", 3 "alle Lehrer"
    int links;
    int oben;
    int breite;
    int hoehe;
    int leer_breite;
    int leer_hoehe;
};

inline constexpr int erstes_ansichtsbild = 2;
inline constexpr int letztes_ansichtsbild = 11;

inline constexpr std::array<ansichtsbild, 10> ansichtsbilder = {{
    {2, 0, 0, 3, 140, 150, 140, 150},   // week of the left-hand teacher
    {3, 0, 144, 3, 140, 150, 140, 150}, // week of the right-hand teacher
    {4, 0, 296, 3, 140, 150, 140, 150}, // week of the left-hand room
    {5, 0, 443, 3, 140, 150, 140, 150}, // week of the right-hand room
    {6, 2, 40, 24, 500, 90, 500, 100},  // target and actual hours of the classes
    {7, 1, 48, 0, 280, 150, 280, 151},  // week of the class
    {8, 1, 360, 0, 80, 150, 80, 151},   // teacher tally of the class
    {9, 1, 456, 0, 80, 150, 80, 151},   // subject tally of the class
    {10, 3, 40, 8, 500, 60, 500, 61},   // teacher table entries 1 to 19
    {11, 3, 40, 80, 500, 60, 500, 61},  // teacher table entries 20 to 38
}};

constexpr const ansichtsbild& ansichtsbild_nr(int nummer) { return ansichtsbilder[static_cast<std::size_t>(nummer - 2)]; }

// The font of every side view: the main window's base font at 7 points.
ui::Font ansichtsschrift();

// White brush, black one-pixel pen, and the picture's blanking rectangle.
void zeichne_leerfeld(ui::Canvas& c, const ansichtsbild& bild);

// The blanking rectangle and the font: how every view begins.
void beginne_ansicht(ui::Canvas& c, const ansichtsbild& bild);

// The period numbers down the left edge of a week, period p at (2, 15p).
void zeichne_stundennummern(ui::Canvas& c, const optionen_t& opt);

// Black one-pixel grid lines drawn over a finished view: vertical lines at
// x = spaltenbreite * i for i = erste_spalte .. letzte_spalte from y 0 to
// linienhoehe, then horizontal ones at y = zeilenhoehe * j for j =
// erste_zeile .. letzte_zeile from x 0 to linienbreite.
struct gitter {
    int spaltenbreite;
    int erste_spalte;
    int letzte_spalte;
    int linienhoehe;
    int zeilenhoehe;
    int erste_zeile;
    int letzte_zeile;
    int linienbreite;
};
void zeichne_gitter(ui::Canvas& c, const gitter& g);

// A teacher code as one number, so that the views can look a code up in the
// whole week without comparing texts: equal texts give equal numbers. A text
// longer than seven characters equals no code of the plan and gets a number
// that no such code has.
inline std::uint64_t kuerzel_schluessel(std::string_view text)
{
    constexpr std::size_t hoechstens = 7;
    if (text.size() > hoechstens)
        return ~std::uint64_t{0};
    std::uint64_t wert = 0;
    if (!text.empty())
        std::memcpy(&wert, text.data(), text.size());
    return wert | (std::uint64_t{text.size()} << 56);
}
template <std::size_t N>
std::uint64_t kuerzel_schluessel(const rtl::ShortString<N>& s)
{
    return kuerzel_schluessel(s.text());
}

} // namespace editor

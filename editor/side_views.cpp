/*
 * Shared drawing steps of the side views. Each view begins with beginne_ansicht, which blanks its
 * rectangle and sets the 7-point font, then draws its content, and ends with zeichne_gitter over
 * it.
 */
#include "editor/side_views.h"

#include "model/plan_model.h"

#include <string>

namespace editor {

namespace {
constexpr int ansichtsgroesse = 7; // points
constexpr int zeilenabstand = 15;  // rows of the week pictures
} // namespace

ui::Font ansichtsschrift() { return ui::Font{"Arial", ansichtsgroesse, ui::colors::black, false}; }

void zeichne_leerfeld(ui::Canvas& c, const ansichtsbild& bild)
{
    c.brush = ui::Brush{ui::colors::white, false};
    c.pen = ui::Pen{ui::colors::black, 1};
    c.rectangle(0, 0, bild.leer_breite, bild.leer_hoehe);
}

void beginne_ansicht(ui::Canvas& c, const ansichtsbild& bild)
{
    zeichne_leerfeld(c, bild);
    c.font = ansichtsschrift();
}

void zeichne_stundennummern(ui::Canvas& c, const optionen_t& opt)
{
    // Rows are 15 pixels apart, so period p's number sits at y 15p and the header row above it
    // stays free.
    for (int p = 1; p <= stunden; ++p)
        c.text(2, zeilenabstand * p, std::to_string(opt.stundennummer(p)));
}

void zeichne_gitter(ui::Canvas& c, const gitter& g)
{
    c.pen = ui::Pen{ui::colors::black, 1};
    // Both loops include their first and their last index.
    for (int i = g.erste_spalte; i <= g.letzte_spalte; ++i)
        c.line(g.spaltenbreite * i, 0, g.spaltenbreite * i, g.linienhoehe);
    for (int j = g.erste_zeile; j <= g.letzte_zeile; ++j)
        c.line(0, g.zeilenhoehe * j, g.linienbreite, g.zeilenhoehe * j);
}

} // namespace editor

#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "substitution/substitution_table.h"
#include "ui/canvas.h"

#include <optional>

namespace substitution {

// The small grid of the substitution window: six days by nine periods, the
// slot of day d and period p covering (40d, 20p) to (40d+40, 20p+20).
inline constexpr int raster_breite = 281;
inline constexpr int raster_hoehe = 200;
inline constexpr int feld_breite = 40;
inline constexpr int feld_hoehe = 20;

inline constexpr ui::Color frei_gruen{0, 128, 0};

struct rasterfeld {
    int tag;
    int stunde;
    friend bool operator==(rasterfeld, rasterfeld) = default;
};

struct raster_daten {
    const vertretungstabelle& vertretung;
    const wochentexte& texte; // what each slot shows of the absent teacher's lessons
    const model::plantyp& plan;
    const model::lehrertabelle_t& lehrertabelle;
    const model::optionen_t& optionen;
    ui::Font schrift;         // the window's grid font; its size is set here
    int wahl_tag;             // 0: nothing selected
    int wahl_stunde;
};

// Draws the whole grid anew over whatever was there.
void zeichne_vertretungsraster(ui::Canvas& canvas, const raster_daten& daten);

// The two marks of a selected slot, in the given colour; the pen is black afterwards.
void zeichne_wahlmarken(ui::Canvas& canvas, rasterfeld feld, ui::Color farbe);

// The slot under a press at (x, y), when it lies in the six days and nine
// periods and holds a lesson of the absent teacher.
std::optional<rasterfeld> feld_unter_maus(const vertretungstabelle& vertretung, int x, int y);

} // namespace substitution

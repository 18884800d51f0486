#pragma once

#include "editor/model_vocabulary.h"
#include "model/plan_model.h"
#include "ui/canvas.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace editor {

// The teacher codes of every slot of the plan, taken once per drawing so
// that the 38 entries of "alle Lehrer" look themselves up in the whole week
// without comparing texts.
class lehrerbelegung {
public:
    explicit lehrerbelegung(const plantyp& plan);

    // Whether one of the 40 columns of (tag, stunde) has the teacher.
    bool haelt(std::uint64_t kuerzel, int tag, int stunde) const;
    bool haelt_spalte(std::uint64_t kuerzel, int tag, int stunde, int spalte) const;

private:
    const std::uint64_t* periode(int tag, int stunde) const;

    std::array<std::uint64_t, tage * stunden * spalten> schluessel_;
};

// What "alle Lehrer" shows of one teacher for the lesson cell (tag, stunde,
// klasse): the periods he holds in the week, whether he is free in the
// cell's period and holds the period before or after it on that day, and
// the periods in which he teaches the class (both columns of a period count
// once).
struct lehrereinsatz {
    int ist = 0;
    bool frei = false;
    bool davor = false;
    bool danach = false;
    int in_klasse = 0;
    friend bool operator==(const lehrereinsatz&, const lehrereinsatz&) = default;
};
lehrereinsatz einsatz_von(const lehrerbelegung& belegung, std::string_view kuerzel, int tag, int stunde, int klasse);

// "alle Lehrer" shows the entries 1 to 38 of the table, entry i at x =
// 25i on Image10 up to entry 19 and at x = 25(i-19) on Image11 from 20 on.
inline constexpr int gezeigte_eintraege = 38;
inline constexpr int eintraege_je_bild = 19;
constexpr int eintrag_x(int eintrag) { return 25 * (eintrag <= eintraege_je_bild ? eintrag : eintrag - eintraege_je_bild); }

// "alle Klassen" on Image6: target and actual periods of every named class,
// the actual ones red above a target that is a whole number; a target that
// is no number is shown as it stands and compared with nothing.
void zeichne_alle_klassen(ui::Canvas& c, const plantyp& plan);

// "alle Lehrer" on Image10 (entries 1 to 19) and Image11 (20 to 38) for the
// lesson cell (tag, stunde, klasse): code, target and actual periods, a lime
// or yellow box for a teacher free in the cell's period (lime when he
// teaches right before or after it) and his periods in the class. A target
// that is no number is shown as it stands and compared with nothing.
void zeichne_alle_lehrer(ui::Canvas& bild10, ui::Canvas& bild11, const plantyp& plan, const lehrertabelle_t& tabelle,
                         int tag, int stunde, int klasse);

} // namespace editor

#pragma once

#include "editor/model_vocabulary.h"
#include "model/options.h"
#include "model/plan_model.h"

#include <array>
#include <cstdint>
#include <string>

namespace editor {

// The field of the selected lesson cell that lesson edit 1 to 6 writes:
// teacher, subject, room of the left lesson, then of the right one.
ShortString<4>& stundenfeld(plantyp& plan, int tag, int stunde, int klasse, int edit_nummer);

// One period further down the day: after period 9 to period 1 of the next
// class; period 9 of the last visible class stays.
void naechste_stunde(std::uint16_t& stunde, std::uint16_t& klasse);

// The scroll position that brings a cell starting at anfang into view with
// one cell before it, or the position as it was when the cell is in view.
int scroll_position(int position, int sichtbar, int anfang, int zellgroesse);

// Status bar texts: "3. Stunde" (2 with the periods numbered from 0), "Klasse: 5a".
std::string stundentext(const optionen_t& optionen, int stunde);
std::string klassentext(const plantyp& plan, int klasse);

// The three status panels: the day's abbreviation, the period text and the
// class text; a period or class of 0 leaves its panel empty.
std::array<std::string, 3> statuszeile(const plantyp& plan, const optionen_t& optionen, int tag, int stunde,
                                       int klasse);

// A cell of the day grid on one day: stunde 0 is the class header row,
// klasse 0 the period header column.
struct rasterzelle {
    int tag;
    int stunde;
    int klasse;
    friend bool operator==(const rasterzelle&, const rasterzelle&) = default;
};

// The pages of the edit notebook below the grid, named as the notebook names them.
enum class eingabeseite { leer, plan, klassen, stunden };
const char* seitenname(eingabeseite seite);

enum class maustaste { links, rechts, andere };

// What a click on the grid selected.
enum class klickziel { ecke, klassenkopf, stundenkopf, stundenzelle };

// What the window does after a click: the old cell is redrawn unmarked;
// the corner redraws the whole day, every other target fills its page's
// edits and redraws the new cell marked; the status panels and the page follow.
struct klickfolge {
    klickziel ziel;
    rasterzelle alt;
    rasterzelle neu;
    int status_stunde; // 0: panel empty
    int status_klasse; // 0: panel empty
    eingabeseite seite;
    friend bool operator==(const klickfolge&, const klickfolge&) = default;
};

// The part of the grid that the scroll box shows, in image pixels.
struct sichtbereich {
    int x;
    int y;
    int breite;
    int hoehe;
    friend bool operator==(const sichtbereich&, const sichtbereich&) = default;
};

// The selection on the day grid: the day shown and the selected cell, and
// the rules of clicking, advancing and scrolling. Both stunde and klasse are
// 0 at start; a class header selects period 0, a period header class 0.
class auswahl {
public:
    std::uint16_t tag() const { return tag_; }
    std::uint16_t stunde() const { return stunde_; }
    std::uint16_t klasse() const { return klasse_; }
    rasterzelle zelle() const { return {tag_, stunde_, klasse_}; }

    bool stundenzelle_gewaehlt() const { return stunde_ >= 1 && klasse_ >= 1; }
    bool klasse_gewaehlt() const { return klasse_ >= 1; }
    bool stunde_gewaehlt() const { return stunde_ >= 1; }
    bool ist_gewaehlt(int stunde, int klasse) const { return stunde == stunde_ && klasse == klasse_; }

    // A day tab chosen: the selected cell stays, on the new day.
    void zeige_tag(int tag) { tag_ = static_cast<std::uint16_t>(tag); }

    // A click at x, y in image pixels. The selection moves at once, before
    // the window fills the edits: filling them stores into the selected cell.
    klickfolge klicke(maustaste taste, int x, int y);

    // One period down (see naechste_stunde); the day never changes. Gives
    // the cell left, to be redrawn unmarked; the new one is zelle().
    rasterzelle weiter();

    // Where the scroll box goes so that the selected cell is in view with
    // one row above it and one column left of it.
    sichtbereich scroll_ziel(const sichtbereich& sicht) const;

private:
    std::uint16_t tag_ = 1;
    std::uint16_t stunde_ = 0;
    std::uint16_t klasse_ = 0;
};

} // namespace editor

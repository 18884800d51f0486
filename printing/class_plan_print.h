#pragma once

#include "editor/options.h"
#include "editor/plan_model.h"
#include "rtl/date.h"
#include "ui/printer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace printing {

// One slot of a tally: a text of up to 4 characters (empty = free) and how often it was met.
struct zaehlplatz {
    std::string text;
    std::uint16_t anzahl = 0;
};

inline constexpr int zaehlplaetze = 20;      // slots of a tally
inline constexpr int gedruckte_plaetze = 15; // slots the count box shows
using strichliste = std::array<zaehlplatz, zaehlplaetze>;

// Counts the text in the first slot that holds it or is still free; when the
// first 19 slots hold other texts, slot 20 counts it, whatever its own text.
void zaehle(strichliste& liste, std::string_view text);

// The week of one class counted: teachers (left and right lesson each),
// subjects (a right subject equal to the left one once), and the periods
// with a teacher.
struct klassenzaehlung {
    strichliste lehrer;
    strichliste faecher;
    std::uint16_t gesamt = 0;
};

klassenzaehlung zaehle_klasse(const editor::plantyp& plan, int klasse);

// "Klassenplan": the week of class 1 to 20 on one upright page as one job.
void drucke_klassenplan(ui::Printer& drucker, const editor::plantyp& plan, const editor::optionen_t& optionen,
                        const rtl::Clock& uhr, int klasse);

} // namespace printing

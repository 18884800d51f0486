#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "ui/printer.h"

#include <string>
#include <string_view>

namespace printing {

// The free teachers for one lesson at (tag, stunde), on three lines of codes
// separated by "/": with a lesson right before or after and teaching the
// lesson's class in the week; with a lesson right before or after but not
// in that class; without a lesson right before or after.
struct vertretungsvorschlaege {
    std::string erste;
    std::string zweite;
    std::string dritte;
    friend bool operator==(const vertretungsvorschlaege&, const vertretungsvorschlaege&) = default;
};

// Walks the teacher table in order (empty codes passed over). A teacher is
// free unless blocked at the slot or holding a lesson there that is not
// marked dispensable. The lines are finished (see kuerze_vorschlagszeile).
vertretungsvorschlaege vorschlaege_fuer(const model::plantyp& plan, const model::lehrertabelle_t& tabelle,
                                        int tag, int stunde, int klasse);

// Drops the closing "/" and shortens a line of more than 17 characters to
// its first 10 and last 7 characters followed by ">".
std::string kuerze_vorschlagszeile(std::string zeile);

// "Vertretungsplan": the week of an absent teacher on one upright page as one
// job, with the proposals under each of his lessons when asked for.
void drucke_vertretungsplan(ui::Printer& drucker, const model::plantyp& plan, const model::lehrertabelle_t& tabelle,
                            const model::optionen_t& optionen, const rtl::Clock& uhr, std::string_view lehrer,
                            bool mit_vorschlaegen);

} // namespace printing

#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "ui/printer.h"

#include <string>
#include <string_view>
#include <vector>

namespace printing {

// The lessons of one teacher in one period, merged over the 40 columns:
// several classes give the first two characters of the first name and "&",
// differing subjects or rooms give "##". The lesson's class is the one last taken
// into the class text (klassen_nr, 0 when the teacher has no lesson then).
struct lehrerstunde {
    std::string klasse;
    std::string fach;
    std::string raum;
    int klassen_nr = 0;
    bool unterricht = false; // at least one lesson of the teacher
};

lehrerstunde lehrer_in_stunde(const model::plantyp& plan, std::string_view lehrer, int tag, int stunde);

// One column of the count box: a class, one of its subjects and how many
// lessons of it the teacher gives there in the week.
struct fachzaehlung {
    int klasse;
    std::string fach;
    int anzahl;
    friend bool operator==(const fachzaehlung&, const fachzaehlung&) = default;
};

// The count box columns in class order, subjects ascending by their bytes
// within a class (an empty subject first). Every lesson counts.
std::vector<fachzaehlung> zaehle_faecher_des_lehrers(const model::plantyp& plan, std::string_view lehrer);

// "Lehrerplan": the week of one teacher on one upright page as one job.
void drucke_lehrerplan(ui::Printer& drucker, const model::plantyp& plan, const model::optionen_t& optionen,
                       const rtl::Clock& uhr, std::string_view lehrer);

} // namespace printing

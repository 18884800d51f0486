// The week plan prints of classes, teachers and rooms and the absent teacher's week.
#include "editor/windows/main_window.h"

#include "editor/windows/name_list_windows.h"
#include "printing/absent_teacher_print.h"
#include "printing/class_plan_across_print.h"
#include "printing/class_plan_print.h"
#include "printing/print_conventions.h"
#include "printing/room_plan_print.h"
#include "printing/teacher_plan_print.h"

namespace editor {

void TForm1::drucke_klassenplan(int klasse)
{
    printing::drucke_klassenplan(ui::available_printer(drucker_), s_.plan, s_.optionen, uhr_, klasse);
}

void TForm1::drucke_klassenplan_2(int klasse)
{
    // The lookups read the grids, so they must hold what the files hold; a
    // list that cannot be read stops the print before its job begins.
    if (fenster_.Form8)
        fenster_.Form8->init();
    if (fenster_.Form9)
        fenster_.Form9->init();
    // Without a list window a code stands for itself, as one without a long name does.
    const TForm8* faecher = fenster_.Form8;
    const TForm9* raeume = fenster_.Form9;
    const printing::namensquellen namen{
        [faecher](std::string_view code) { return faecher ? faecher->fach_bezeichnung(code) : std::string(code); },
        [raeume](std::string_view code) { return raeume ? raeume->raum_bezeichnung(code) : std::string(code); },
        [this](std::string_view code) { return kartei_->lehrername(std::string(code)); },
    };
    printing::drucke_klassenplan_quer(ui::available_printer(drucker_), s_.plan, s_.optionen, klasse, namen);
}

void TForm1::drucke_lehrerplan(const std::string& lehrer)
{
    printing::drucke_lehrerplan(ui::available_printer(drucker_), s_.plan, s_.optionen, uhr_, lehrer);
}

void TForm1::drucke_raumplan(const std::string& raum)
{
    printing::drucke_raumplan(ui::available_printer(drucker_), s_.plan, s_.optionen, uhr_, raum);
}

void TForm1::drucke_vertretungsplan(const std::string& lehrer, bool mit_vorschlaegen)
{
    printing::drucke_vertretungsplan(ui::available_printer(drucker_), s_.plan, s_.lehrertabelle, s_.optionen,
                                     uhr_, lehrer, mit_vorschlaegen);
}

} // namespace editor

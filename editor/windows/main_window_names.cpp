// The subject and room name lists and the lesson distribution export.
#include "editor/uvd_export.h"
#include "editor/windows/main_window.h"
#include "editor/windows/name_list_windows.h"

#include <QApplication>

namespace editor {

namespace {

// The hourglass for as long as it lives, so that a failure restores the cursor too.
class sanduhr {
public:
    sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~sanduhr() { QApplication::restoreOverrideCursor(); }
    sanduhr(const sanduhr&) = delete;
    sanduhr& operator=(const sanduhr&) = delete;
};

// Opening always reloads, so edits not confirmed with "OK" are gone; a list
// that cannot be read keeps the window closed.
void oeffne(namenslisten_editor* fenster)
{
    if (!fenster)
        return;
    fenster->init();
    fenster->show_modal();
}

} // namespace

void TForm1::Fcherbezeichnungen1Click() { oeffne(fenster_.Form8); }

void TForm1::Rau1Click() { oeffne(fenster_.Form9); }

void TForm1::ExportUVDtxt1Click()
{
    const sanduhr warten;
    exportiere_uvd(s_.plan, s_.programm_pfad,
                   [this](std::string_view code) { return kartei_->statistikkuerzel(std::string(code)); });
}

} // namespace editor

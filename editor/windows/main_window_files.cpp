// The plan-file and teacher-file commands of the menu "Datei".
#include "editor/windows/main_window.h"

#include "editor/init_plan.h"
#include "model/plan_file.h"
#include "rtl/file_system.h"
#include "ui/qt/application.h"

namespace editor {

void TForm1::tag_neu_zeichnen()
{
    leere_felder();
    aufbau_plan();
    anzeigen(auswahl_.tag());
    eingaben_zeigen();
}

void TForm1::tag_neu_zeichnen_auch_nach(const std::function<void()>& schritte)
{
    // What the steps changed before one of them failed is shown all the same;
    // the error box follows with the failure.
    try {
        schritte();
    } catch (...) {
        tag_neu_zeichnen();
        throw;
    }
    tag_neu_zeichnen();
}

void TForm1::Neu1Click()
{
    kein_plan_ = false;
    // The plan is emptied first, so from here on it belongs to no file, even
    // when the card file step below fails.
    plan_dateiname_.clear();
    tag_neu_zeichnen_auch_nach([this] { init_plan(s_, *kartei_); });
}

void TForm1::Planladen1Click()
{
    const auto name = ui::qt::prompter().open_file_name(OpenDialog1);
    if (!name)
        return;
    kein_plan_ = false;
    lade_plan(s_.plan, *name);
    // Only a plan that was read names its file: a failed load keeps the old
    // plan with the old name, so "Speichern" never writes it elsewhere.
    plan_dateiname_ = *name;
    tag_neu_zeichnen_auch_nach([this] {
        // A school without any teacher file yet goes on with the cards it has.
        if (!ohne_lehrerdatei(s_))
            kartei_->lade_kartei(s_.datei_im_programmpfad(kartei_dateiname));
        kartei_->alle_lehrer();
    });
}

void TForm1::Planspeichern1Click()
{
    if (plan_dateiname_.empty()) {
        Planspeichernunter1Click();
        return;
    }
    speichere_plan(s_.plan, plan_dateiname_);
}

void TForm1::Planspeichernunter1Click()
{
    const auto name = ui::qt::prompter().save_file_name(SaveDialog1);
    if (!name)
        return;
    plan_dateiname_ = *name;
    speichere_plan(s_.plan, plan_dateiname_);
}

void TForm1::Lehrerdatei1Click()
{
    const std::string kartei_datei = s_.datei_im_programmpfad(kartei_dateiname);
    if (rtl::file_exists(kartei_datei))
        kartei_->lade_kartei(kartei_datei);
    else
        kartei_->importiere_lehrdat(s_.datei_im_programmpfad(lehrdat_dateiname));
    kartei_->zeige_kartei();
    kartei_->speichere_kartei(kartei_datei);
    kartei_->alle_lehrer();
    if (!kein_plan_) {
        tag_neu_zeichnen();
        Notebook1->show_page("leer");
    }
}

void TForm1::Programmende1Click() { close(); }

} // namespace editor

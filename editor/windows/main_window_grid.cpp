// The day grid of the main window: drawing it, selecting its cells and
// typing lessons, class data and period times into the selected cell.
#include "editor/windows/main_window.h"

#include "editor/day_grid.h"
#include "editor/selection.h"
#include "ui/qt/application.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace editor {

void TForm1::aufbau_plan()
{
    StatusBar1->set_panel(1, "");
    StatusBar1->set_panel(2, "");
    StatusBar1->set_panel(0, "");
    ui::qt::ImageWidget::Drawing drawing(*Image1);
    zeichne_raster(drawing.canvas(), s_.plan, s_.optionen);
}

void TForm1::anzeigen(int tag)
{
    {
        ui::qt::ImageWidget::Drawing drawing(*Image1);
        zeichne_tag(drawing.canvas(), s_.plan, s_.lehrertabelle, s_.optionen, tag);
    }
    tab_sperre_ = true;
    TabControl1Tabs->setCurrentIndex(tag - 1);
    tab_sperre_ = false;
}

void TForm1::feld(int tag, int stunde, int klasse, bool markiert)
{
    {
        ui::qt::ImageWidget::Drawing drawing(*Image1);
        zeichne_feld(drawing.canvas(), s_.plan, s_.lehrertabelle, s_.optionen, tag, stunde, klasse, markiert);
    }
    if (stunde >= 1 && klasse >= 1)
        draw_side_views(tag, stunde, klasse);
}

void TForm1::status_zeigen(int stunde, int klasse)
{
    StatusBar1->set_panel(0, tage_kurz[akt_tag_]);
    StatusBar1->set_panel(1, stunde >= 1 ? stundentext(s_.optionen, stunde) : std::string());
    StatusBar1->set_panel(2, klasse >= 1 ? klassentext(s_.plan, klasse) : std::string());
}

bool TForm1::lesson_cell_selected() const { return akt_stunde_ >= 1 && akt_klasse_ >= 1; }

void TForm1::Image1MouseMove(int x, int y)
{
    maus_x_ = x;
    maus_y_ = y;
}

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (kein_plan_)
        return;
    feld(akt_tag_, akt_stunde_, akt_klasse_, false);
    const int k = std::clamp(x / zellbreite, 0, sichtbare_klassen);
    const int p = std::clamp(y / zellhoehe, 0, stunden);

    if (k == 0 && p == 0) {
        if (button == Qt::LeftButton)
            akt_tag_ = static_cast<std::uint16_t>(akt_tag_ % tage + 1);
        else if (button == Qt::RightButton)
            akt_tag_ = static_cast<std::uint16_t>(akt_tag_ == 1 ? tage : akt_tag_ - 1);
        aufbau_plan();
        anzeigen(akt_tag_);
        status_zeigen(0, 0);
        Notebook1->show_page("leer");
    } else if (p == 0) {
        // The selection moves before the edits are filled: filling them stores
        // the same texts back into the newly selected class.
        akt_stunde_ = 0;
        akt_klasse_ = static_cast<std::uint16_t>(k);
        const klassentyp& klasse = s_.plan.klasse(k);
        Edit7->set_ansi_text(klasse.klasse.text());
        Edit8->set_ansi_text(klasse.klassenlehrer.text());
        Edit9->set_ansi_text(klasse.klassenraum.text());
        Edit12->set_ansi_text(klasse.wochenstunden.text());
        feld(akt_tag_, 0, k, true);
        status_zeigen(0, akt_klasse_);
        Notebook1->show_page("Klassen");
    } else if (k == 0) {
        akt_stunde_ = static_cast<std::uint16_t>(p);
        akt_klasse_ = 0;
        edit10->set_ansi_text(s_.plan.zeit(p).beginn.text());
        edit11->set_ansi_text(s_.plan.zeit(p).ende.text());
        feld(akt_tag_, p, 0, true);
        status_zeigen(akt_stunde_, 0);
        Notebook1->show_page("Stunden");
    } else {
        feld(akt_tag_, p, k, true);
        akt_stunde_ = static_cast<std::uint16_t>(p);
        akt_klasse_ = static_cast<std::uint16_t>(k);
        fuelle_stundenfelder();
        status_zeigen(akt_stunde_, akt_klasse_);
        Notebook1->show_page("Plan");
    }
}

void TForm1::fuelle_stundenfelder()
{
    for (int nummer = 1; nummer <= 6; ++nummer)
        lesson_edits[static_cast<std::size_t>(nummer - 1)]->set_ansi_text(
            stundenfeld(s_.plan, akt_tag_, akt_stunde_, akt_klasse_, nummer).text());
}

void TForm1::lesson_edit_changed(int edit_nummer)
{
    if (!lesson_cell_selected())
        return;
    const std::string text = lesson_edits[static_cast<std::size_t>(edit_nummer - 1)]->ansi_text();
    stundenfeld(s_.plan, akt_tag_, akt_stunde_, akt_klasse_, edit_nummer).assign(text);
    feld(akt_tag_, akt_stunde_, akt_klasse_, true);
}

void TForm1::class_edit_changed(ShortString<4> klassentyp::*field, const ui::qt::Edit* edit, bool redraw)
{
    if (akt_klasse_ < 1)
        return;
    (s_.plan.klasse(akt_klasse_).*field).assign(edit->ansi_text());
    if (redraw)
        feld(akt_tag_, akt_stunde_, akt_klasse_, true);
}

void TForm1::time_edit_changed(ShortString<10> zeittyp::*field, const ui::qt::Edit* edit)
{
    if (akt_stunde_ < 1)
        return;
    (s_.plan.zeit(akt_stunde_).*field).assign(edit->ansi_text());
    feld(akt_tag_, akt_stunde_, akt_klasse_, true);
}

void TForm1::advance_selection()
{
    feld(akt_tag_, akt_stunde_, akt_klasse_, false);
    naechste_stunde(akt_stunde_, akt_klasse_);

    QScrollBar* vertikal = ScrollBox1->verticalScrollBar();
    QScrollBar* horizontal = ScrollBox1->horizontalScrollBar();
    vertikal->setValue(scroll_position(vertikal->value(), ScrollBox1->height(), zellhoehe * akt_stunde_, zellhoehe));
    horizontal->setValue(
        scroll_position(horizontal->value(), ScrollBox1->width(), zellbreite * akt_klasse_, zellbreite));

    feld(akt_tag_, akt_stunde_, akt_klasse_, true);
}

void TForm1::focus_first_tab_stop()
{
    for (ui::qt::Edit* edit : lesson_edits)
        if (edit->tab_stop()) {
            edit->setFocus(Qt::TabFocusReason);
            return;
        }
    lesson_edits[0]->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn2Enter()
{
    // The button shows only on the lesson page; anything else has no next period.
    if (!lesson_cell_selected())
        return;
    advance_selection();
    fuelle_stundenfelder();
    status_zeigen(akt_stunde_, akt_klasse_);
    focus_first_tab_stop();
}

void TForm1::SpeedButton1Click()
{
    if (!lesson_cell_selected())
        return;
    advance_selection();
    status_zeigen(akt_stunde_, akt_klasse_);
    focus_first_tab_stop();
    // The edits still hold the previous lesson: storing each of them again
    // copies it into the new cell.
    for (int nummer = 1; nummer <= 6; ++nummer)
        lesson_edit_changed(nummer);
}

} // namespace editor

// The day grid of the main window: drawing it, selecting its cells and
// typing lessons, class data and period times into the selected cell.
#include "editor/windows/main_window.h"

#include "editor/day_grid.h"
#include "editor/selection.h"
#include "ui/qt/application.h"

#include <QCheckBox>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace editor {

// Empties all three status panels, then draws the grid from the plan and the options; anzeigen
// fills in a day afterwards.
void TForm1::aufbau_plan()
{
    StatusBar1->set_panel(1, "");
    StatusBar1->set_panel(2, "");
    StatusBar1->set_panel(0, "");
    ui::qt::ImageWidget::Drawing drawing(*Image1);
    zeichne_raster(drawing.canvas(), s_.plan, s_.optionen);
}

// Draws the given day into Image1, then moves the day tabs to match.
void TForm1::anzeigen(int tag)
{
    {
        ui::qt::ImageWidget::Drawing drawing(*Image1);
        zeichne_tag(drawing.canvas(), s_.plan, s_.lehrertabelle, s_.optionen, tag);
    }
    // tab_sperre_ is raised only while the tab is set from code, so readers of tab_sperre() can
    // tell this change from a user click.
    tab_sperre_ = true;
    // Tabs count from 0 and days from 1: day 3 selects tab index 2.
    TabControl1Tabs->setCurrentIndex(tag - 1);
    tab_sperre_ = false;
}

// Redraws one cell of the given day into Image1. A lesson cell (klasse and stunde both at least 1)
// repaints its whole period row, bildbreite wide. A header cell repaints only itself: klasse 0,
// stunde 2 gives a cell at x 0, y 2·zellhoehe. Either area is grown by 2 pixels on every side.
void TForm1::feld(int tag, int stunde, int klasse, bool markiert)
{
    {
        // A lesson cell re-checks the conflict marks of its whole period row.
        const QRect geaendert = klasse >= 1 && stunde >= 1
                                    ? QRect(0, zellhoehe * stunde, bildbreite, zellhoehe)
                                    : QRect(zellbreite * klasse, zellhoehe * stunde, zellbreite, zellhoehe);
        ui::qt::ImageWidget::Drawing drawing(*Image1, geaendert.adjusted(-2, -2, 2, 2));
        zeichne_feld(drawing.canvas(), s_.plan, s_.lehrertabelle, s_.optionen, tag, stunde, klasse, markiert);
    }
    // Only lesson cells update the side views; header cells leave them as they are.
    if (stunde >= 1 && klasse >= 1)
        zeichne_ansichten(tag, stunde, klasse);
}

void TForm1::feld(const rasterzelle& zelle, bool markiert) { feld(zelle.tag, zelle.stunde, zelle.klasse, markiert); }

// Fills the three status panels (0 to 2) from statuszeile for the selected day and the given
// period and class.
void TForm1::status_zeigen(int stunde, int klasse)
{
    const auto panels = statuszeile(s_.plan, s_.optionen, auswahl_.tag(), stunde, klasse);
    for (int panel = 0; panel < 3; ++panel)
        StatusBar1->set_panel(panel, panels[static_cast<std::size_t>(panel)]);
}

// Keeps the last mouse position; the popup commands act on the cell found there.
void TForm1::Image1MouseMove(int x, int y)
{
    maus_x_ = x;
    maus_y_ = y;
}

namespace {

// Maps Qt buttons to maustaste: left and right map to their own values, every other button to
// andere.
maustaste taste_von(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        return maustaste::links;
    return button == Qt::RightButton ? maustaste::rechts : maustaste::andere;
}

} // namespace

// Without a plan, clicks are ignored. auswahl_ turns the click into the previous cell, the new
// cell, the target kind, the status cell and the page to show. The previous cell is unmarked
// first, so only one cell carries the mark. A corner click redraws the whole grid.
void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (kein_plan_)
        return;
    const klickfolge folge = auswahl_.klicke(taste_von(button), x, y);
    feld(folge.alt, false);
    switch (folge.ziel) {
    case klickziel::ecke:
        aufbau_plan();
        anzeigen(auswahl_.tag());
        break;
    case klickziel::klassenkopf:
        // Header clicks use set_ansi_text, so the change handlers of the class and time edits run.
        fuelle_klassenfelder(&ui::qt::Edit::set_ansi_text);
        feld(folge.neu, true);
        break;
    case klickziel::stundenkopf:
        fuelle_zeitfelder(&ui::qt::Edit::set_ansi_text);
        feld(folge.neu, true);
        break;
    case klickziel::stundenzelle:
        feld(folge.neu, true);
        fuelle_stundenfelder();
        break;
    }
    status_zeigen(folge.status_stunde, folge.status_klasse);
    Notebook1->show_page(seitenname(folge.seite));
}

// Without a selected lesson cell, all six edits get empty text. Otherwise edit n takes field n of
// the selected cell.
void TForm1::fuelle_stundenfelder(Setzen setzen)
{
    const rasterzelle z = auswahl_.zelle();
    const bool gewaehlt = auswahl_.stundenzelle_gewaehlt();
    for (int nummer = 1; nummer <= 6; ++nummer)
        (stundenedit(nummer)->*setzen)(gewaehlt ? stundenfeld(s_.plan, z.tag, z.stunde, z.klasse, nummer).text() : "");
}

void TForm1::fuelle_klassenfelder(Setzen setzen)
{
    // A null pointer when no class is selected makes all four class edits empty.
    const klassentyp* klasse = auswahl_.klasse_gewaehlt() ? &s_.plan.klasse(auswahl_.klasse()) : nullptr;
    (Edit7->*setzen)(klasse ? klasse->klasse.text() : "");
    (Edit8->*setzen)(klasse ? klasse->klassenlehrer.text() : "");
    (Edit9->*setzen)(klasse ? klasse->klassenraum.text() : "");
    (Edit12->*setzen)(klasse ? klasse->wochenstunden.text() : "");
}

void TForm1::fuelle_zeitfelder(Setzen setzen)
{
    const zeittyp* zeit = auswahl_.stunde_gewaehlt() ? &s_.plan.zeit(auswahl_.stunde()) : nullptr;
    (edit10->*setzen)(zeit ? zeit->beginn.text() : "");
    (edit11->*setzen)(zeit ? zeit->ende.text() : "");
}

void TForm1::eingaben_zeigen()
{
    // Shown only, never stored: the model holds these texts already, and a
    // cell that is not selected must not be marked.
    fuelle_stundenfelder(&ui::qt::Edit::show_ansi_text);
    fuelle_klassenfelder(&ui::qt::Edit::show_ansi_text);
    fuelle_zeitfelder(&ui::qt::Edit::show_ansi_text);
}

// Writes edit n into field n of the selected lesson cell and redraws that cell marked. It does
// nothing when the selection is a header or the corner.
void TForm1::stundenfeld_geaendert(int edit_nummer)
{
    if (!auswahl_.stundenzelle_gewaehlt())
        return;
    const rasterzelle z = auswahl_.zelle();
    const std::string text = stundenedit(edit_nummer)->ansi_text();
    stundenfeld(s_.plan, z.tag, z.stunde, z.klasse, edit_nummer).assign(text);
    feld(z, true);
}

// neu_zeichnen lets callers skip the redraw of the selected cell.
void TForm1::klassenfeld_geaendert(ShortString<4> klassentyp::*field, const ui::qt::Edit* edit, bool neu_zeichnen)
{
    if (!auswahl_.klasse_gewaehlt())
        return;
    // The side views show class data: stale ones are drawn from the data as they were.
    ansichten_nachziehen();
    (s_.plan.klasse(auswahl_.klasse()).*field).assign(edit->ansi_text());
    if (neu_zeichnen)
        feld(auswahl_.zelle(), true);
}

void TForm1::zeitfeld_geaendert(ShortString<10> zeittyp::*field, const ui::qt::Edit* edit)
{
    if (!auswahl_.stunde_gewaehlt())
        return;
    ansichten_nachziehen();
    (s_.plan.zeit(auswahl_.stunde()).*field).assign(edit->ansi_text());
    feld(auswahl_.zelle(), true);
}

// auswahl_.weiter moves the selection on and returns the cell it left, which is drawn unmarked.
// The view is then scrolled so the new cell can be seen, and the new cell is drawn marked.
void TForm1::zur_naechsten_stunde()
{
    feld(auswahl_.weiter(), false);

    QScrollBar* vertikal = ScrollBox1->verticalScrollBar();
    QScrollBar* horizontal = ScrollBox1->horizontalScrollBar();
    // scroll_ziel takes the current scroll offsets and the box's size, and returns the offsets to
    // set.
    const sichtbereich ziel =
        auswahl_.scroll_ziel({horizontal->value(), vertikal->value(), ScrollBox1->width(), ScrollBox1->height()});
    vertikal->setValue(ziel.y);
    horizontal->setValue(ziel.x);

    feld(auswahl_.zelle(), true);
}

// Focuses the first of edit1 to edit6 whose tab stop is on. If none is on, edit1 gets the focus.
void TForm1::fokus_erster_tabstopp()
{
    for (int nummer = 1; nummer <= 6; ++nummer)
        if (stundenedit(nummer)->tab_stop()) {
            stundenedit(nummer)->setFocus(Qt::TabFocusReason);
            return;
        }
    edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn2Enter()
{
    // The button shows only on the lesson page; anything else has no next period.
    if (!auswahl_.stundenzelle_gewaehlt())
        return;
    // After the move, the edits are refilled from the new cell and the status bar follows the new
    // selection.
    zur_naechsten_stunde();
    fuelle_stundenfelder();
    status_zeigen(auswahl_.stunde(), auswahl_.klasse());
    fokus_erster_tabstopp();
}

void TForm1::SpeedButton1Click()
{
    if (!auswahl_.stundenzelle_gewaehlt())
        return;
    // Moves first, so that stundenfeld_geaendert below writes into the new cell rather than the
    // old one.
    zur_naechsten_stunde();
    status_zeigen(auswahl_.stunde(), auswahl_.klasse());
    fokus_erster_tabstopp();
    // The edits still hold the previous lesson: storing each of them again
    // copies it into the new cell.
    for (int nummer = 1; nummer <= 6; ++nummer)
        stundenfeld_geaendert(nummer);
}

} // namespace editor

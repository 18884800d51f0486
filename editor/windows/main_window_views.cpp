// The side views below the day grid: they follow the lesson cell drawn last.
#include "editor/windows/main_window.h"

#include "editor/class_tallies.h"
#include "editor/hours_views.h"
#include "editor/side_views.h"
#include "editor/week_views.h"

#include <QString>
#include <QTabWidget>

namespace editor {

namespace {

using Drawing = ui::qt::ImageWidget::Drawing;

// The weeks of the left-hand and right-hand code of a lesson on their two
// pictures; a picture whose code is empty keeps its picture and is hidden.
template <class Zeichne>
void zeige_wochenpaar(ui::qt::ImageWidget& erstes, ui::qt::ImageWidget& zweites, std::string_view links,
                      std::string_view rechts, Zeichne zeichne)
{
    // Each Drawing lives only in its own block, so the first picture's drawing has ended before
    // the second one begins.
    if (!links.empty()) {
        Drawing drawing(erstes);
        zeichne(drawing.canvas(), links);
    }
    if (!rechts.empty()) {
        Drawing drawing(zweites);
        zeichne(drawing.canvas(), rechts);
    }
    // Visibility is set after both drawings. An empty code does not redraw its picture, so the old
    // content stays on it, hidden; for example, links "AB" and rechts "" draw and show the first
    // picture and hide the second.
    erstes.setVisible(!links.empty());
    zweites.setVisible(!rechts.empty());
}

} // namespace

// Creates one ImageWidget for each ansichtsbilder entry on the tab page named by its seite, at its
// own position and size. Each widget is stored in seitenbilder under its nummer, which is the
// index that the aufbau_ methods use.
void TForm1::baue_ansichten()
{
    for (const ansichtsbild& bild : ansichtsbilder) {
        auto* image = new ui::qt::ImageWidget(bild.breite, bild.hoehe, TabSheets[static_cast<std::size_t>(bild.seite)],
                                              ui::qt::ImageWidget::Start::no_picture);
        image->move(bild.links, bild.oben);
        // The accessible name is "Image" followed by the number; nummer 7 gives "Image7".
        image->setAccessibleName(QString("Image%1").arg(bild.nummer));
        seitenbilder[static_cast<std::size_t>(bild.nummer)] = image;
    }
}

// A cell outside 1..tage, 1..stunden or 1..klassen_anzahl returns at once, leaving the stored cell
// and the stale flags as they were.
void TForm1::zeichne_ansichten(int tag, int stunde, int klasse)
{
    if (tag < 1 || tag > tage || stunde < 1 || stunde > stunden || klasse < 1 || klasse > klassen_anzahl)
        return;
    // Only the page shown is drawn at once: a keystroke redraws the views,
    // and a page not shown gets its pictures of this cell when it is shown.
    ansichten_zelle_ = {tag, stunde, klasse};
    // With four flags and page 1 shown, the flags become {true, false, true, true}, and only page
    // 1 is drawn now.
    const int gezeigt = PageControl1->currentIndex();
    for (int seite = 0; seite < static_cast<int>(seite_veraltet_.size()); ++seite) {
        seite_veraltet_[static_cast<std::size_t>(seite)] = seite != gezeigt;
        if (seite == gezeigt)
            zeichne_seite(seite, ansichten_zelle_);
    }
}

// Page 0 gets the teacher and room weeks of the lesson's left and right entries. Pages 1 and 2 get
// the class and the statistics. Every other number falls to the teacher deployment.
void TForm1::zeichne_seite(int seite, const rasterzelle& zelle)
{
    switch (seite) {
    case 0: {
        const stundentyp& links = s_.plan.linke_stunde(zelle.tag, zelle.stunde, zelle.klasse);
        const stundentyp& rechts = s_.plan.rechte_stunde(zelle.tag, zelle.stunde, zelle.klasse);
        aufbau_lehrerplan(links.lehrer.text(), rechts.lehrer.text());
        aufbau_raumplan(links.raum.text(), rechts.raum.text());
        break;
    }
    case 1: aufbau_klassenplan(zelle.klasse); break;
    case 2: aufbau_statistik(); break;
    default: aufbau_lehrer(zelle.tag, zelle.stunde, zelle.klasse); break;
    }
}

// Page numbers outside the flag range are ignored. A fresh page returns without drawing, and the
// flag is cleared first, so a stale page is drawn once for the stored cell.
void TForm1::seite_nachziehen(int seite)
{
    if (seite < 0 || seite >= static_cast<int>(seite_veraltet_.size()))
        return;
    bool& veraltet = seite_veraltet_[static_cast<std::size_t>(seite)];
    if (!veraltet)
        return;
    veraltet = false;
    zeichne_seite(seite, ansichten_zelle_);
}

void TForm1::ansichten_nachziehen()
{
    for (int seite = 0; seite < static_cast<int>(seite_veraltet_.size()); ++seite)
        seite_nachziehen(seite);
}

// The owning page is brought up to date before the picture is handed out, so the caller never gets
// a picture from an older cell.
ui::qt::ImageWidget& TForm1::seitenbild(int nummer)
{
    seite_nachziehen(ansichtsbild_nr(nummer).seite);
    return *seitenbilder[static_cast<std::size_t>(nummer)];
}

void TForm1::leere_felder()
{
    // Blanking covers what a stale page would have shown.
    seite_veraltet_ = {};
    // Every picture of every page gets its blank field, whether its page is shown or not.
    for (const ansichtsbild& bild : ansichtsbilder) {
        Drawing drawing(*seitenbilder[static_cast<std::size_t>(bild.nummer)]);
        zeichne_leerfeld(drawing.canvas(), bild);
    }
}

// With the option off, pictures 2 and 3 keep whatever they showed last.
void TForm1::aufbau_lehrerplan(std::string_view links, std::string_view rechts)
{
    if (!s_.optionen.RaumLehrerplananz1)
        return;
    zeige_wochenpaar(*seitenbilder[2], *seitenbilder[3], links, rechts, [this](ui::Canvas& c, std::string_view kuerzel) {
        zeichne_lehrerwoche(c, s_.plan, s_.lehrertabelle, s_.optionen, kuerzel);
    });
}

// The room weeks go to pictures 4 and 5, left entry first.
void TForm1::aufbau_raumplan(std::string_view links, std::string_view rechts)
{
    if (!s_.optionen.RaumLehrerplananz1)
        return;
    zeige_wochenpaar(*seitenbilder[4], *seitenbilder[5], links, rechts, [this](ui::Canvas& c, std::string_view raum) {
        zeichne_raumwoche(c, s_.plan, s_.optionen, raum);
    });
}

// Picture 6 shows all classes together and ignores the selected cell.
void TForm1::aufbau_statistik()
{
    if (!s_.optionen.Statistikanz1)
        return;
    Drawing drawing(*seitenbilder[6]);
    zeichne_alle_klassen(drawing.canvas(), s_.plan);
}

void TForm1::aufbau_klassenplan(int klasse)
{
    if (!s_.optionen.Klassenplananz1)
        return;
    // The tallies are counted once, before any drawing, and feed pictures 8 and 9.
    const klassen_strichlisten listen = zaehle_klasse(s_.plan, klasse);
    {
        Drawing drawing(*seitenbilder[7]);
        zeichne_klassenwoche(drawing.canvas(), s_.plan, s_.optionen, klasse);
    }
    {
        Drawing drawing(*seitenbilder[8]);
        zeichne_strichliste(drawing.canvas(), listen.lehrer);
    }
    Drawing drawing(*seitenbilder[9]);
    zeichne_strichliste(drawing.canvas(), listen.faecher);
}

void TForm1::aufbau_lehrer(int tag, int stunde, int klasse)
{
    if (!s_.optionen.Lehrereinsatzanz1)
        return;
    // Both Drawings are open at once because one call draws on pictures 10 and 11 together.
    Drawing bild10(*seitenbilder[10]);
    Drawing bild11(*seitenbilder[11]);
    zeichne_alle_lehrer(bild10.canvas(), bild11.canvas(), s_.plan, s_.lehrertabelle, tag, stunde, klasse);
}

} // namespace editor

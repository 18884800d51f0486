// One keystroke in the lesson edits: the text goes into the model and the
// selected cell is redrawn with the conflict marks of its period row, on the
// real image of the main window. The user types at this rate, so it has to
// stay far below a millisecond.
#include "bench/filled_plan.h"
#include "editor/class_tallies.h"
#include "editor/day_grid.h"
#include "editor/hours_views.h"
#include "editor/side_views.h"
#include "editor/week_views.h"
#include "ui/qt/image_widget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace editor;

using bench::fuelle;
using bench::kuerzel;
using bench::setze_sollstunden;

void BM_Tastendruck(benchmark::State& state)
{
    auto plan = std::make_unique<plantyp>();
    auto tabelle = std::make_unique<lehrertabelle_t>();
    const optionen_t opt;
    fuelle(*plan, *tabelle);
    ui::qt::ImageWidget bild(bildbreite, bildhoehe);
    {
        ui::qt::ImageWidget::Drawing d(bild);
        zeichne_raster(d.canvas(), *plan, opt);
        zeichne_tag(d.canvas(), *plan, *tabelle, opt, 2);
    }
    // Class 8 in period 4 of Tuesday is a split cell.
    const int tag = 2, stunde = 4, klasse = 8;
    const std::string texte[] = {"M", "Mu", "M", ""};
    int n = 0;
    for (auto _ : state) {
        plan->linke_stunde(tag, stunde, klasse).lehrer.assign(texte[n++ % 4]);
        ui::qt::ImageWidget::Drawing d(bild);
        zeichne_feld(d.canvas(), *plan, *tabelle, opt, tag, stunde, klasse, true);
    }
    benchmark::DoNotOptimize(bild.image().constBits());
}
BENCHMARK(BM_Tastendruck)->Unit(benchmark::kMicrosecond);

// The ten side-view pictures, at their sizes, each already drawn once.
struct seitenbilder {
    std::vector<std::unique_ptr<ui::qt::ImageWidget>> bilder;
    seitenbilder()
    {
        bilder.resize(letztes_ansichtsbild + 1);
        for (const ansichtsbild& b : ansichtsbilder) {
            bilder[static_cast<std::size_t>(b.nummer)] = std::make_unique<ui::qt::ImageWidget>(
                b.breite, b.hoehe, nullptr, ui::qt::ImageWidget::Start::no_picture);
            ui::qt::ImageWidget::Drawing d(*bilder[static_cast<std::size_t>(b.nummer)]);
            zeichne_leerfeld(d.canvas(), b);
        }
    }
    ui::qt::ImageWidget& operator[](int nummer) { return *bilder[static_cast<std::size_t>(nummer)]; }
};

// What the main window draws after the cell: the five side views with every
// option ticked, in the window's order.
void zeichne_seitenansichten(seitenbilder& bilder, const plantyp& plan, const lehrertabelle_t& tabelle,
                             const optionen_t& opt, int tag, int stunde, int klasse)
{
    using Drawing = ui::qt::ImageWidget::Drawing;
    const stundentyp& links = plan.linke_stunde(tag, stunde, klasse);
    const stundentyp& rechts = plan.rechte_stunde(tag, stunde, klasse);
    const auto woche = [&](int nummer, std::string_view code, bool lehrer) {
        if (code.empty())
            return;
        Drawing d(bilder[nummer]);
        if (lehrer)
            zeichne_lehrerwoche(d.canvas(), plan, tabelle, opt, code);
        else
            zeichne_raumwoche(d.canvas(), plan, opt, code);
    };
    woche(2, links.lehrer.text(), true);
    woche(3, rechts.lehrer.text(), true);
    woche(4, links.raum.text(), false);
    woche(5, rechts.raum.text(), false);
    {
        Drawing d(bilder[6]);
        zeichne_alle_klassen(d.canvas(), plan);
    }
    const klassen_strichlisten listen = zaehle_klasse(plan, klasse);
    {
        Drawing d(bilder[7]);
        zeichne_klassenwoche(d.canvas(), plan, opt, klasse);
    }
    {
        Drawing d(bilder[8]);
        zeichne_strichliste(d.canvas(), listen.lehrer);
    }
    {
        Drawing d(bilder[9]);
        zeichne_strichliste(d.canvas(), listen.faecher);
    }
    Drawing bild10(bilder[10]);
    Drawing bild11(bilder[11]);
    zeichne_alle_lehrer(bild10.canvas(), bild11.canvas(), plan, tabelle, tag, stunde, klasse);
}

// The whole keystroke: the cell, then every side view on its real picture.
void BM_Tastendruck_mit_Seitenansichten(benchmark::State& state)
{
    auto plan = std::make_unique<plantyp>();
    auto tabelle = std::make_unique<lehrertabelle_t>();
    const optionen_t opt;
    fuelle(*plan, *tabelle);
    setze_sollstunden(*plan, *tabelle);
    ui::qt::ImageWidget bild(bildbreite, bildhoehe);
    {
        ui::qt::ImageWidget::Drawing d(bild);
        zeichne_raster(d.canvas(), *plan, opt);
        zeichne_tag(d.canvas(), *plan, *tabelle, opt, 2);
    }
    seitenbilder seiten;
    const int tag = 2, stunde = 4, klasse = 8;
    // Teachers of the table, so that the week shows crosses and "alle Lehrer" boxes.
    const std::string texte[] = {kuerzel(3), kuerzel(17), kuerzel(3), kuerzel(29)};
    int n = 0;
    for (auto _ : state) {
        plan->linke_stunde(tag, stunde, klasse).lehrer.assign(texte[n++ % 4]);
        {
            ui::qt::ImageWidget::Drawing d(bild);
            zeichne_feld(d.canvas(), *plan, *tabelle, opt, tag, stunde, klasse, true);
        }
        zeichne_seitenansichten(seiten, *plan, *tabelle, opt, tag, stunde, klasse);
    }
    benchmark::DoNotOptimize(bild.image().constBits());
    benchmark::DoNotOptimize(seiten[11].image().constBits());
}
BENCHMARK(BM_Tastendruck_mit_Seitenansichten)->Unit(benchmark::kMicrosecond);

} // namespace

// One keystroke in the lesson edits: the text goes into the model and the
// selected cell is redrawn with the conflict marks of its period row, on the
// real image of the main window. The user types at this rate, so it has to
// stay far below a millisecond.
#include "editor/day_grid.h"
#include "ui/qt/application.h"
#include "ui/qt/image_widget.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace editor;

std::string kuerzel(int n) { return {static_cast<char>('A' + n % 26), static_cast<char>('a' + n / 26 % 26)}; }

// Every class busy in every period, some split, some dispensable, a few
// teachers twice in a period, a few codes the teacher table does not know.
void fuelle(plantyp& plan, lehrertabelle_t& tabelle)
{
    for (int e = 1; e <= lehrer_anzahl; ++e) {
        tabelle[e].kuerzel.assign(kuerzel(e));
        tabelle[e].gesperrt[e % tage][e % stunden] = 1;
    }
    for (int k = 1; k <= klassen_anzahl; ++k) {
        plan.klasse(k).klasse.assign(std::to_string(5 + k % 6) + static_cast<char>('a' + k % 3));
        plan.klasse(k).klassenlehrer.assign(kuerzel(k));
        plan.klasse(k).klassenraum.assign(std::to_string(100 + k));
    }
    for (int p = 1; p <= stunden; ++p) {
        plan.zeit(p).beginn.assign("07:" + std::to_string(10 + p * 5));
        plan.zeit(p).ende.assign("08:" + std::to_string(10 + p * 5));
    }
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p)
            for (int k = 1; k <= klassen_anzahl; ++k) {
                stundentyp& links = plan.slot(d, p, 2 * k - 1);
                links.lehrer.assign(kuerzel(k * 7 + p * 3 + d));
                links.fach.assign("M");
                links.raum.assign(std::to_string(100 + (k * 5 + p) % 30));
                links.verzichtbar.assign((k + p) % 5 == 0 ? "v" : "");
                if ((k + p + d) % 3 == 0) {
                    stundentyp& rechts = plan.slot(d, p, 2 * k);
                    rechts.lehrer.assign(kuerzel(k * 11 + p + 45));
                    rechts.fach.assign("E");
                    rechts.raum.assign(std::to_string(200 + k));
                }
            }
}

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
        plan->slot(tag, stunde, 2 * klasse - 1).lehrer.assign(texte[n++ % 4]);
        ui::qt::ImageWidget::Drawing d(bild);
        zeichne_feld(d.canvas(), *plan, *tabelle, opt, tag, stunde, klasse, true);
    }
    benchmark::DoNotOptimize(bild.image().constBits());
}
BENCHMARK(BM_Tastendruck)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::qt::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

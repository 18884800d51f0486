// One keystroke through the real main window (offscreen): a filled plan is
// loaded through "Plan laden...", a lesson cell is clicked, and a character
// typed into the teacher edit completes a teacher code. Measured is the key
// event and everything it sets off up to the moment when every changed
// picture on screen (the grid and the visible side views) has been painted.
#include "bench/filled_plan.h"
#include "model/plan_file.h"
#include "model/session.h"
#include "editor/windows/main_window.h"
#include "ui/qt/application.h"
#include "ui/scripted_prompter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace editor;

// Notes which of the window's pictures received a paint event.
class PaintWatch : public QObject {
public:
    std::set<const QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && dynamic_cast<ui::qt::ImageWidget*>(watched))
            painted.insert(watched);
        return false;
    }
};

// Delivers what the keystroke posted: the repaint of the window runs from
// the event queue, as it does between two keys of the user.
void paint_pending() { QCoreApplication::processEvents(); }

void BM_Tastendruck_im_Hauptfenster(benchmark::State& state)
{
    auto& app = ui::qt::Application::instance();
    QTemporaryDir ordner;
    ui::ScriptedPrompter prompter;
    app.set_prompter(prompter);
    auto sitzung = std::make_unique<Sitzung>();
    sitzung->programm_pfad = ordner.path().toStdString() + "/";
    bench::fuelle(sitzung->plan, sitzung->lehrertabelle);
    bench::setze_sollstunden(sitzung->plan, sitzung->lehrertabelle);
    const std::string plandatei = sitzung->datei_im_programmpfad("woche.vlm");
    speichere_plan(sitzung->plan, plandatei);
    sitzung->plan = {};

    TForm1 form(app, *sitzung);
    form.FormCreate();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the main window was not shown");
        return;
    }
    prompter.file_names.push_back(plandatei);
    form.Planladen1->trigger();
    // The corner cell turns to Tuesday; class 8 in period 2 is a split cell there.
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(50 * 8 + 20, 75 * 2 + 30));
    paint_pending();
    const bool geladen = prompter.errors().empty() && prompter.unexpected == 0;
    if (!geladen || form.akt_tag() != 2 || form.akt_stunde() != 2 || form.akt_klasse() != 8) {
        state.SkipWithError("the plan was not loaded or the cell not selected");
        return;
    }
    ui::qt::Edit& lehrer = *form.edit1;
    lehrer.setFocus(Qt::MouseFocusReason);

    PaintWatch watch;
    app.installEventFilter(&watch);
    // First letter set, second typed: each completes a code of the teacher
    // table, so the teacher's week, the tallies and "alle Lehrer" all change.
    struct eingabe {
        const char* erster;
        char zweiter;
    };
    const eingabe eingaben[] = {{"B", 'a'}, {"C", 'b'}, {"D", 'a'}, {"E", 'b'}};
    std::size_t n = 0;
    std::size_t bilder = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const eingabe& e = eingaben[n++ % std::size(eingaben)];
        lehrer.set_ansi_text(e.erster);
        paint_pending();
        watch.painted.clear();
        state.ResumeTiming();

        QTest::keyClick(&lehrer, e.zweiter);
        paint_pending();

        state.PauseTiming();
        bilder += watch.painted.size();
        if (lehrer.ansi_text().size() != 2 || !watch.painted.count(form.Image1)) {
            state.SkipWithError("the keystroke did not reach the plan or the grid was not painted");
            break;
        }
        state.ResumeTiming();
    }
    app.removeEventFilter(&watch);
    state.counters["Bilder"] = benchmark::Counter(static_cast<double>(bilder), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Tastendruck_im_Hauptfenster)->Unit(benchmark::kMicrosecond);

} // namespace

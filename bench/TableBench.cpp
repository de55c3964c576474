// The main window's drawing: start-up to the first painted window (beside an empty Qt
// window), a full table redraw of a 78-position large-table spread, and one animation step.
// Run with QT_QPA_PLATFORM=offscreen (the default here) or under a virtual display.
#include "EveryCardSpread.h"
#include "components/Messages.h"
#include "draw/PicDraw.h"
#include "reading/TableView.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// Counts paint events of a widget.
class PaintWatch : public QObject {
 public:
  // Set by the first paint and never reset, so each watch serves one wait.
  bool painted = false;
  // Returns false so the paint still reaches the widget.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Processes events in slices of at most 5 ms until a paint has been seen; it keeps looping if none
// arrives.
void WaitForPaint(PaintWatch& watch) {
  while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void EmptyWindowToFirstPaint(benchmark::State& run) {
  for (auto _ : run) {
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.resize(800, 600);
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    WaitForPaint(watch);
    // Manual time counts only creation to first paint, not the window's destruction at the end of
    // the iteration.
    run.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(EmptyWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void MainWindowToFirstPaint(benchmark::State& run) {
  for (auto _ : run) {
    QElapsedTimer clock;
    clock.start();
    ProgramState state;
    state.AppPath = QStringLiteral(KESWIN_APP_DIR);
    ScriptedMessages messages;
    // The window is made first, passed to PrepareProgramState, and only then finished with
    // FinishStartUp.
    MainF window(state, messages);
    PrepareProgramState(state, messages, &window);
    window.FinishStartUp();
    PaintWatch watch;
    // Watches the table widget, so timing stops at the table's first paint rather than at the
    // window frame's.
    window.tableWidget()->installEventFilter(&watch);
    window.show();
    WaitForPaint(watch);
    run.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    window.hide();
  }
}
BENCHMARK(MainWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

struct LargeSpread {
  // Members initialize in declaration order, so state exists before draw and view take its scale
  // and table.
  LargeSpread() : draw(state.scale), view(state.Table(), draw, messages) {
    state.AppPath = QStringLiteral(KESWIN_APP_DIR);
    state.deck.DeckPath = state.AppPath + QStringLiteral("/Decks/dovra/");
    state.tableTop.BackgroundFile = state.AppPath + QStringLiteral("/Tiles/02.jpg");
    state.reading = EveryCardSpread();
    // Stack pieces and geometry are prepared after the spread is set and before timing, so the
    // loop times only redrawing.
    view.LoadStackPieces();
    view.ComputeTableGeometry();
  }
  ProgramState state;
  ScriptedMessages messages;
  PicDraw draw;
  TableView view;
};

void RedrawLargeTableWithEveryCard(benchmark::State& run) {
  LargeSpread spread;
  for (auto _ : run) spread.view.RedrawTable();
}
BENCHMARK(RedrawLargeTableWithEveryCard)->Unit(benchmark::kMillisecond);

void OneAnimationStep(benchmark::State& run) {
  ProgramState state;
  state.AppPath = QStringLiteral(KESWIN_APP_DIR);
  ScriptedMessages messages;
  MainF window(state, messages);
  PrepareProgramState(state, messages, &window);
  window.FinishStartUp();
  window.show();
  QApplication::processEvents();
  TableView& view = window.view();
  // Starts card 5 moving at (500, 400) before timing.
  view.ShowMovingCard(5, QPoint(500, 400));
  int step = 0;
  for (auto _ : run) {
    // Cycles through 8 positions, each 40 px left and 30 px up from the last: step 9 gives step %
    // 8 = 1, so (460, 370).
    view.movingPos = QPoint(500 - (step % 8) * 40, 400 - (step % 8) * 30);
    view.onLayoutChanged();
    // repaint draws at once, so every step's drawing falls inside the timing.
    window.tableWidget()->repaint();
    ++step;
  }
  view.HideMovingCard();
}
BENCHMARK(OneAnimationStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

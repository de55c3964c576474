/*
 * Runs a batch reading without the interactive main window. RunBatchProgram sends messages to
 * message boxes or to standard error, depending on whether a screen exists. It bundles the shared
 * program state into BatchParts and hands RunBatch an adapter, ProgramBatchWindows. Through it the
 * batch code loads settings, shows the status window, gets a table to deal on, waits for Ok,
 * prints and closes. The table is a HiddenTable, built on first request and kept until Close.
 * DisplayAvailable and ChooseBatchPlatform work before the application object exists;
 * ScreenAvailable works after.
 */
#include "shell/BatchProgram.h"

#include "batch/BatchMessages.h"
#include "batch/BatchPrint.h"
#include "batch/BatchRun.h"
#include "components/Messages.h"
#include "draw/PicDraw.h"
#include "draw/TableTop.h"
#include "reading/TableView.h"
#include "shell/BatchStatusF.h"
#include "shell/ProgramState.h"
#include "shell/ReadingSteps.h"
#include "shell/Settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

namespace {

// An empty platform name counts as needing a display, as does any name starting with xcb or
// wayland.
bool PlatformNeedsDisplay(const QString& platform) {
  return platform.isEmpty() || platform.startsWith(QStringLiteral("xcb")) ||
         platform.startsWith(QStringLiteral("wayland"));
}

// The main window's table with its drawing and its reading steps, without the window.
struct HiddenTable {
  // Members are built in declaration order (draw, view, steps), so each constructor gets the
  // members before it already built. Reordering the fields would hand over unbuilt objects.
  HiddenTable(ProgramState& state, Messages& messages)
      : draw(state.scale), view(state.Table(), draw, messages), steps(state, view, messages, nullptr) {
    // The view always sees its window as hidden.
    view.isWindowVisible = [] { return false; };
    view.LoadStackPieces();
  }
  PicDraw draw;
  TableView view;
  ReadingSteps steps;
};

class ProgramBatchWindows : public BatchWindows {
 public:
  ProgramBatchWindows(ProgramState& state, const BatchParts& parts, Messages& messages, bool screen)
      : state_(state), parts_(parts), messages_(messages), screen_(screen) {}

  void LoadSettings() override {
    // Defaults set before ::LoadSettings reads the stored settings.
    state_.deckInPlay.ReversePercent = 28;
    state_.deckInPlay.DeckSizeMode = 0;
    ResetTableTop(state_.tableTop, state_.AppPath);
    state_.options.HTMLPath = QString::fromLatin1(kDefaultHTMLPath);
    ::LoadSettings(state_, nullptr);
  }

  void ShowStatus(const QString& userName) override {
    // Without a screen no status window is made. status_ then stays null, so WaitForOk returns at
    // once.
    if (!screen_) return;
    status_ = std::make_unique<BatchStatusF>(state_.AppPath, userName);
    status_->CenterOnScreen();
    status_->show();
    status_->repaint();
    QCoreApplication::processEvents();
  }

  TableHost& Table() override {
    // The hidden main window is its table: laid out and drawn in memory, never shown, so no
    // animation plays and nothing of the window's buttons and menus is made.
    if (!table_) {
      const QScreen* screen = QGuiApplication::primaryScreen();
      // Twips per pixel from the screen's logical DPI, or 96 DPI without a screen: 1440 / 96 = 15.
      // This is set before the table is built, so its layout uses this scale.
      state_.scale.TwipsPerPixelX = state_.scale.TwipsPerPixelY =
          static_cast<float>(1440.0 / (screen ? screen->logicalDotsPerInch() : 96.0));
      table_ = std::make_unique<HiddenTable>(state_, messages_);
    }
    return table_->steps;
  }

  void WaitForOk() override {
    if (status_) status_->WaitForOk();
  }

  QString Print(const BatchPrintJob& job) override {
    // The printed layout is drawn from the hidden table's geometry.
    Table();
    // Table() is called first so the hidden table exists even when no dealing has asked for it.
    return PrintBatchReading(job, parts_, table_->draw, messages_);
  }

  void Close() override {
    status_.reset();
    table_.reset();
  }

 private:
  ProgramState& state_;
  const BatchParts& parts_;
  Messages& messages_;
  bool screen_;
  std::unique_ptr<HiddenTable> table_;
  std::unique_ptr<BatchStatusF> status_;
};

}  // namespace

bool DisplayAvailable() {
  if (!PlatformNeedsDisplay(qEnvironmentVariable("QT_QPA_PLATFORM"))) return true;
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ChooseBatchPlatform() {
  if (!DisplayAvailable()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool ScreenAvailable() {
  const QString platform = QGuiApplication::platformName();
  return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

int RunBatchProgram(ProgramState& state, const BatchSwitch& command) {
  const bool screen = ScreenAvailable();
  WidgetMessages boxes;
  StreamMessages lines;
  // Both message sinks live on the stack for the whole run, and messages refers to one of them.
  // boxes is used when there is a screen, lines otherwise.
  Messages& messages = screen ? static_cast<Messages&>(boxes) : lines;
  BatchParts parts{state.folders,          state.deck,     state.deckInPlay,           state.reading,
                   state.geometry,         state.question, state.Random,               state.flags,
                   state.options.HTMLPath, state.options.HTMLDeckPath, state.options.ReversedMeaningsOn};
  ProgramBatchWindows windows(state, parts, messages, screen);
  const BatchResult result = RunBatch(command, parts, windows, messages);
  // Without a screen the reason has already gone to standard error as a message.
  if (result.status != BatchStatus::Done && (screen || !result.shown)) {
    // The reason is written as a single line under the batch-failure title.
    std::fprintf(stderr, "%s\n", StreamMessageLine(result.reason, QString::fromLatin1(kBatchFailedTitle)).toLocal8Bit().constData());
  }
  // The BatchStatus value becomes the process exit status.
  return static_cast<int>(result.status);
}

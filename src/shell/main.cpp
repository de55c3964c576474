#include "batch/BatchCommand.h"
#include "components/Messages.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "components/ProgramFolders.h"
#include "mail/MailLog.h"
#include "shell/BatchProgram.h"
#include "shell/FontConfigWarmUp.h"
#include "shell/ImportDeckCommand.h"
#include "shell/JournalProgram.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/SessionBusWarmUp.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"

#include <QApplication>
#include <cstdio>
#include <QFileInfo>
#include <QScopeGuard>
#include <memory>

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Answered before anything else starts, so they work without a display.
  if (const auto text = InformationRequested(arguments, QStringLiteral(KESWIN_VERSION))) {
    std::fputs(text->toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (IsJournalExport(arguments)) return RunJournalExport(argc, argv, arguments);
  const BatchSwitch command = ParseBatchSwitch(CommandLineText(arguments));
  const std::optional<ImportDeckArguments> importing = ParseImportDeckArguments(arguments);
  // Without a display a batch run draws off screen; an interactive start has nothing to show on.
  if (command.BatchMode || importing) {
    ChooseBatchPlatform();
  } else if (!DisplayAvailable()) {
    std::fprintf(stderr, "keswin-tarot: no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    return 1;
  }

  KeepMenuBarInWindowWithoutSessionBus();
  // Made before the application: the toolkit asks for the font configuration even as it closes.
  FontConfigWarmUp fonts;
  QApplication app(argc, argv);
  const auto fontsDone = qScopeGuard([&fonts] { fonts.Wait(); });
  QApplication::setApplicationName(QStringLiteral("Keswin Tarot"));
  // Lets a desktop match the window to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.keswintarot.KeswinTarot"));

  auto state = std::make_unique<ProgramState>();
  state->SetFolders(ProgramFolders::ForThisRun());
  // Window placements are written to the settings during the run, before the settings are.
  if (state->folders.userFolders) EnsureFolder(QFileInfo(state->folders.settingsFile).path());

  if (importing) return RunImportDeckCommand(*state, *importing);

  // Batch runs may run beside each other and beside the interactive copy.
  if (command.BatchMode) {
    state->BatchMode = true;
    state->BatchFile = command.BatchFile;
    return RunBatchProgram(*state, command);
  }

  // A second copy brings the first to the front and ends without touching the settings.
  SingleInstance instance(state->AppPath);
  if (!instance.Claim()) {
    instance.AskRunningCopyToShow();
    return 0;
  }

  state->MailLogOn = MailDebugRequested(arguments);

  const SessionBusWarmUp bus;
  fonts.LoadFontDatabase();
  // Decoded on a second thread while the window is built.
  const PicturePrefetch windowPictures(MainF::WindowPictures(state->AppPath));
  WidgetMessages messages;
  MainF window(*state, messages);
  messages.SetParent(&window);
  instance.OnShowRequest([&window] { window.RaiseRestored(); });
  PrepareProgramState(*state, messages, &window);
  window.FinishStartUp();
  window.show();
  return QApplication::exec();
}

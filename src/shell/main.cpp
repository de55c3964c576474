#include "components/Messages.h"
#include "components/Paths.h"
#include "components/ProgramFolders.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QFileInfo>
#include <memory>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Keswin Tarot"));
  // Lets a desktop match the window to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.keswintarot.KeswinTarot"));

  auto state = std::make_unique<ProgramState>();
  state->SetFolders(ProgramFolders::ForThisRun());
  // Window placements are written to the settings during the run, before the settings are.
  if (state->folders.userFolders) EnsureFolder(QFileInfo(state->folders.settingsFile).path());

  // A second copy brings the first to the front and ends without touching the settings.
  SingleInstance instance(state->AppPath);
  if (!instance.Claim()) {
    instance.AskRunningCopyToShow();
    return 0;
  }

  const CommandLine commandLine = ParseCommandLine(QApplication::arguments().mid(1));
  state->BatchMode = commandLine.batch;
  state->BatchFile = commandLine.batchFile;
  state->MailLogOn = commandLine.mailLog;

  WidgetMessages messages;
  MainF window(*state, messages);
  messages.SetParent(&window);
  instance.OnShowRequest([&window] { window.RaiseRestored(); });
  PrepareProgramState(*state, messages, &window);
  window.FinishStartUp();
  window.show();
  return QApplication::exec();
}

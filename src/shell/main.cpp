#include "components/Messages.h"
#include "components/Paths.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/Startup.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Keswin Tarot"));

  auto state = std::make_unique<ProgramState>();
  state->AppPath = DefaultAppPath();
  const CommandLine commandLine = ParseCommandLine(QApplication::arguments().mid(1));
  state->BatchMode = commandLine.batch;
  state->BatchFile = commandLine.batchFile;

  WidgetMessages messages;
  MainF window(*state);
  messages.SetParent(&window);
  PrepareProgramState(*state, messages, &window);
  window.UpdateLabels();
  window.show();
  return QApplication::exec();
}

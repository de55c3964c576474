#include "shell/ReportMenus.h"

#include "reports/OutputF.h"
#include "reports/ReportCommands.h"
#include "reports/ShowF.h"
#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QWidget>

namespace {

ReportContext Context(ProgramState& state) {
  return ReportContext{state.folders,          state.reading,
                       state.question,         state.deck,
                       state.options.HTMLPath, state.options.HTMLDeckPath,
                       state.options.ReversedMeaningsOn};
}

}  // namespace

void ConnectReportMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window) {
  for (QAction* entry : {menus.showReport, menus.rtfFile, menus.htmlFile, menus.htmlPath}) entry->setEnabled(true);
  QObject::connect(menus.showReport, &QAction::triggered, window, [&state, &messages, window] {
    window->repaint();
    ShowReport(window, Context(state), messages);
  });
  QObject::connect(menus.rtfFile, &QAction::triggered, window, [&state, &messages, window] {
    if (state.flags.DealInProgress) return;
    WidgetReportDialogs dialogs(window, state.AppPath);
    Report_RTF_File(Context(state), dialogs, messages);
  });
  QObject::connect(menus.htmlFile, &QAction::triggered, window, [&state, &messages, window] {
    if (state.flags.DealInProgress) return;
    WidgetReportDialogs dialogs(window, state.AppPath);
    Report_HTML_File(Context(state), dialogs, messages);
  });
  QObject::connect(menus.htmlPath, &QAction::triggered, window, [&state, window] {
    HTMLPathDialog(window, state.AppPath, state.deck.DeckName, state.options.HTMLPath, state.options.HTMLDeckPath);
  });
}

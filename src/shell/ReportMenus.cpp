/*
 * Wires the report, print and HTML-path menu entries to the reports library. Each command builds a
 * fresh ReportContext from the current state when it fires, so it sees the deck, reading and paths
 * of that moment. Print commands also get the table geometry, the drawing object and the reading's
 * print name and question through Printing. The lambdas hold state, messages and draw by
 * reference, so those must outlive the window that owns the connections.
 */
#include "shell/ReportMenus.h"

#include "reports/OutputF.h"
#include "reports/PrintCommands.h"
#include "reports/PrinterDialogs.h"
#include "reports/ReportCommands.h"
#include "reports/ShowF.h"
#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <functional>
#include <QWidget>

namespace {

ReportContext Context(ProgramState& state) {
  return ReportContext{state.folders,          state.reading,
                       state.question,         state.deck,
                       state.options.HTMLPath, state.options.HTMLDeckPath,
                       state.options.ReversedMeaningsOn, {}};
}

// Runs a print command with the parts it reads.
void Printing(ProgramState& state, QWidget* window, PicDraw& draw,
              const std::function<void(const PrintCommandParts&, WidgetReportDialogs&, WidgetPrinterChooser&)>& command) {
  const ReportContext context = Context(state);
  const PrintCommandParts parts{context, state.geometry, draw, state.reading.PrintName, state.reading.PrintQuestion};
  // The dialogs and the printer chooser live only for this one command and are parented to the
  // window.
  WidgetReportDialogs dialogs(window, state.AppPath);
  WidgetPrinterChooser chooser(window);
  command(parts, dialogs, chooser);
}

}  // namespace

void ConnectReportMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window, PicDraw& draw) {
  for (QAction* entry : {menus.showReport, menus.printReport, menus.printLayout, menus.rtfFile, menus.htmlFile,
                         menus.pdfFile, menus.htmlPath, menus.printerSizes, menus.printerTestSheet}) {
    // Each of these entries is enabled here, and each gets its handler below.
    entry->setEnabled(true);
  }
  QObject::connect(menus.showReport, &QAction::triggered, window, [&state, &messages, window] {
    // Show Report is not blocked by a deal; the window is repainted at once so it is drawn before
    // the report opens over it.
    window->repaint();
    const PlacementStore placements = state.Placements();
    ShowReport(window, Context(state), messages, &placements);
  });
  QObject::connect(menus.rtfFile, &QAction::triggered, window, [&state, &messages, window] {
    // File reports are ignored while a deal runs, so a half-dealt reading is never written out.
    if (state.flags.DealInProgress) return;
    WidgetReportDialogs dialogs(window, state.AppPath);
    Report_RTF_File(Context(state), dialogs, messages);
  });
  QObject::connect(menus.htmlFile, &QAction::triggered, window, [&state, &messages, window] {
    if (state.flags.DealInProgress) return;
    WidgetReportDialogs dialogs(window, state.AppPath);
    Report_HTML_File(Context(state), dialogs, messages);
  });
  QObject::connect(menus.printReport, &QAction::triggered, window, [&state, &messages, window, &draw] {
    if (state.flags.DealInProgress) return;
    Printing(state, window, draw, [&](const PrintCommandParts& parts, WidgetReportDialogs& dialogs, WidgetPrinterChooser& chooser) {
      Report_Printer(parts, dialogs, chooser, messages);
    });
  });
  QObject::connect(menus.printLayout, &QAction::triggered, window, [&state, &messages, window, &draw] {
    if (state.flags.DealInProgress) return;
    Printing(state, window, draw, [&](const PrintCommandParts& parts, WidgetReportDialogs& dialogs, WidgetPrinterChooser& chooser) {
      Layout_Printer(parts, dialogs, chooser, messages);
    });
  });
  QObject::connect(menus.pdfFile, &QAction::triggered, window, [&state, &messages, window, &draw] {
    if (state.flags.DealInProgress) return;
    Printing(state, window, draw, [&](const PrintCommandParts& parts, WidgetReportDialogs& dialogs, WidgetPrinterChooser& chooser) {
      Report_PDF_File(parts, dialogs, chooser, messages);
    });
  });
  // The printer tests do not check DealInProgress and run even during a deal, using only the
  // chooser and not the report dialogs.
  QObject::connect(menus.printerSizes, &QAction::triggered, window, [&state, &messages, window, &draw] {
    Printing(state, window, draw, [&](const PrintCommandParts& parts, WidgetReportDialogs&, WidgetPrinterChooser& chooser) {
      Printer_Sizes(parts, chooser, messages);
    });
  });
  QObject::connect(menus.printerTestSheet, &QAction::triggered, window, [&state, &messages, window, &draw] {
    Printing(state, window, draw, [&](const PrintCommandParts& parts, WidgetReportDialogs&, WidgetPrinterChooser& chooser) {
      Printer_Test(parts, chooser, messages);
    });
  });
  QObject::connect(menus.htmlPath, &QAction::triggered, window, [&state, window] {
    HTMLPathDialog(window, state.AppPath, state.deck.DeckName, state.options.HTMLPath, state.options.HTMLDeckPath);
  });
}

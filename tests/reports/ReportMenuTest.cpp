/*
 * Writes Tarot.ini settings before the main window is built and started, then checks the report
 * menu. Every report and printer entry must be enabled, and six report commands triggered with no
 * cards dealt must each show the same single warning. While the deal-in-progress flag is set, the
 * five print and file entries must show nothing at all.
 */
#include "components/Messages.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/Startup.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QAction>
#include <gtest/gtest.h>

TEST(ReportMenus, AreEnabledAndReportAReadingWithoutCards) {
  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
  state.AppPath = app.path();
  app.folder.write("Tarot.ini", "[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n");
  MainF window(state, messages);
  PrepareProgramState(state, messages, &window);
  window.FinishStartUp();
  // Startup may already have queued messages, so they are cleared first; the count of six below
  // then comes from the triggers alone.
  messages.Clear();
  MainMenus& menus = window.menus();
  for (QAction* entry : {menus.showReport, menus.printReport, menus.printLayout, menus.rtfFile, menus.htmlFile,
                         menus.pdfFile, menus.htmlPath, menus.printerSizes, menus.printerTestSheet}) {
    EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
  }
  for (QAction* entry : {menus.showReport, menus.printReport, menus.printLayout, menus.rtfFile, menus.htmlFile,
                         menus.pdfFile}) {
    entry->trigger();
  }
  ASSERT_EQ(messages.shown().size(), 6u);
  for (const auto& shown : messages.shown()) EXPECT_EQ(shown.text, QStringLiteral("Must deal some cards first."));

  // While a deal runs, the file entries do nothing.
  messages.Clear();
  // Only the flag is set, with no real deal running. This isolates the early return the entries
  // take while a deal is under way.
  state.flags.DealInProgress = true;
  for (QAction* entry : {menus.printReport, menus.printLayout, menus.rtfFile, menus.htmlFile, menus.pdfFile}) {
    entry->trigger();
  }
  EXPECT_TRUE(messages.shown().empty());
}

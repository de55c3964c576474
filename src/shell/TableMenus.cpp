/*
 * Connects the table-look actions to the TableView, using the window as the context object so that
 * each connection ends when the window does. The handlers hold state, messages, view and menus by
 * reference, so all of these must outlive the window's connections.
 */
#include "shell/TableMenus.h"

#include "components/Messages.h"
#include "draw/TableF.h"
#include "reading/TableView.h"
#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QWidget>

namespace {

// Tiles are named by a two-digit, zero-padded index under the program folder: index 7 gives
// AppPath + "/Tiles/07.jpg".
QString TilePath(const ProgramState& state, int index) {
  return state.AppPath + QStringLiteral("/Tiles/%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
}

}  // namespace

void ConnectTableMenus(MainMenus& menus, ProgramState& state, Messages& messages, TableView& view, QWidget* window) {
  auto on = [window](QAction* action, auto&& work) { QObject::connect(action, &QAction::triggered, window, work); };
  on(menus.tableTop, [&state, &messages, &view, window] {
    if (OpenTableTopDialog(window, state.tableTop, state.AppPath, messages, view.CardBackFile())) view.RedrawTable();
  });
  for (QAction* entry : menus.tileEntries) {
    on(entry, [&menus, &state, &messages, &view, entry] {
      const QString failure = view.TileTable(TilePath(state, entry->data().toInt()));
      if (!failure.isEmpty()) messages.Show(failure, {}, MessageButtons::Ok, MessageIcon::Warning);
      // Only the tile on the table is checked.
      for (QAction* other : menus.tileEntries) other->setChecked(other == entry);
    });
  }
  on(menus.drawGrid, [&view] { view.DrawGridCheck(); });
  // Only the first two grid-size actions are connected, for sizes 0 and 1. A choice stores the
  // size, retiles the table with tile 2 and redraws the grid; the tile check marks are not
  // changed.
  for (int size : {0, 1}) {
    on(menus.gridSizes[static_cast<size_t>(size)], [&state, &view, size] {
      state.geometry.TableGridSize = size;
      view.TileTable(TilePath(state, 2));
      view.DrawGridCheck();
    });
  }
}

#include "draw/TableTop.h"

#include "shell/ProgramState.h"

void ResetTableTop(ProgramState& state) {
  state.BackgroundFile = state.AppPath + QStringLiteral("/tiles/02.jpg");
  state.BackgroundStyle = 2;
  state.BackgroundColor = kDefaultBackgroundColor;
  state.ForegroundColor = kDefaultForegroundColor;
  state.MaximizeColor = kDefaultMaximizeColor;
}

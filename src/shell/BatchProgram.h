#pragma once

#include <QString>

struct BatchSwitch;
struct ProgramState;

// Whether the window system can show windows: DISPLAY or WAYLAND_DISPLAY is set, or the
// platform plugin named by QT_QPA_PLATFORM needs neither.
bool DisplayAvailable();
// Before the application exists: a batch run without a display takes the offscreen platform.
void ChooseBatchPlatform();
// Whether windows and message boxes reach a person (not the offscreen or minimal platform).
bool ScreenAvailable();

// The batch run of the program: hidden main window, status window and message boxes when
// there is a screen, messages on standard error otherwise. Returns the exit status and writes
// the reason of a failure as one line on standard error.
int RunBatchProgram(ProgramState& state, const BatchSwitch& command);

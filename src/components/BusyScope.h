#pragma once

#include "shell/ProgramState.h"

// Sets Busy for a scope (the program itself is filling controls or moving a window) and
// restores the previous value on every way out.
class BusyScope {
 public:
  explicit BusyScope(ProgramState& state) : state_(state), previous_(state.Busy) { state.Busy = true; }
  ~BusyScope() { state_.Busy = previous_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  ProgramState& state_;
  bool previous_;
};

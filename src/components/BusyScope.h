#pragma once

// Sets a busy flag for a scope (the program itself is filling controls, moving a window or
// placing a card) and restores the previous value on every way out.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy), previous_(busy) { busy = true; }
  ~BusyScope() { busy_ = previous_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
  bool previous_;
};

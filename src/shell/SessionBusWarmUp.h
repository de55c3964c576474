#pragma once

#include <thread>

// Connects to the desktop's session bus on a second thread as soon as the application object
// exists. The toolkit connects on first use (the menu bar's global-menu check, the accessibility
// bridge) and waits until it has; where no bus runs, that means starting the bus's launcher, a
// fork that costs more the more the program already holds in memory. Done early and aside, the
// window's start finds the connection made (or known to fail).
class SessionBusWarmUp {
 public:
  // Needs the application object.
  SessionBusWarmUp();
  ~SessionBusWarmUp();
  SessionBusWarmUp(const SessionBusWarmUp&) = delete;
  SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

  // Waits for the connection attempt to end; call before the application object goes.
  void Wait();

 private:
  std::thread thread_;
};

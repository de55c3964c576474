#pragma once

#include <thread>

// Connects to the desktop's session bus on a second thread as soon as the application object
// exists. The toolkit connects on first use (the menu bar's global-menu check, the accessibility
// bridge) and waits until it has; where no bus runs, that means starting the bus's launcher, a
// fork that costs more the more the program already holds in memory. Done early and aside, the
// window's start finds the connection made (or known to fail).
class SessionBusWarmUp {
 public:
  // Needs the application object; the destructor waits for the attempt to end, so the object
  // goes before the application does.
  SessionBusWarmUp();
  ~SessionBusWarmUp();
  SessionBusWarmUp(const SessionBusWarmUp&) = delete;
  SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

 private:
  std::thread thread_;
};

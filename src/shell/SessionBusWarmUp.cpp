#include "shell/SessionBusWarmUp.h"

#include <QDBusConnection>

// The toolkit keeps one session-bus connection per process, made on its own bus thread and safe
// to ask for from any thread; asking here only makes it sooner.
SessionBusWarmUp::SessionBusWarmUp() : thread_([] { QDBusConnection::sessionBus(); }) {}

SessionBusWarmUp::~SessionBusWarmUp() { thread_.join(); }

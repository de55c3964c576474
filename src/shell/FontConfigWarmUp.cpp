#include "shell/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// Fontconfig loads its configuration once per process and tolerates a second thread asking for it
// meanwhile (that one loads a copy and keeps the first), so the toolkit may ask at any time.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
  if (thread_.joinable()) thread_.join();
}

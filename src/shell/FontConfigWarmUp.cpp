#include "shell/FontConfigWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

// Fontconfig loads its configuration once per process and tolerates a second thread asking for it
// meanwhile (that one loads a copy and keeps the first); Qt's font database is guarded for use
// from any thread.
FontConfigWarmUp::FontConfigWarmUp()
    : thread_([fontDatabase = fontDatabase_.get_future()]() mutable {
        FcInit();
        if (fontDatabase.get()) QFontDatabase::families();
      }) {}

FontConfigWarmUp::~FontConfigWarmUp() { Wait(); }

void FontConfigWarmUp::LoadFontDatabase() { Go(true); }

void FontConfigWarmUp::Wait() {
  Go(false);
  if (thread_.joinable()) thread_.join();
}

void FontConfigWarmUp::Go(bool fontDatabase) {
  if (told_) return;
  told_ = true;
  fontDatabase_.set_value(fontDatabase);
}

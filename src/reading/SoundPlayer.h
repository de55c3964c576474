#pragma once

#include <QString>
#include <memory>

class SoundEngine;

// Plays the program's wave files without waiting; a missing file (or a sound part that cannot
// be loaded) gives the default alert.
class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  // Does nothing when `soundsOn` is false.
  void Play(const QString& path, bool soundsOn);
  // How many sounds were asked for; tests read it.
  int requests() const { return requests_; }

 private:
  std::unique_ptr<SoundEngine> engine_;
  bool engineMissing_ = false;
  int requests_ = 0;
};

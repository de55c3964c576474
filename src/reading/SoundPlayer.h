#pragma once

#include <QHash>
#include <QString>
#include <memory>

class QSoundEffect;

// Plays the program's wave files without waiting; a missing file gives the default alert.
class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  // Does nothing when `soundsOn` is false.
  void Play(const QString& path, bool soundsOn);
  // How many sounds were asked for; tests read it.
  int requests() const { return requests_; }

 private:
  QHash<QString, std::shared_ptr<QSoundEffect>> effects_;
  int requests_ = 0;
};

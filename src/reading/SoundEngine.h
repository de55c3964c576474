#pragma once

#include <QString>
#include <memory>

// Plays wave files without waiting. The engine lives in the "sound" part (loaded on first use),
// so the sound system's libraries are mapped only once a sound is played.
class SoundEngine {
 public:
  virtual ~SoundEngine() = default;
  // `file` exists; playing it again restarts it.
  virtual void Play(const QString& file) = 0;
};

class SoundPart {
 public:
  virtual std::unique_ptr<SoundEngine> MakeEngine() const = 0;

 protected:
  ~SoundPart() = default;
};

#include "reading/SoundPlayer.h"

#include "components/LoadedPart.h"
#include "components/Paths.h"
#include "reading/SoundEngine.h"

#include <QApplication>

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString& path, bool soundsOn) {
  if (!soundsOn) return;
  ++requests_;
  const QString file = ResolvePath(path);
  if (!engine_ && !engineMissing_) {
    // The first sound of the run loads the sound part; later ones find it ready.
    if (const auto* part = LoadPart<SoundPart>(QStringLiteral("sound"))) engine_ = part->MakeEngine();
    engineMissing_ = !engine_;
  }
  if (!engine_ || !PathExists(file)) {
    QApplication::beep();
    return;
  }
  engine_->Play(file);
}

#include "reading/SoundPlayer.h"

#include "components/Paths.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString& path, bool soundsOn) {
  if (!soundsOn) return;
  ++requests_;
  const QString file = ResolvePath(path);
  if (!PathExists(file)) {
    QApplication::beep();
    return;
  }
  auto& effect = effects_[file];
  if (!effect) {
    effect = std::make_shared<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(file));
  }
  effect->stop();
  effect->play();
}

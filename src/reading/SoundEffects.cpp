// The "sound" part: the wave files played through Qt Multimedia, one effect kept per file so
// that a sound played again starts at once.
#include "components/LoadedPart.h"
#include "reading/SoundEngine.h"

#include <map>
#include <QSoundEffect>
#include <QUrl>

namespace {

class SoundEffects final : public SoundEngine {
 public:
  void Play(const QString& file) override {
    auto& effect = effects_[file];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->stop();
    effect->play();
  }

 private:
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

class SoundEffectsPart final : public SoundPart {
 public:
  std::unique_ptr<SoundEngine> MakeEngine() const override { return std::make_unique<SoundEffects>(); }
};

const SoundEffectsPart part{};

}  // namespace

KESWIN_PART_ENTRY(part)

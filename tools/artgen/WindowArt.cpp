// art/: every picture of the windows, written at its exact size.

#include "Artgen.h"
#include "WindowPictures.h"

#include <QDir>

#include <cstdio>

using namespace windowart;

namespace {

// One file of the window art: its name, the function that draws it, and the exact pixel size the
// window needs.
struct Picture {
  const char* file;
  QImage (*make)();
  QSize size;
};

// Pictures are written in this order, and the first failure stops every later one.
const Picture kPictures[] = {
    {"Background.jpg", BackgroundPicture, {790, 571}},
    {"Buttons.png", ButtonStrip, {87, 504}},
    {"CategoryButton.png", CategoryButtonStrip, {99, 57}},
    {"StackTop.png", StackTopPicture, {21, 26}},
    {"StackMid.png", StackMidPicture, {21, 7}},
    {"StackBottom.png", StackBottomPicture, {21, 11}},
    {"Icon.png", IconPicture, {64, 64}},
    {"About.jpg", AboutPicture, {420, 360}},
    {"BatchBackground.jpg", BatchBackgroundPicture, {189, 250}},
    {"SampleCard.jpg", SampleCardPicture, {64, 112}},
};

}  // namespace

bool WriteWindowArt(const QString& appDir) {
  const QString folder = appDir + "/art";
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(folder));
    return false;
  }
  for (const Picture& picture : kPictures) {
    const QImage image = picture.make();
    const QString path = folder + "/" + picture.file;
    // The size check runs before saving, so a picture with the wrong dimensions is never written.
    if (image.size() != picture.size) {
      std::fprintf(stderr, "artgen: %s has the wrong size\n", picture.file);
      return false;
    }
    // The extension picks the format: ".jpg" files are saved as JPEG at quality 90, and all others
    // as PNG with Qt's default setting (-1).
    const bool jpeg = path.endsWith(".jpg");
    if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 90 : -1)) {
      std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  return true;
}

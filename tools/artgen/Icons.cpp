// The desktop icon for an installed program: the window icon drawn at the sizes of the
// hicolor theme, and once as a scalable SVG.

#include "Artgen.h"
#include "WindowPictures.h"

#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

bool WriteIcons(const QString& themeDir, const QString& name) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !windowart::IconAt(size).save(path, "PNG")) {
      std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  const QString folder = themeDir + QStringLiteral("/scalable/apps");
  const QString path = folder + u'/' + name + QStringLiteral(".svg");
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(folder));
    return false;
  }
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(64, 64));
  svg.setViewBox(QRect(0, 0, 64, 64));
  svg.setTitle(QStringLiteral("Keswin Tarot"));
  QPainter painter;
  if (!painter.begin(&svg)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  windowart::PaintIcon(painter);
  return painter.end();
}

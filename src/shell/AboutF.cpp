/*
 * Shows a fixed-size About panel centred on the primary screen. The constructor loads the
 * background picture once and then sizes and places the window. Each paint draws that picture, or
 * a dark fill when it could not be read, and then the lines from Notices() in white, centred as
 * one block. A short rule is drawn in each gap between two groups. Any mouse press hides the
 * dialog.
 */
#include "shell/AboutF.h"

#include "components/Paths.h"
#include "components/Pictures.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
// The dialog's fixed size in pixels. The picture is stretched to this size, whatever its own size
// is.
constexpr QSize kPanel(420, 360);
}

// The version text is the macro KESWIN_VERSION, which this line needs to expand to a string
// literal.
QString AboutF::Version() { return QStringLiteral(KESWIN_VERSION); }

QList<QStringList> AboutF::Notices() {
  return {
      {QStringLiteral("Keswin Tarot"), QStringLiteral("Version ") + Version(), QStringLiteral("Copyright \u00A9 2025-2026 Keswin Software"),
       QStringLiteral("14 Lantern Row, Harbour Quay"), QStringLiteral("Keswin Bay"),
       QStringLiteral("Telephone +1 555 0142"), QStringLiteral("www.keswintarot.example")},
      {QStringLiteral("Interpretations written for this program"),
       QStringLiteral("after \"The Keswin Book of Cards\", Keswin Press"),
       QStringLiteral("Card art drawn for Keswin Tarot and used with permission")},
      {QStringLiteral("No part of this program or its art may be reproduced"),
       QStringLiteral("without the written permission of Keswin Software.")},
      {QStringLiteral("Design and programming: the Keswin Tarot team"),
       QStringLiteral("Graphic design: Keswin Studio"), QStringLiteral("All rights reserved.")},
  };
}

AboutF::AboutF(const QString& appPath, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Tarot"));
  setObjectName(QStringLiteral("AboutF"));
  picture_ = ReadPicture(appPath + QStringLiteral("/art/About.jpg"));
  setFixedSize(kPanel);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Moving by the difference of the two centres puts the window's centre on the centre of the
    // screen's available area. With no primary screen, the window stays where the system places
    // it.
    move(screen->availableGeometry().center() - rect().center());
  }
}

void AboutF::mousePressEvent(QMouseEvent*) { hide(); }

void AboutF::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_.isNull()) {
    p.fillRect(rect(), QColor(36, 22, 52));
  } else {
    p.drawImage(rect(), picture_);
  }
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(9);
  p.setFont(font);
  p.setPen(Qt::white);
  const QFontMetrics metrics(font);
  const QList<QStringList> groups = Notices();
  int lines = 0;
  for (const QStringList& group : groups) lines += static_cast<int>(group.size());
  const int gap = 14;
  // Starts the block so that it is centred vertically. With the 15 lines of Notices(), 15 px per
  // line and 3 gaps of 14 px, the block is 225 + 42 = 267 px, so on the 360 px panel y starts at
  // (360 - 267) / 2 = 46.
  int y = (height() - lines * metrics.height() - (static_cast<int>(groups.size()) - 1) * gap) / 2;
  for (int g = 0; g < groups.size(); ++g) {
    if (g > 0) {
      // The rule is 180 px wide, centred horizontally, and sits halfway down the gap before each
      // group after the first.
      p.drawLine(width() / 2 - 90, y + gap / 2, width() / 2 + 90, y + gap / 2);
      y += gap;
    }
    for (const QString& line : groups[g]) {
      // Each line gets a box as wide as the dialog and one line high, so Qt::AlignCenter centres
      // it horizontally.
      p.drawText(QRect(0, y, width(), metrics.height()), Qt::AlignCenter, line);
      y += metrics.height();
    }
  }
}

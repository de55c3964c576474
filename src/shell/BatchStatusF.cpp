/*
 * Builds the small status window of a batch run and lets the run block on it. The constructor
 * loads the background picture and sizes the window from twips using the screen's logical DPI. It
 * then stacks two centred white labels and a hidden Ok button between stretches. WaitForOk shows
 * the button and handles events until done_ is set, either by the button or by closing the window.
 */
#include "shell/BatchStatusF.h"

#include "components/Pictures.h"
#include "components/Paths.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The window's fixed size in twips.
constexpr int kWidthTwips = 2835;
constexpr int kHeightTwips = 3750;
}  // namespace

BatchStatusF::BatchStatusF(const QString& appPath, const QString& userName, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Tarot"));
  setObjectName(QStringLiteral("AutoF"));
  picture_ = ReadPicture(appPath + QStringLiteral("/art/BatchBackground.jpg"));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double twipsPerPixel = 1440.0 / (screen ? screen->logicalDotsPerInch() : 96.0);
  // At 96 DPI there are 15 twips to a pixel, so 2835 x 3750 twips become 189 x 250 pixels.
  setFixedSize(qRound(kWidthTwips / twipsPerPixel), qRound(kHeightTwips / twipsPerPixel));

  auto label = [this](const QString& text, const char* name) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);  // the name is data, never markup
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    font.setBold(true);
    l->setFont(font);
    return l;
  };
  auto* layout = new QVBoxLayout(this);
  // Stretch factors 2, 3 and 1 share out the spare height, which puts the labels above the centre
  // and Ok near the bottom.
  layout->addStretch(2);
  layout->addWidget(label(QStringLiteral("Reading Tarot for:"), "lblReading"));
  name_ = label(userName, "lblName");
  layout->addWidget(name_);
  layout->addStretch(3);
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  ok_->hide();
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // The button only sets the flag. WaitForOk's loop sees it after the event has been handled.
  connect(ok_, &QPushButton::clicked, this, [this] { done_ = true; });
}

void BatchStatusF::CenterOnScreen() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void BatchStatusF::WaitForOk() {
  // Ok stays hidden until the run has to wait. Made the default button with focus, it answers the
  // keyboard. The loop below sleeps until events arrive and ends only once done_ is set.
  ok_->show();
  ok_->setDefault(true);
  ok_->setFocus();
  while (!done_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BatchStatusF::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The same dark fill as the About panel stands in when the picture could not be read.
  if (picture_.isNull()) {
    p.fillRect(rect(), QColor(36, 22, 52));
  } else {
    p.drawImage(rect(), picture_);
  }
}

void BatchStatusF::closeEvent(QCloseEvent* event) {
  // No close box; a window manager that closes it anyway counts as "Ok".
  done_ = true;
  event->accept();
}

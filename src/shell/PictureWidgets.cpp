#include "shell/PictureWidgets.h"

#include "draw/Surface.h"

#include <QPainter>

PictureBox::PictureBox(const ImageSurface* surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetSurface(const ImageSurface* surface) {
  surface_ = surface;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (surface_ && !surface_->image().isNull()) {
    if (surface_->pixelRatio() != 1.0 || size() != surface_->size()) p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), surface_->image());
  } else {
    p.fillRect(rect(), Qt::black);
  }
  if (overlay) overlay(p);
}

StillPicture::StillPicture(const QImage& picture, QSize size, QWidget* parent) : QWidget(parent), picture_(picture) {
  resize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StillPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_.isNull()) {
    // Without its picture the panel is a plain dark ground.
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, QColor(52, 30, 70));
    ground.setColorAt(1, QColor(24, 14, 36));
    p.fillRect(rect(), ground);
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
  }
}

PictureButton::PictureButton(const QImage& normal, const QImage& down, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), normal_(normal), down_(down) {
  setText(caption);
  // The picture shows the caption; screen readers take it from here.
  setAccessibleName(QString(caption).remove(u'&'));
  designSize_ = normal.isNull() ? QSize(87, 21) : normal.size();
  resize(designSize_);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches the buttons (and through them the menus); a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& cell = isDown() ? down_ : normal_;
  if (!cell.isNull()) {
    if (size() != cell.size()) p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), cell);
  } else {
    // Without the button pictures: a plain bevelled caption.
    p.fillRect(rect(), isDown() ? QColor(70, 50, 100) : QColor(110, 80, 150));
    p.setPen(Qt::white);
    p.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
  }
  if (hasFocus()) {
    // A dotted frame inside the edge, light on dark, so it shows on any picture.
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(frame);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(frame);
  }
}

QImage StripCell(const QImage& strip, QSize cell, int index) {
  if (strip.isNull()) return {};
  return strip.copy(0, index * cell.height(), cell.width(), cell.height());
}

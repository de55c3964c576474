#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <functional>

class ImageSurface;

// Shows a picture kept in memory, stretched to the widget (the picture is held at the
// widget's resolution, so normally pixel for pixel); repaints when the picture changes.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(const ImageSurface* surface, QWidget* parent = nullptr);
  void SetSurface(const ImageSurface* surface);
  // Drawn over the picture, in widget pixels, without touching it (the keyboard's focus frame).
  std::function<void(QPainter&)> overlay;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ImageSurface* surface_;
};

// Shows a fixed picture (the window's background panel), stretched to the widget's size.
class StillPicture : public QWidget {
  Q_OBJECT

 public:
  StillPicture(const QImage& picture, QSize size, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// A button drawn from two cells of a picture strip: normal and held down, stretched to the
// button's size. Its caption is its accessible name; it takes the focus by Tab and then shows
// a frame, and Space presses it.
class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  PictureButton(const QImage& normal, const QImage& down, const QString& caption, QWidget* parent = nullptr);
  QSize sizeHint() const override { return size(); }
  // The size of the button's picture, before any scaling.
  QSize designSize() const { return designSize_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage normal_;
  QImage down_;
  QSize designSize_;
};

// Cell `index` of a vertical strip of equal cells.
QImage StripCell(const QImage& strip, QSize cell, int index);

#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

class ImageSurface;

// Shows a picture kept in memory; repaints when the picture changes.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(const ImageSurface* surface, QWidget* parent = nullptr);
  void SetSurface(const ImageSurface* surface);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ImageSurface* surface_;
};

// Shows a fixed picture (the window's background panel).
class StillPicture : public QWidget {
  Q_OBJECT

 public:
  StillPicture(const QImage& picture, QSize size, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// A button drawn from two cells of a picture strip: normal and held down.
class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  PictureButton(const QImage& normal, const QImage& down, const QString& caption, QWidget* parent = nullptr);
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage normal_;
  QImage down_;
};

// Cell `index` of a vertical strip of equal cells.
QImage StripCell(const QImage& strip, QSize cell, int index);

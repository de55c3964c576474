#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Printer;

// Line styles of a surface: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 solid.
Qt::PenStyle ToPenStyle(int drawStyle);

// Something to draw on that keeps its drawing state between operations, as a picture box or
// a printer page does. Coordinates are pixels of the surface; text is placed by its top-left
// corner.
class Surface {
 public:
  virtual ~Surface() = default;

  QFont font;
  quint32 foreColor = 0;
  int drawWidth = 1;
  int drawStyle = 0;
  double currentX = 0;
  double currentY = 0;

  virtual double TextWidth(const QString& text) = 0;
  // The height of the text's lines in the current font.
  virtual double TextHeight(const QString& text) = 0;
  // Prints at (currentX, currentY) without a line break, in foreColor.
  virtual void Print(const QString& text) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // Outline through both corners, in foreColor and drawWidth.
  virtual void Box(double x1, double y1, double x2, double y2) = 0;
  virtual void BoxFill(double x1, double y1, double x2, double y2, quint32 color) = 0;
  // Paints the picture scaled smoothly into the rectangle.
  virtual void PaintPicture(const QRectF& target, const QImage& picture) = 0;
  virtual double ScaleWidth() = 0;
  virtual double ScaleHeight() = 0;
  virtual double TwipsPerPixelX() = 0;
  virtual double TwipsPerPixelY() = 0;
  // A surface takes plain 24-bit colours only.
  virtual bool AcceptsColor(quint32 color) const { return (color >> 24) == 0; }
};

// Draws through a QPainter that the subclass provides for each operation.
class PainterSurface : public Surface {
 public:
  double TextWidth(const QString& text) override;
  double TextHeight(const QString& text) override;
  void Print(const QString& text) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Box(double x1, double y1, double x2, double y2) override;
  void BoxFill(double x1, double y1, double x2, double y2, quint32 color) override;
  void PaintPicture(const QRectF& target, const QImage& picture) override;

 protected:
  // Runs `work` with a painter on the surface, its pen set from foreColor, drawWidth, drawStyle.
  virtual void Paint(const std::function<void(QPainter&)>& work) = 0;
  virtual QPaintDevice* MeasuringDevice() = 0;

 private:
  // The current font's metrics, kept while font and device stay: reports measure every word.
  const QFontMetricsF& Metrics();
  std::optional<QFontMetricsF> metrics_;
  QFont metricsFont_;
  QPaintDevice* metricsDevice_ = nullptr;
  int metricsDpi_ = 0;
};

// A picture in memory that keeps what is drawn on it: the table, the deck box, a card.
// Coordinates and sizes are design pixels; the picture itself holds `pixelRatio` screen pixels
// per design pixel (a grown window, a high-density screen), and painters on it draw in design
// pixels.
class ImageSurface : public PainterSurface {
 public:
  ImageSurface() = default;
  explicit ImageSurface(QSize size, quint32 backColor = 0xFFFFFF);

  const QImage& image() const { return image_; }
  QSize size() const { return size_; }
  double pixelRatio() const { return ratio_; }
  // Replaces the picture; the surface takes its size in design pixels (its pixels divided by
  // its own pixel ratio) and that ratio.
  void SetPicture(const QImage& picture);
  // Resizes, keeping what fits of the old picture; new parts take the back colour.
  void Resize(QSize size);
  // Holds the picture at another resolution; what is painted stays, stretched to it.
  void SetPixelRatio(double ratio);
  // Clears the picture to the back colour.
  void Cls();
  quint32 backColor() const { return backColor_; }
  void SetBackColor(quint32 color) { backColor_ = color; }
  // Paints directly on the picture (blits); the change callback runs afterwards.
  void PaintImage(const std::function<void(QPainter&)>& work);

  // Called after every change, so a widget showing the picture can repaint.
  std::function<void()> onChanged;

  double ScaleWidth() override { return size_.width(); }
  double ScaleHeight() override { return size_.height(); }
  double TwipsPerPixelX() override { return 15; }
  double TwipsPerPixelY() override { return 15; }

 protected:
  void Paint(const std::function<void(QPainter&)>& work) override;
  QPaintDevice* MeasuringDevice() override { return &image_; }

 private:
  void Changed();
  QImage Blank(QSize size, double ratio) const;
  QImage image_;
  QSize size_{0, 0};
  double ratio_ = 1.0;
  quint32 backColor_ = 0xFFFFFF;
};

// The size in design pixels of a picture held at its own pixel ratio.
QSize DesignSize(const QImage& picture);
// A picture at `size` design pixels held at `ratio` screen pixels per design pixel.
QSize PixelSize(QSize size, double ratio);

// A page of a print job; the painter lasts for the whole document. Before Begin it only
// measures, so the page's metrics can be known without printing anything.
class PrinterSurface : public PainterSurface {
 public:
  explicit PrinterSurface(Printer& printer);
  ~PrinterSurface() override;
  Printer& printer() { return printer_; }
  // Starts the document; false when the printer refuses it.
  bool Begin();
  bool IsActive() const;
  // False when the printer refuses the page (its job has failed).
  bool NewPage();
  void EndDoc();
  QPainter& painter() { return *painter_; }

  double ScaleWidth() override;
  double ScaleHeight() override;
  double TwipsPerPixelX() override;
  double TwipsPerPixelY() override;

 protected:
  void Paint(const std::function<void(QPainter&)>& work) override;
  QPaintDevice* MeasuringDevice() override;

 private:
  Printer& printer_;
  std::unique_ptr<QPainter> painter_;
};

// The standard 96 dots per inch of pictures made by the program.
inline constexpr int kDotsPerMeter96 = 3780;

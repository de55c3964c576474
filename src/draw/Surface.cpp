#include "draw/Surface.h"

#include "draw/Colors.h"

#include <QFontMetricsF>
#include <QPrinter>

Qt::PenStyle ToPenStyle(int drawStyle) {
  switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

namespace {

QPen PenOf(const Surface& surface) {
  QPen pen(ToQColor(surface.foreColor));
  pen.setWidth(std::max(1, surface.drawWidth));
  pen.setStyle(ToPenStyle(surface.drawStyle));
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

}  // namespace

const QFontMetricsF& PainterSurface::Metrics() {
  QPaintDevice* device = MeasuringDevice();
  const int dpi = device->logicalDpiY();
  if (!metrics_ || device != metricsDevice_ || dpi != metricsDpi_ || !(font == metricsFont_)) {
    metrics_.emplace(font, device);
    metricsFont_ = font;
    metricsDevice_ = device;
    metricsDpi_ = dpi;
  }
  return *metrics_;
}

double PainterSurface::TextWidth(const QString& text) {
  const QFontMetricsF& metrics = Metrics();
  if (!text.contains(u'\r')) return metrics.horizontalAdvance(text);
  double widest = 0;
  for (const QString& line : text.split(QStringLiteral("\r\n"))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

double PainterSurface::TextHeight(const QString& text) {
  const QFontMetricsF& metrics = Metrics();
  const qsizetype lines = text.count(QStringLiteral("\r\n")) + 1;
  return metrics.height() + static_cast<double>(lines - 1) * metrics.lineSpacing();
}

void PainterSurface::Print(const QString& text) {
  const double x = currentX, y = currentY;
  Paint([&](QPainter& p) {
    p.setFont(font);
    p.setPen(ToQColor(foreColor));
    p.drawText(QPointF(x, y + Metrics().ascent()), text);
  });
  currentX = x + TextWidth(text);
}

void PainterSurface::Line(double x1, double y1, double x2, double y2) {
  Paint([&](QPainter& p) {
    p.setPen(PenOf(*this));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  });
  currentX = x2;
  currentY = y2;
}

void PainterSurface::Box(double x1, double y1, double x2, double y2) {
  Paint([&](QPainter& p) {
    p.setPen(PenOf(*this));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
  });
  currentX = x2;
  currentY = y2;
}

void PainterSurface::BoxFill(double x1, double y1, double x2, double y2, quint32 color) {
  Paint([&](QPainter& p) {
    const QRectF rect(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    p.fillRect(rect.adjusted(0, 0, 1, 1), ToQColor(color));
  });
  currentX = x2;
  currentY = y2;
}

void PainterSurface::PaintPicture(const QRectF& target, const QImage& picture) {
  Paint([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture);
  });
}

ImageSurface::ImageSurface(QSize size, quint32 backColor) : backColor_(backColor) {
  image_ = QImage(size, QImage::Format_RGB32);
  image_.setDotsPerMeterX(kDotsPerMeter96);
  image_.setDotsPerMeterY(kDotsPerMeter96);
  image_.fill(ToQColor(backColor_));
}

void ImageSurface::SetPicture(const QImage& picture) {
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  image_.setDotsPerMeterX(kDotsPerMeter96);
  image_.setDotsPerMeterY(kDotsPerMeter96);
  Changed();
}

void ImageSurface::Resize(QSize size) {
  if (size == image_.size()) return;
  QImage resized(size, QImage::Format_RGB32);
  resized.setDotsPerMeterX(kDotsPerMeter96);
  resized.setDotsPerMeterY(kDotsPerMeter96);
  resized.fill(ToQColor(backColor_));
  if (!image_.isNull()) {
    QPainter p(&resized);
    p.drawImage(0, 0, image_);
  }
  image_ = resized;
  Changed();
}

void ImageSurface::Cls() {
  if (!image_.isNull()) image_.fill(ToQColor(backColor_));
  currentX = currentY = 0;
  Changed();
}

void ImageSurface::PaintImage(const std::function<void(QPainter&)>& work) { Paint(work); }

void ImageSurface::Paint(const std::function<void(QPainter&)>& work) {
  if (image_.isNull()) return;
  {
    QPainter p(&image_);
    work(p);
  }
  Changed();
}

void ImageSurface::Changed() {
  if (onChanged) onChanged();
}

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer), painter_(std::make_unique<QPainter>()) {}

bool PrinterSurface::Begin() { return painter_->isActive() || painter_->begin(&printer_); }

PrinterSurface::~PrinterSurface() {
  if (painter_->isActive()) painter_->end();
}

bool PrinterSurface::IsActive() const { return painter_->isActive(); }

bool PrinterSurface::NewPage() { return printer_.newPage(); }

void PrinterSurface::EndDoc() {
  if (painter_->isActive()) painter_->end();
}

double PrinterSurface::ScaleWidth() { return printer_.pageLayout().paintRectPixels(printer_.resolution()).width(); }
double PrinterSurface::ScaleHeight() { return printer_.pageLayout().paintRectPixels(printer_.resolution()).height(); }
double PrinterSurface::TwipsPerPixelX() { return 1440.0 / printer_.resolution(); }
double PrinterSurface::TwipsPerPixelY() { return 1440.0 / printer_.resolution(); }

void PrinterSurface::Paint(const std::function<void(QPainter&)>& work) {
  if (!painter_->isActive()) return;
  painter_->save();
  work(*painter_);
  painter_->restore();
}

QPaintDevice* PrinterSurface::MeasuringDevice() { return &printer_; }

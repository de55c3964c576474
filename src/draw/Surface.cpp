/*
 * Implements the surfaces PicDraw draws on. PainterSurface turns text, lines, boxes and pictures
 * into QPainter work passed to the virtual Paint, and caches text metrics per font, device and
 * dpi. ImageSurface paints into a QImage of a design size times a device pixel ratio, with text
 * measured at 96 dpi, and reports each change through onChanged. PrinterSurface paints through one
 * QPainter on the printer's device: Begin must start it, Paint does nothing until then, and EndDoc
 * or the destructor ends it. Line, box and text calls move currentX and currentY like a pen.
 */
#include "draw/Surface.h"

#include "draw/Colors.h"
#include "draw/Printer.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

// 0 and any unknown value give a solid line; 5 draws no line.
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
  // A width of 0 or less still draws 1 pixel wide.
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
  // The metrics are rebuilt when the font, the measuring device or its logical dpi changes;
  // otherwise the cached ones are reused.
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
  // Text counts as several lines only when it holds a CR; its width is then that of its widest CR
  // LF line.
  if (!text.contains(u'\r')) return metrics.horizontalAdvance(text);
  double widest = 0;
  for (const QString& line : text.split(QStringLiteral("\r\n"))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

double PainterSurface::TextHeight(const QString& text) {
  const QFontMetricsF& metrics = Metrics();
  const qsizetype lines = text.count(QStringLiteral("\r\n")) + 1;
  // One line's height plus a line spacing for each extra line: three lines give height + 2 ×
  // lineSpacing.
  return metrics.height() + static_cast<double>(lines - 1) * metrics.lineSpacing();
}

void PainterSurface::Print(const QString& text) {
  const double x = currentX, y = currentY;
  Paint([&](QPainter& p) {
    p.setFont(font);
    p.setPen(ToQColor(foreColor));
    // currentY is the top of the text while drawText takes the baseline, so the ascent is added.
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
    // The corners may come in any order and are sorted first.
    p.drawRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
  });
  currentX = x2;
  currentY = y2;
}

void PainterSurface::BoxFill(double x1, double y1, double x2, double y2, quint32 color) {
  Paint([&](QPainter& p) {
    const QRectF rect(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    // One pixel wider and taller so that x2 and y2 are filled too: 0..9 fills 10 pixels.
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

// The size in design units: a 200x100 image at ratio 2 is 100x50.
QSize DesignSize(const QImage& picture) {
  const double ratio = picture.devicePixelRatio();
  if (ratio == 1.0) return picture.size();
  return QSize(qRound(picture.width() / ratio), qRound(picture.height() / ratio));
}

// The reverse: 100x50 at ratio 1.5 gives 150x75 pixels.
QSize PixelSize(QSize size, double ratio) {
  if (ratio == 1.0) return size;
  return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

ImageSurface::ImageSurface(QSize size, quint32 backColor) : size_(size), backColor_(backColor) {
  image_ = Blank(size, ratio_);
}

QImage ImageSurface::Blank(QSize size, double ratio) const {
  QImage blank(PixelSize(size, ratio), QImage::Format_RGB32);
  // Text is measured at 96 dots per inch whatever the resolution, so the layout stays the same.
  blank.setDotsPerMeterX(kDotsPerMeter96);
  blank.setDotsPerMeterY(kDotsPerMeter96);
  blank.setDevicePixelRatio(ratio);
  blank.fill(ToQColor(backColor_));
  return blank;
}

void ImageSurface::SetPicture(const QImage& picture) {
  // The dots per metre are reset so text is measured as on a blank surface; the ratio and design
  // size come from the picture.
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  image_.setDotsPerMeterX(kDotsPerMeter96);
  image_.setDotsPerMeterY(kDotsPerMeter96);
  ratio_ = image_.devicePixelRatio();
  size_ = DesignSize(image_);
  Changed();
}

void ImageSurface::Resize(QSize size) {
  // The same size with an image already there changes nothing. Otherwise the old image is kept at
  // the top-left, either cropped or with the new area in the back colour.
  if (size == size_ && !image_.isNull()) return;
  QImage resized = Blank(size, ratio_);
  if (!image_.isNull()) {
    QPainter p(&resized);
    p.drawImage(0, 0, image_);
  }
  image_ = resized;
  size_ = size;
  Changed();
}

void ImageSurface::SetPixelRatio(double ratio) {
  // Ratios at or below zero, or equal to the current one, are ignored. The content is rescaled
  // smoothly into the same design size.
  if (ratio == ratio_ || ratio <= 0) return;
  QImage sharper = Blank(size_, ratio);
  if (!image_.isNull()) {
    QPainter p(&sharper);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size_), image_);
  }
  image_ = sharper;
  ratio_ = ratio;
  Changed();
}

void ImageSurface::Cls() {
  // The position is reset and onChanged fires even when there is no image.
  if (!image_.isNull()) image_.fill(ToQColor(backColor_));
  currentX = currentY = 0;
  Changed();
}

void ImageSurface::PaintImage(const std::function<void(QPainter&)>& work) { Paint(work); }

void ImageSurface::Paint(const std::function<void(QPainter&)>& work) {
  // A null image paints nothing and reports no change. The painter closes at the end of its scope,
  // before Changed, so listeners see a finished image.
  if (image_.isNull()) return;
  {
    QPainter p(&image_);
    // At a finer resolution, pictures drawn at design size are resampled smoothly; at one
    // pixel per design pixel they are copied exactly.
    if (ratio_ != 1.0) p.setRenderHint(QPainter::SmoothPixmapTransform);
    work(p);
  }
  Changed();
}

void ImageSurface::Changed() {
  if (onChanged) onChanged();
}

PrinterSurface::PrinterSurface(Printer& printer) : printer_(printer), painter_(std::make_unique<QPainter>()) {}

// True when painting was already active or has just begun on the printer's device.
bool PrinterSurface::Begin() { return painter_->isActive() || painter_->begin(&printer_.Device()); }

PrinterSurface::~PrinterSurface() {
  if (painter_->isActive()) painter_->end();
}

bool PrinterSurface::IsActive() const { return painter_->isActive(); }

// The same painter goes on drawing on the new page.
bool PrinterSurface::NewPage() { return printer_.Device().newPage(); }

void PrinterSurface::EndDoc() {
  if (painter_->isActive()) painter_->end();
}

// The printable area in printer pixels at the printer's resolution.
double PrinterSurface::ScaleWidth() { return printer_.Device().pageLayout().paintRectPixels(printer_.Resolution()).width(); }
double PrinterSurface::ScaleHeight() { return printer_.Device().pageLayout().paintRectPixels(printer_.Resolution()).height(); }
// 1440 twips per inch: at 600 dpi that is 2.4 twips per pixel.
double PrinterSurface::TwipsPerPixelX() { return 1440.0 / printer_.Resolution(); }
double PrinterSurface::TwipsPerPixelY() { return 1440.0 / printer_.Resolution(); }

void PrinterSurface::Paint(const std::function<void(QPainter&)>& work) {
  if (!painter_->isActive()) return;
  // save and restore keep each piece of work's pen, font and hints from reaching the next.
  painter_->save();
  work(*painter_);
  painter_->restore();
}

QPaintDevice* PrinterSurface::MeasuringDevice() { return &printer_.Device(); }

/*
 * Draws a bar chart of observed counts with a dark tick at each bar's chance count, on a scale
 * rounded up to 1, 2 or 5 times a power of ten. SetBars replaces the title, bars and optional
 * group labels and asks for a repaint. paintEvent and the tool-tip handling both place bars
 * through Plot and the same equal-width slots, so the point under the mouse maps to the bar drawn
 * there.
 */
#include "journal/BarChart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
  // paintEvent fills its whole rectangle with the base colour first, so Qt need not clear the
  // background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void BarChart::SetBars(const QString& title, std::vector<Bar> bars, std::vector<Group> groups) {
  title_ = title;
  bars_ = std::move(bars);
  groups_ = std::move(groups);
  setAccessibleName(title_);
  update();
}

QRectF BarChart::Plot() const {
  const QFontMetrics metrics(font());
  // The left margin fits a five-digit axis label, and the bottom margin grows from half a line to
  // 1.6 lines when group labels sit under the axis. Width and height never go below 10, so the
  // divisions by plot size stay finite.
  const double left = metrics.horizontalAdvance(QStringLiteral("00000")) + 6;
  const double top = metrics.height() + 8;
  const double bottom = metrics.height() * (groups_.empty() ? 0.5 : 1.6) + 6;
  return QRectF(left, top, std::max(10.0, width() - left - 8), std::max(10.0, height() - top - bottom));
}

int BarChart::BarAt(QPointF point) const {
  const QRectF plot = Plot();
  if (bars_.empty() || !plot.contains(point)) return -1;
  // Each bar owns an equal slot of the plot's width: with 4 bars in a 200-wide plot, a point 130
  // past the left edge falls in slot 2. The clamp catches a point on the very right edge.
  const int index = static_cast<int>((point.x() - plot.left()) / (plot.width() / static_cast<double>(bars_.size())));
  return std::clamp(index, 0, static_cast<int>(bars_.size()) - 1);
}

bool BarChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = BarAt(help->pos());
    // Off every bar the tip is hidden, and the event is taken either way.
    if (index < 0) {
      QToolTip::hideText();
    } else {
      const Bar& bar = bars_[static_cast<size_t>(index)];
      QToolTip::showText(help->globalPos(),
                         QStringLiteral("%1: %2 (chance: %3)").arg(bar.name).arg(bar.observed).arg(bar.expected, 0, 'f', 1), this);
    }
    return true;
  }
  return QWidget::event(event);
}

void BarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF plot = Plot();
  const QFontMetrics metrics(font());
  painter.setPen(palette().text().color());
  painter.drawText(QRectF(0, 2, width(), metrics.height() + 4), Qt::AlignHCenter | Qt::AlignTop, title_);
  if (bars_.empty()) return;

  // Starting at 1 keeps the scale's top positive and its logarithm defined when every count is
  // zero.
  double highest = 1;
  for (const Bar& bar : bars_) highest = std::max({highest, static_cast<double>(bar.observed), bar.expected});
  // A round top for the scale: 1, 2 or 5 times a power of ten.
  const double magnitude = std::pow(10.0, std::floor(std::log10(highest)));
  // For highest = 37 the magnitude is 10 and the steps give 10, 20, then 50, the first at least
  // 37, so the scale tops at 50; highest = 100 gives exactly 100.
  double top = magnitude;
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    top = step * magnitude;
    if (top >= highest) break;
  }
  auto yOf = [&](double value) { return plot.bottom() - value / top * plot.height(); };

  painter.setPen(QColor(200, 200, 200));
  for (int i = 0; i <= 4; ++i) {
    const double value = top * i / 4;
    const double y = yOf(value);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.save();
    painter.setPen(palette().text().color());
    painter.drawText(QRectF(0, y - metrics.height() / 2.0, plot.left() - 4, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(value, 'g', 4));
    painter.restore();
  }

  const double slot = plot.width() / static_cast<double>(bars_.size());
  // A bar leaves 15% of its slot blank, at least one pixel, once the slot is wider than 6 pixels;
  // narrower slots touch, as with 78 bars in 400 pixels.
  const double gap = slot > 6 ? std::max(1.0, slot * 0.15) : 0;
  for (size_t i = 0; i < bars_.size(); ++i) {
    const Bar& bar = bars_[i];
    const double x = plot.left() + slot * static_cast<double>(i);
    const QRectF body(QPointF(x + gap / 2, yOf(bar.observed)), QPointF(x + slot - gap / 2, plot.bottom()));
    painter.fillRect(body, bar.color.isValid() ? bar.color : QColor(70, 100, 160));
    // Chance's count: a dark tick across the bar's place.
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    const double y = yOf(bar.expected);
    painter.drawLine(QPointF(x, y), QPointF(x + slot, y));
    // Names go under single bars only when no group labels take that room.
    if (groups_.empty()) {
      painter.setPen(palette().text().color());
      painter.drawText(QRectF(x, plot.bottom() + 2, slot, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                       metrics.elidedText(bar.name, Qt::ElideRight, static_cast<int>(slot)));
    }
  }
  painter.setPen(palette().text().color());
  for (const Group& group : groups_) {
    const double x1 = plot.left() + slot * group.first;
    // Groups are inclusive: a group over bars 0 to 21 spans 22 slots.
    const double x2 = plot.left() + slot * (group.last + 1);
    painter.drawLine(QPointF(x1 + 1, plot.bottom() + 4), QPointF(x2 - 1, plot.bottom() + 4));
    painter.drawText(QRectF(x1, plot.bottom() + 6, x2 - x1, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, group.label);
  }
  painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
}

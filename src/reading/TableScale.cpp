#include "reading/TableScale.h"

#include <algorithm>
#include <cmath>

namespace {

int Edge(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

QRect TableScale::Scaled(QRect design) const {
  if (factor == 1.0) return design;
  const int left = Edge(design.x() * factor);
  const int top = Edge(design.y() * factor);
  return QRect(left, top, Edge((design.x() + design.width()) * factor) - left,
               Edge((design.y() + design.height()) * factor) - top);
}

QPoint TableScale::Scaled(QPoint design) const { return QPoint(Edge(design.x() * factor), Edge(design.y() * factor)); }

QPoint TableScale::ToWindow(QPoint design) const { return panelOrigin + Scaled(design - panelOrigin); }

QPointF TableScale::FromWindow(QPointF window) const {
  if (factor == 1.0) return window;
  // Design pixel d covers the window pixels from Edge(d * factor) up to the next one's edge.
  auto pixel = [&](double v) { return std::ceil((std::floor(v) + 0.5) / factor) - 1; };
  const QPointF on = window - QPointF(panelOrigin);
  return QPointF(panelOrigin) + QPointF(pixel(on.x()), pixel(on.y()));
}

double ScaleForClient(QSize client) {
  const double across = static_cast<double>(client.width()) / kDesignClient.width();
  const double down = static_cast<double>(client.height()) / kDesignClient.height();
  return std::max(1.0, std::min(across, down));
}

TableScale ScaleWindow(QSize client, QSize panelDesign, bool grow) {
  TableScale scale;
  // A window smaller than the panel shows all of it, smaller, rather than cutting off the table.
  const double fit = std::min(static_cast<double>(client.width()) / panelDesign.width(),
                              static_cast<double>(client.height()) / panelDesign.height());
  scale.factor = fit < 1.0 ? fit : grow ? ScaleForClient(client) : 1.0;
  const QSize panel = scale.Scaled(QRect(QPoint(0, 0), panelDesign)).size();
  scale.panelOrigin = QPoint((client.width() - panel.width()) / 2, (client.height() - panel.height()) / 2);
  return scale;
}

CardBox ScaledBox(const TableScale& scale, const CardBox& box) {
  // The box's pixels run from X1 to X2 inclusive.
  const QRect r = scale.Scaled(QRect(QPoint(box.X1, box.Y1), QPoint(box.X2, box.Y2)));
  return CardBox{static_cast<qint16>(r.left()), static_cast<qint16>(r.top()), static_cast<qint16>(r.right()),
                 static_cast<qint16>(r.bottom())};
}

#pragma once

#include "reading/TableGeometry.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// The window's design size: at it (or smaller) the table is drawn pixel for pixel as its
// geometry says. A larger window shows the background panel, with the table, the deck and the
// buttons on it, larger by one factor; the geometry, the reading and the pointer code keep
// working in design pixels.
inline constexpr QSize kDesignClient{800, 600};

struct TableScale {
  double factor = 1.0;  // window pixels per design pixel
  QPoint panelOrigin;   // the background panel's top-left corner in the window

  // A rectangle given in design pixels on the background panel (or on any surface lying on it),
  // as it lies at this scale. Edges are rounded, so neighbouring rectangles still meet.
  QRect Scaled(QRect design) const;
  QPoint Scaled(QPoint design) const;
  // The window frame of the pointer code, in design pixels, meets the real window at the
  // panel's top-left corner; these convert between the two. A window point goes to the design
  // pixel whose scaled area holds it, so the pointer finds what is drawn under it.
  QPoint ToWindow(QPoint design) const;
  QPointF FromWindow(QPointF window) const;
};

// The factor for a client area: whichever side has less room sets it, and it is never below 1.
double ScaleForClient(QSize client);
// The factor for the client area and the panel centred in it at that factor; with `grow` off
// the panel keeps its design size however large the window is. A client area smaller than the
// panel takes it smaller, whole, whatever `grow` says.
TableScale ScaleWindow(QSize client, QSize panelDesign, bool grow = true);
// A position's box on the table as the scaled table shows it.
CardBox ScaledBox(const TableScale& scale, const CardBox& box);

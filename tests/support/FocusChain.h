#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>

// Presses Tab `presses` times as a user would, starting with the focus on `start`, and names
// the widget that has the focus after each press.
inline QStringList TabChain(QWidget* start, int presses) {
  start->setFocus(Qt::OtherFocusReason);
  QStringList names;
  for (int i = 0; i < presses; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) break;
    QTest::keyClick(focus, Qt::Key_Tab);
    names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
  }
  return names;
}

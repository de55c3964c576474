/*
 * Small helpers for building dialogs: buttons with object names, a right-aligned OK/Cancel row,
 * and centering a window on a screen.
 */
#include "components/DialogParts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

QPushButton* NamedButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok) {
  ok = NamedButton(dialog, QStringLiteral("&OK"), QStringLiteral("cmdOK"));
  ok->setDefault(true);
  QPushButton* cancel = NamedButton(dialog, QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  // The row has no parent; it is owned once the caller adds it to the dialog's layout.
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

void CenterOnScreen(QWidget& window) {
  const QWidget* parent = window.parentWidget();
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The minimum size hint covers a window not yet laid out, whose size may still be too small.
  QRect placed(QPoint(0, 0), window.size().expandedTo(window.minimumSizeHint()));
  placed.moveCenter(screen->availableGeometry().center());
  window.move(placed.topLeft());
}

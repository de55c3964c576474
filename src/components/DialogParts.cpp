#include "components/DialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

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
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

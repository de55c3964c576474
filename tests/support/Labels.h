#pragma once

#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

// The labels inside `window` that would draw their text as markup (bold tags, pictures)
// instead of showing it as it is.
inline QStringList LabelsTakingMarkup(const QWidget* window) {
  QStringList found;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    const bool markup = label->textFormat() == Qt::RichText ||
                        (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()));
    if (markup) found.append(label->objectName() + QStringLiteral(": ") + label->text());
  }
  return found;
}

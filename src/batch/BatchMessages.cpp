/*
 * Writes each message as one line on a stream and answers with the default button's answer, since
 * nobody can reply.
 */
#include "batch/BatchMessages.h"

QString StreamMessageLine(const QString& text, const QString& title) {
  QString line = QStringLiteral("keswin-tarot: ");
  if (!title.isEmpty()) line += title + QStringLiteral(": ");
  // "\r\n" is replaced first, so a two-character line break becomes one blank, not two.
  line += QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
  return line;
}

MessageAnswer StreamMessages::Show(const QString& text, const QString& title, MessageButtons buttons, MessageIcon) {
  std::fprintf(stream_, "%s\n", StreamMessageLine(text, title).toLocal8Bit().constData());
  std::fflush(stream_);
  // Only YesNoDefaultNo answers No; the other button sets answer Ok or Yes.
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
      return MessageAnswer::Ok;
    case MessageButtons::YesNoDefaultNo:
      return MessageAnswer::No;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Yes;
  }
  return MessageAnswer::Ok;
}

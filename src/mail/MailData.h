#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// True when the text holds no CR and no LF: header values and command arguments must be one
// line, or they could add header lines or commands of their own.
bool IsSingleLine(const QString& text);

// The header of a message whose attachments travel uuencoded in its body: the lines DATE,
// the declaration of its Windows-1252 text, FROM, TO and SUBJECT, and the empty line after
// them. The values must be single lines (see IsSingleLine).
QByteArray MailHeaderBlock(const QByteArray& date, const QString& from, const QString& to, const QString& subject);

// The message end mark; it follows the body's own last line end.
inline constexpr char kEndOfData[] = "\r\n.\r\n";

// Prepares body text for the DATA phase, chunk by chunk: every line end (CR LF, a lone CR or a
// lone LF) becomes CR LF, and a line beginning with "." gets a second "." that the server takes
// away again, so no line of the body can end the message early.
class DataEncoder {
 public:
  QByteArray Feed(QByteArrayView bytes);
  // Completes a CR left at the very end of the body.
  QByteArray Finish();
  // The body so far ends with a line end (or nothing has been fed).
  bool atLineStart() const { return atLineStart_ && !pendingCr_; }

 private:
  bool atLineStart_ = true;
  bool pendingCr_ = false;
};

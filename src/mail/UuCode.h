#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Attachments travel inside the message body as uuencoded blocks ("begin 600 name" ... "end").

// Why a file could not be encoded: a QFileDevice::FileError number (0 = none) and its text.
struct MailFileError {
  int number = 0;
  QString text;
  bool ok() const { return number == 0; }
};

// Four characters per three bytes; the input is padded with zero bytes to a multiple of three.
// Value 0 is written as "`" rather than a blank, so no encoded line ends in blanks.
QByteArray UuEncodeGroup(QByteArrayView bytes);

// Writes one block for `source` into `workFile`: appended after an empty line when `append`
// is set, else the work file is created anew. "begin 600 " and the file's name, an "M" line per
// 45 bytes, a shorter line for the rest (none when nothing is left), "`" and "end"; lines end
// in CR LF.
MailFileError UuEncodeFile(const QString& source, const QString& workFile, bool append);

// Creates `workFile` with the message text, an empty line, and one block per attachment in
// list order. Stops at the first failure; the work file is left as far as it was written.
MailFileError BuildAttachmentFile(const QString& messageText, const QStringList& attachments,
                                  const QString& workFile);

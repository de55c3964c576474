#pragma once

// A mailed reading as a standard MIME message: header lines any mail program reads whatever
// the sender's locale, the typed text as UTF-8, and every attached file as its own part.

#include "mail/UuCode.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QIODevice;

// One side of the message: an optional display name and the address. The fields take
// "Name <address>", "\"Name\" <address>" or the address alone.
struct Mailbox {
  QString name;
  QString address;
};
Mailbox ParseMailbox(const QString& field);

// "Mon, 14 Dec 2026 06:43:45 +0100": English day and month names, four-digit year and the
// numeric zone of `when`, never the locale's words.
QByteArray Rfc5322Date(const QDateTime& when);

// `text` as encoded words ("=?UTF-8?B?...?="), each at most 75 characters, never splitting a
// character, joined by a folded line break.
QByteArray EncodedWords(const QString& text);

// A Subject value: as it stands when it is short printable ASCII that cannot be taken for
// encoded words, else encoded words.
QByteArray UnstructuredValue(const QString& text);

// A From or To value: "<address>" alone, or the display name (quoted, or encoded words when it
// is not printable ASCII) before it.
QByteArray MailboxValue(const Mailbox& mailbox);

// "<random.time@domain>", the domain taken from the return address when it is a plain one.
QByteArray MakeMessageId(const QString& fromAddress);

// UTF-8 text as quoted-printable: every line end becomes a hard CR LF break, lines are cut
// with soft breaks at 76 characters, and blanks at a line's end are encoded so no mail
// program strips them.
QByteArray QuotedPrintable(QByteArrayView utf8);

// Base64 in lines of 76 characters, each ended by CR LF.
QByteArray Base64Lines(QByteArrayView bytes);

// The parts of the header that WriteMimeBody does not decide.
struct MimeHead {
  QDateTime date;
  QByteArray messageId;
  Mailbox from;
  Mailbox to;
  QString subject;
};

// The header block (MIME-Version, Date, Message-ID, From, To, Subject, then the body's own
// content lines) and the empty line after it.
QByteArray MimeHeaderBlock(const MimeHead& head, const QByteArray& contentHeaders);

// Writes the body to `out`: without attachments the text alone (text/plain, UTF-8,
// quoted-printable); with them a multipart/mixed body of the text and one base64 part per
// file, typed by its name and content, named by RFC 2231 where the name is not plain ASCII.
// `contentHeaders` receives the Content-Type and Content-Transfer-Encoding lines for the
// header. Stops at the first file that cannot be read.
MailFileError WriteMimeBody(const QString& text, const QStringList& attachments, QIODevice& out,
                            QByteArray& contentHeaders);

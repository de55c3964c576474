/*
 * Builds the pieces of a MIME message. Header values (dates, mailboxes, subjects, message IDs)
 * stay ASCII through quoting, encoded words or RFC 2231 parameters, and bodies go out in
 * quoted-printable or base64. MimeHeaderBlock and WriteMimeBody work as a pair: the body is
 * written to a device first and returns the Content-Type lines, which MimeHeaderBlock then places
 * in the header, because the boundary is chosen while the body is written. Attachments are
 * streamed in chunks of whole base64 lines rather than read whole.
 */
#include "mail/MimeMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QTimeZone>
#include <algorithm>
#include <array>

namespace {

// 45 bytes give 60 base64 characters; with "=?UTF-8?B?" and "?=" a word is 72, inside the 75
// allowed.
constexpr qsizetype kEncodedWordBytes = 45;  // 60 base64 characters: a word of 72
constexpr qsizetype kQpLine = 76;
constexpr qsizetype kBase64LineBytes = 57;   // 76 base64 characters
// A multiple of 57, so every chunk but the last encodes to whole 76-character lines and
// Base64Lines can work chunk by chunk.
constexpr qint64 kReadBytes = kBase64LineBytes * 1024;
constexpr qsizetype kLongestPlainValue = 900;  // a header line stays far below 998

bool IsPlainAscii(const QString& text) {
  // Only 0x20 to 0x7E pass; a tab, a line end or any non-ASCII character sends the text to an
  // encoded form.
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7e; });
}

// Always eight lowercase hex digits, so three together give 24 characters of fixed width.
QByteArray Hex(quint32 value) { return QByteArray::number(value, 16).rightJustified(8, '0'); }

// A name as an RFC 2231 value: UTF-8 with every byte outside the attribute characters
// percent-encoded.
QByteArray ExtendedValue(const QString& name) {
  static const QByteArray kAttrChars = "!#$&+-.^_`|~";
  QByteArray out = "UTF-8''";
  for (const char c : name.toUtf8()) {
    const auto b = static_cast<unsigned char>(c);
    // Letters, digits and the listed marks stay; every other byte is escaped, e.g. a space becomes
    // "%20" and "é" (UTF-8 C3 A9) becomes "%C3%A9".
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || kAttrChars.contains(c)) {
      out += c;
    } else {
      out += '%';
      out += QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
    }
  }
  return out;
}

// `parameter="name"` when the name is short printable ASCII without quotes or backslashes,
// else `parameter*=UTF-8''...`, so no name can break out of its header line.
QByteArray NameParameter(const char* parameter, const QString& name) {
  // A name over 60 characters takes the extended form even when plain, which keeps the tab-folded
  // parameter line short.
  const bool plain = IsPlainAscii(name) && name.size() <= 60 && !name.contains(u'"') && !name.contains(u'\\');
  if (plain) return QByteArray(parameter) + "=\"" + name.toLatin1() + '"';
  return QByteArray(parameter) + "*=" + ExtendedValue(name);
}

QByteArray Boundary() {
  QRandomGenerator* random = QRandomGenerator::system();
  // "=_" can appear in neither quoted-printable nor base64 text.
  return "=_keswin_" + Hex(random->generate()) + Hex(random->generate()) + Hex(random->generate());
}

bool Write(QIODevice& out, const QByteArray& bytes) { return out.write(bytes) == bytes.size(); }

MailFileError WriteFailure(QIODevice& out) {
  return MailFileError{int(QFileDevice::WriteError), QStringLiteral("the message could not be written: ") + out.errorString()};
}

MailFileError WritePart(const QString& path, const QByteArray& boundary, QIODevice& out) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return MailFileError{int(file.error()), path + QStringLiteral(": ") + file.errorString()};
  }
  // Static, so the MIME database is built once and reused for every part of every message.
  static const QMimeDatabase database;
  const QString type = database.mimeTypeForFile(path).name();
  const QString name = QFileInfo(path).fileName();
  QByteArray head = "--" + boundary + "\r\n";
  head += "Content-Type: " + type.toLatin1() + ";\r\n\t" + NameParameter("name", name) + "\r\n";
  head += "Content-Disposition: attachment;\r\n\t" + NameParameter("filename", name) + "\r\n";
  head += "Content-Transfer-Encoding: base64\r\n\r\n";
  if (!Write(out, head)) return WriteFailure(out);
  while (true) {
    const QByteArray chunk = file.read(kReadBytes);
    if (chunk.isEmpty()) {
      // An empty read means the end only when atEnd holds and no error is set; otherwise the part
      // would end silently short, so a read error is returned.
      if (!file.atEnd() || file.error() != QFileDevice::NoError) {
        return MailFileError{int(QFileDevice::ReadError), path + QStringLiteral(": ") + file.errorString()};
      }
      break;
    }
    // Every chunk but the last is a multiple of 57 bytes, so all lines of the part are 76
    // characters except possibly the final one.
    if (!Write(out, Base64Lines(chunk))) return WriteFailure(out);
  }
  return {};
}

}  // namespace

Mailbox ParseMailbox(const QString& field) {
  const QString text = field.trimmed();
  // The last '<' is taken, so a display name may itself contain '<'.
  const qsizetype open = text.lastIndexOf(u'<');
  if (!text.endsWith(u'>') || open < 0) return Mailbox{{}, text};
  QString name = text.left(open).trimmed();
  // A quoted name loses its quotes, and each backslash keeps only the character after it; a
  // backslash at the very end is kept as is.
  if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) {
    name = name.mid(1, name.size() - 2);
    QString unescaped;
    for (qsizetype i = 0; i < name.size(); ++i) {
      if (name[i] == u'\\' && i + 1 < name.size()) ++i;
      unescaped += name[i];
    }
    name = unescaped;
  }
  // mid skips the '<' and the final '>': for "A <b@c>" open is 2 and size 7, so 7 - 2 - 2 = 3
  // characters, "b@c".
  return Mailbox{name, text.mid(open + 1, text.size() - open - 2).trimmed()};
}

QByteArray Rfc5322Date(const QDateTime& when) {
  static constexpr std::array<const char*, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QDate date = when.date();
  const QTime time = when.time();
  // offsetFromUtc is in seconds: 3600 gives 60 minutes and "+0100", -19800 gives -330 and "-0530".
  const int offset = when.offsetFromUtc() / 60;
  const int zone = std::abs(offset);
  auto two = [](int n) { return QByteArray::number(n).rightJustified(2, '0'); };
  // dayOfWeek counts Monday as 1, so index 0 is "Mon"; the year is padded to four digits.
  return QByteArray(kDays[static_cast<size_t>(date.dayOfWeek() - 1)]) + ", " + QByteArray::number(date.day()) + ' ' +
         kMonths[static_cast<size_t>(date.month() - 1)] + ' ' + QByteArray::number(date.year()).rightJustified(4, '0') +
         ' ' + two(time.hour()) + ':' + two(time.minute()) + ':' + two(time.second()) + ' ' +
         (offset < 0 ? '-' : '+') + two(zone / 60) + two(zone % 60);
}

QByteArray EncodedWords(const QString& text) {
  QByteArrayList words;
  QByteArray word;
  for (qsizetype i = 0; i < text.size();) {
    // One whole character: a surrogate pair stays together.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QByteArray bytes = text.mid(i, length).toUtf8();
    i += length;
    // A word is closed before a character that would take it past 45 bytes, so a multibyte
    // character never straddles two words.
    if (word.size() + bytes.size() > kEncodedWordBytes) {
      words.append(word);
      word.clear();
    }
    word += bytes;
  }
  if (!word.isEmpty() || words.isEmpty()) words.append(word);
  QByteArray out;
  for (const QByteArray& w : words) {
    // Each later word starts a folded continuation line: CR LF and a space.
    if (!out.isEmpty()) out += "\r\n ";
    out += "=?UTF-8?B?" + w.toBase64() + "?=";
  }
  return out;
}

QByteArray UnstructuredValue(const QString& text) {
  // Plain text containing "=?" is still encoded, so a reader never decodes a literal "=?...?=" as
  // an encoded word.
  if (IsPlainAscii(text) && text.size() <= kLongestPlainValue && !text.contains(QStringLiteral("=?"))) {
    return text.toLatin1();
  }
  return EncodedWords(text);
}

QByteArray MailboxValue(const Mailbox& mailbox) {
  // The address itself is put out as UTF-8 unchanged; only the display name is quoted or encoded.
  const QByteArray address = '<' + mailbox.address.toUtf8() + '>';
  if (mailbox.name.isEmpty()) return address;
  if (IsPlainAscii(mailbox.name) && mailbox.name.size() <= kLongestPlainValue) {
    QByteArray quoted = "\"";
    for (const QChar c : mailbox.name) {
      // Quotes and backslashes are escaped inside the quoted name: Ann "Q" becomes "Ann \"Q\"".
      if (c == u'"' || c == u'\\') quoted += '\\';
      quoted += static_cast<char>(c.unicode());
    }
    return quoted + "\" " + address;
  }
  return EncodedWords(mailbox.name) + ' ' + address;
}

QByteArray MakeMessageId(const QString& fromAddress) {
  // With no '@', lastIndexOf gives -1 and mid(0) takes the whole text, which the contains check
  // below then rejects.
  QString domain = fromAddress.mid(fromAddress.lastIndexOf(u'@') + 1);
  // Only letters, digits, dots and hyphens, up to 253 characters; an address ending in '@' or with
  // other characters in its domain falls back to localhost.
  const bool plain = fromAddress.contains(u'@') && !domain.isEmpty() && domain.size() <= 253 &&
                     std::all_of(domain.begin(), domain.end(), [](QChar c) {
                       return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                              c == u'.' || c == u'-';
                     });
  if (!plain) domain = QStringLiteral("localhost");
  QRandomGenerator* random = QRandomGenerator::system();
  // Three random 32-bit values and the current milliseconds make up the left part.
  return '<' + Hex(random->generate()) + Hex(random->generate()) + Hex(random->generate()) + '.' +
         QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '@' + domain.toLatin1() + '>';
}

QByteArray QuotedPrintable(QByteArrayView utf8) {
  static const char kHex[] = "0123456789ABCDEF";
  QByteArray out;
  out.reserve(utf8.size() + utf8.size() / 8 + 8);
  QByteArray line;
  // endLine(true) ends the line with a hard CR LF, endLine(false) with a soft "=" break inside a
  // long line.
  auto endLine = [&](bool hard) {
    // A blank or tab at the end of a line would be lost to some readers: encode it.
    if (hard && !line.isEmpty() && (line.back() == ' ' || line.back() == '\t')) {
      const char last = line.back();
      line.chop(1);
      const QByteArray escape = last == ' ' ? "=20" : "=09";
      // The three-character escape can push the line past 76; the line is then soft-broken first
      // and the escape starts the next one.
      if (line.size() + escape.size() > kQpLine) {
        out += line + "=\r\n";
        line.clear();
      }
      line += escape;
    }
    out += line + (hard ? "\r\n" : "=\r\n");
    line.clear();
  };
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == '\r' || b == '\n') {
      // CR LF counts as one break; a lone CR or a lone LF each gives one as well.
      if (b == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      endLine(true);
      continue;
    }
    QByteArray piece;
    // Printable ASCII except '=', plus blank and tab, stay literal; everything else becomes "=XX",
    // e.g. "é" gives "=C3=A9".
    if ((b >= 33 && b <= 126 && b != '=') || b == ' ' || b == '\t') {
      piece = QByteArray(1, static_cast<char>(b));
    } else {
      const char escape[] = {'=', kHex[b >> 4], kHex[b & 15]};
      piece = QByteArray(escape, 3);
    }
    // Room is kept for the "=" of a soft break.
    if (line.size() + piece.size() > kQpLine - 1) endLine(false);
    line += piece;
  }
  // Text without a final line end still ends with a hard CR LF; text ending in a break adds
  // nothing, since line is then empty.
  if (!line.isEmpty()) endLine(true);
  return out;
}

QByteArray Base64Lines(QByteArrayView bytes) {
  QByteArray out;
  out.reserve(bytes.size() * 4 / 3 + bytes.size() / kBase64LineBytes * 2 + 8);
  for (qsizetype at = 0; at < bytes.size(); at += kBase64LineBytes) {
    // fromRawData wraps each 57-byte slice without copying it; the last slice may be shorter.
    out += QByteArray::fromRawData(bytes.data() + at, std::min(kBase64LineBytes, bytes.size() - at)).toBase64();
    out += "\r\n";
  }
  return out;
}

QByteArray MimeHeaderBlock(const MimeHead& head, const QByteArray& contentHeaders) {
  QByteArray out = "MIME-Version: 1.0\r\n";
  out += "Date: " + Rfc5322Date(head.date) + "\r\n";
  out += "Message-ID: " + head.messageId + "\r\n";
  out += "From: " + MailboxValue(head.from) + "\r\n";
  out += "To: " + MailboxValue(head.to) + "\r\n";
  out += "Subject: " + UnstructuredValue(head.subject) + "\r\n";
  // contentHeaders comes from WriteMimeBody and already ends each line with CR LF.
  out += contentHeaders;
  out += "\r\n";
  return out;
}

MailFileError WriteMimeBody(const QString& text, const QStringList& attachments, QIODevice& out,
                            QByteArray& contentHeaders) {
  const QByteArray textHeaders = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n";
  const QByteArray textBody = QuotedPrintable(text.toUtf8());
  if (attachments.isEmpty()) {
    contentHeaders = textHeaders;
    return Write(out, textBody) ? MailFileError{} : WriteFailure(out);
  }
  const QByteArray boundary = Boundary();
  contentHeaders = "Content-Type: multipart/mixed;\r\n\tboundary=\"" + boundary + "\"\r\n";
  // The preamble line is for programs that do not read MIME; the text part follows the first
  // boundary, and the attachments follow it.
  if (!Write(out, "This is a message in MIME format.\r\n\r\n--" + boundary + "\r\n" + textHeaders + "\r\n" + textBody)) {
    return WriteFailure(out);
  }
  for (const QString& path : attachments) {
    const MailFileError error = WritePart(path, boundary, out);
    if (!error.ok()) return error;
  }
  // The closing boundary carries the trailing "--" that ends the multipart body.
  return Write(out, "--" + boundary + "--\r\n") ? MailFileError{} : WriteFailure(out);
}

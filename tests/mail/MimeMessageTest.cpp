// The MIME message pieces, checked without a socket.
#include "mail/MimeMessage.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QBuffer>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The text of encoded words as a reader joins them back.
QString DecodeWords(const QByteArray& value) {
  // Each line of the value must be one encoded word: the ten-character prefix, a base64 payload
  // and the closing "?=", at most 75 characters in all, so mid(10, size - 12) cuts out the
  // payload. The payloads are joined as bytes and decoded as UTF-8 only at the end, so a character
  // whose bytes fall into two words still comes back whole.
  QByteArray utf8;
  for (const QByteArray& word : value.split('\n')) {
    const QByteArray w = word.trimmed();
    EXPECT_TRUE(w.startsWith("=?UTF-8?B?") && w.endsWith("?=")) << w.toStdString();
    EXPECT_LE(w.size(), 75) << w.toStdString();
    utf8 += QByteArray::fromBase64(w.mid(10, w.size() - 12));
  }
  return QString::fromUtf8(utf8);
}

// Quoted-printable back to bytes, checking each line's length on the way.
QByteArray DecodeQp(const QByteArray& qp) {
  // Hard line ends come back as CRLF and soft breaks vanish, so the result can be compared with
  // the input after its line ends are made CRLF.
  QByteArray out;
  for (QByteArray line : qp.split('\n')) {
    if (line.isEmpty()) continue;
    EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
    line.chop(1);
    EXPECT_LE(line.size(), 76) << line.toStdString();
    // A trailing '=' marks a soft break: the line goes on in the next one, so no CRLF is added for
    // it.
    const bool soft = line.endsWith('=');
    if (soft) line.chop(1);
    // With '=' as the escape, fromPercentEncoding turns each =XX pair back into its byte, for
    // example =3D into '='.
    out += QByteArray::fromPercentEncoding(line.replace('%', "=25"), '=');
    if (!soft) out += "\r\n";
  }
  return out;
}

}  // namespace

// The default locale is German while the dates are made, so day and month names that followed the
// locale would show. A zone of 3600 s gives +0100, one of -(3 * 3600 + 1800) = -12600 s gives
// -0330, and UTC gives +0000; the day of the month has no leading zero.
TEST(Rfc5322Date, UsesEnglishNamesAndANumericZoneWhateverTheLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    QDateTime when;
    const char* text;
  } cases[] = {
      {QDateTime(QDate(2026, 12, 14), QTime(6, 43, 45), QTimeZone(3600)),
       "Mon, 14 Dec 2026 06:43:45 +0100"},
      {QDateTime(QDate(2026, 3, 7), QTime(23, 5, 4), QTimeZone(-(3 * 3600 + 1800))),
       "Sat, 7 Mar 2026 23:05:04 -0330"},
      {QDateTime(QDate(2024, 5, 19), QTime(0, 0, 0), QTimeZone::utc()), "Sun, 19 May 2024 00:00:00 +0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Rfc5322Date(c.when), QByteArray(c.text));
  // The program's own clock and zone give the same form.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d{1,2} "
                                                "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
                                                "\\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"))
                  .match(QString::fromLatin1(Rfc5322Date(QDateTime::currentDateTime())))
                  .hasMatch());
  // The EXPECT checks above do not leave the test when they fail, so this line is still reached
  // and later tests run with the old locale.
  QLocale::setDefault(before);
}

// Plain ASCII stays as it is. Each listed text must become encoded words instead, and DecodeWords
// also holds every word to 75 characters. The repeated four-byte characters force splits among
// characters that span several bytes.
TEST(HeaderValues, EncodeWhatIsNotPlainAscii) {
  EXPECT_EQ(UnstructuredValue(QStringLiteral("Tarot Reading")), QByteArray("Tarot Reading"));
  const QString texts[] = {
      QStringLiteral("Tarot f\u00fcr Zo\u00eb"),
      QStringLiteral("=?UTF-8?B?looks encoded?="),  // ASCII that a reader would decode
      QStringLiteral("Line\tand tab"),
      QString(1000, u'x'),                           // too long for one header line
      QString::fromUtf8("Karten \xf0\x9f\x82\xa1 und Monde \xe2\x98\xbd ").repeated(8),  // four-byte characters
  };
  for (const QString& text : texts) {
    const QByteArray value = UnstructuredValue(text);
    EXPECT_TRUE(value.startsWith("=?UTF-8?B?")) << value.toStdString();
    EXPECT_EQ(DecodeWords(value), text);
  }
  // Empty text still gives one encoded word, with an empty payload.
  EXPECT_EQ(EncodedWords(QString()), QByteArray("=?UTF-8?B?" "?="));
}

// Each case parses a field into name and address and writes it back. Blanks around the field go,
// and a quoted name loses its quotes and backslash escapes. An unquoted backslash stays in the
// name and is doubled once the name is quoted. With two angle-bracket parts, the last one is the
// address.
TEST(HeaderValues, MailboxesQuoteOrEncodeTheirNames) {
  const struct {
    const char* field;
    const char* name;
    const char* address;
    const char* value;
  } cases[] = {
      {"reader@example.net", "", "reader@example.net", "<reader@example.net>"},
      {" Reader <reader@example.net> ", "Reader", "reader@example.net", "\"Reader\" <reader@example.net>"},
      {"\"Reader, \\\"the\\\" Seer\" <r@example.net>", "Reader, \"the\" Seer", "r@example.net",
       "\"Reader, \\\"the\\\" Seer\" <r@example.net>"},
      {"Back\\slash <b@example.net>", "Back\\slash", "b@example.net", "\"Back\\\\slash\" <b@example.net>"},
      {"a <b> <c@example.net>", "a <b>", "c@example.net", "\"a <b>\" <c@example.net>"},
  };
  for (const auto& c : cases) {
    const Mailbox box = ParseMailbox(QString::fromUtf8(c.field));
    EXPECT_EQ(box.name, QString::fromUtf8(c.name)) << c.field;
    EXPECT_EQ(box.address, QString::fromUtf8(c.address)) << c.field;
    EXPECT_EQ(MailboxValue(box), QByteArray(c.value)) << c.field;
  }
  // A name with non-ASCII letters is written as encoded words; everything before the last blank,
  // the one in front of the address, must decode to the name.
  const QByteArray encoded = MailboxValue(Mailbox{QStringLiteral("Zo\u00eb Querent"), QStringLiteral("z@example.org")});
  EXPECT_TRUE(encoded.endsWith(" <z@example.org>")) << encoded.toStdString();
  EXPECT_EQ(DecodeWords(encoded.left(encoded.lastIndexOf(' '))), QStringLiteral("Zo\u00eb Querent"));
}

// The domain comes after the '@' of the given address. With no '@', or with characters such as '>'
// or '"' after it, localhost is used. Two calls for the same address must differ.
TEST(HeaderValues, MessageIdsAreUniqueAndNameAPlainDomain) {
  const QByteArray first = MakeMessageId(QStringLiteral("me@example.org"));
  EXPECT_TRUE(first.startsWith('<') && first.endsWith("@example.org>")) << first.toStdString();
  EXPECT_NE(first, MakeMessageId(QStringLiteral("me@example.org")));
  EXPECT_TRUE(MakeMessageId(QStringLiteral("me")).endsWith("@localhost>"));
  EXPECT_TRUE(MakeMessageId(QStringLiteral("me@exa>mple\".org")).endsWith("@localhost>"));
}

// '=' becomes =3D, a blank or tab before a line end becomes =20 or =09, and a lone CR or LF
// becomes CRLF. The last line gets CRLF, and leading dots stay as they are. The long case forces
// soft breaks and is checked only by the round trip.
TEST(QuotedPrintable, KeepsTheTextAndItsLineEnds) {
  const struct {
    QByteArray text;
    QByteArray qp;  // empty: only the round trip is checked
  } cases[] = {
      {"Plain text", "Plain text\r\n"},
      {"Zo\xc3\xab and a=b", "Zo=C3=AB and a=3Db\r\n"},
      {"trailing blank \nand tab\t\r\nlast", "trailing blank=20\r\nand tab=09\r\nlast\r\n"},
      {"lone\rCR", "lone\r\nCR\r\n"},
      {".\n..two dots", ".\r\n..two dots\r\n"},
      {"", ""},
      {QByteArray(200, 'x') + "\n" + QByteArray(80, ' ') + "\n" + QByteArray("\xc3\xa9").repeated(60), {}},
  };
  for (const auto& c : cases) {
    const QByteArray qp = QuotedPrintable(c.text);
    // The exact output is compared when one is given, and for empty text, whose expected output is
    // empty too.
    if (!c.qp.isEmpty() || c.text.isEmpty()) {
      EXPECT_EQ(qp.toStdString(), c.qp.toStdString());
    }
    QByteArray expected = c.text;
    // CRLF goes to LF first, so that the CR-to-LF step cannot double it; then every LF becomes
    // CRLF. "lone\rCR" thus gives "lone\r\nCR", and the added final CRLF completes it.
    expected.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    if (!expected.isEmpty() && !expected.endsWith("\r\n")) expected += "\r\n";
    EXPECT_EQ(DecodeQp(qp), expected) << c.text.left(40).toStdString();
  }
}

// Text alone gives one quoted-printable part and its two content headers. With a file the body
// becomes multipart, and its boundary is read from the content headers. Two parts start with that
// boundary, the text and notes.txt, and the closing delimiter ends the body. The file's bytes
// appear in base64 just before the next boundary.
TEST(WriteMimeBody, WritesTheTextAloneOrAPartPerFile) {
  TempApp app;
  app.write("in/notes.txt", "My notes.\n");
  QByteArray contentHeaders;
  {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteMimeBody(QStringLiteral("Zo\u00eb"), {}, out, contentHeaders).ok());
    EXPECT_EQ(contentHeaders, "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n");
    EXPECT_EQ(out.data(), "Zo=C3=AB\r\n");
  }
  {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteMimeBody(QStringLiteral("Text"), {app.file("in/notes.txt")}, out, contentHeaders).ok());
    const QRegularExpressionMatch boundary =
        QRegularExpression(QStringLiteral("boundary=\"([^\"]+)\"")).match(QString::fromLatin1(contentHeaders));
    ASSERT_TRUE(boundary.hasMatch()) << contentHeaders.toStdString();
    const QByteArray b = boundary.captured(1).toLatin1();
    EXPECT_EQ(out.data().count("--" + b + "\r\n"), 2);
    EXPECT_TRUE(out.data().endsWith("--" + b + "--\r\n"));
    EXPECT_TRUE(out.data().contains("Content-Type: text/plain;\r\n\tname=\"notes.txt\"\r\n"));
    EXPECT_TRUE(out.data().contains("\r\n\r\n" + QByteArray("My notes.\n").toBase64() + "\r\n--"));
  }
  {
    // A file that cannot be read stops the message, naming the file.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // A missing file makes WriteMimeBody fail with text that starts with the file's path.
    const MailFileError error = WriteMimeBody(QStringLiteral("Text"), {app.file("in/missing.rtf")}, out, contentHeaders);
    EXPECT_FALSE(error.ok());
    EXPECT_TRUE(error.text.startsWith(app.file("in/missing.rtf"))) << error.text.toStdString();
  }
}

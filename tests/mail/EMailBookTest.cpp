/*
 * These tests cover the e-mail settings kept in an INI file in a temporary app folder: reading
 * them, writing them, and the list of recent addresses, which is trimmed, has no repeats
 * regardless of letter case, and is capped at thirty keys. Writing leaves other sections in place
 * and empties any address keys past the end of the list. They also check that all five send fields
 * must be filled, how MailAttachments joins picked files with the report for each send, and how
 * the kind of mail follows the attachment choice.
 */
#include "mail/EMailBook.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <gtest/gtest.h>

namespace {

// This returns stem with %1 replaced by 1 through count. For example, a count of 3 gives three
// strings numbered 1, 2 and 3.
QStringList Numbered(const QString& stem, int count) {
  QStringList list;
  for (int i = 1; i <= count; ++i) list.append(stem.arg(i));
  return list;
}

}  // namespace

TEST(EMailSettings, ReadsMissingKeysAsEmpty) {
  TempApp app;
  const EMailSettings settings = ReadEMailSettings(app.file("Tarot.ini"));
  EXPECT_EQ(settings.smtpServer, QString());
  EXPECT_EQ(settings.returnAddress, QString());
  EXPECT_EQ(settings.emailKind, 0);
  EXPECT_TRUE(settings.recentAddresses.isEmpty());
}

TEST(EMailSettings, ReadsTheStoredValues) {
  TempApp app;
  // The value of #01 is read with its spaces trimmed. #04's "Not Used" is passed over like an
  // empty key.
  app.write("Tarot.ini",
            "[EMail]\r\nSMTP Server=mail.example.org\r\nEMail Return Address=me@example.org\r\nEMail HTML=1\r\n"
            "[EMail Addresses]\r\nEMail Address #01=  first@example.org  \r\nEMail Address #02=\r\n"
            "EMail Address #03=third@example.org\r\nEMail Address #04=Not Used\r\n"
            "EMail Address #30=last@example.org\r\nEMail Address #31=beyond@example.org\r\n");
  const EMailSettings settings = ReadEMailSettings(app.file("Tarot.ini"));
  EXPECT_EQ(settings.smtpServer, QStringLiteral("mail.example.org"));
  EXPECT_EQ(settings.returnAddress, QStringLiteral("me@example.org"));
  EXPECT_EQ(settings.emailKind, 1);
  // Empty keys are passed over; numbers after 30 are not read.
  EXPECT_EQ(settings.recentAddresses, (QStringList{QStringLiteral("first@example.org"),
                                                   QStringLiteral("third@example.org"),
                                                   QStringLiteral("last@example.org")}));
}

TEST(EMailSettings, ReadsAnyKindButZeroOrOneAsZero) {
  const struct {
    const char* stored;
    int kind;
  } cases[] = {{"0", 0}, {"1", 1}, {"7", 0}, {"-1", 0}, {"x", 0}, {"", 0}, {"1.5", 0}};
  TempApp app;
  for (const auto& c : cases) {
    app.write("Tarot.ini", QByteArray("[EMail]\r\nEMail HTML=") + c.stored + "\r\n");
    EXPECT_EQ(ReadEMailSettings(app.file("Tarot.ini")).emailKind, c.kind) << c.stored;
  }
}

TEST(EMailSettings, WritesThirtyAddressesAndKeepsTheRestOfTheFile) {
  TempApp app;
  // The other section and the stale #05 show what writing keeps and what it overwrites.
  app.write("Tarot.ini", "[Tarot Deck]\r\nDeck Name=dovra\r\n[EMail Addresses]\r\nEMail Address #05=old@example.org\r\n");
  EMailSettings settings;
  // The spaces are trimmed on writing, which is why the plain server name is expected in the file.
  settings.smtpServer = QStringLiteral("  mail.example.org ");
  settings.returnAddress = QStringLiteral("me@example.org");
  settings.emailKind = 1;
  // Thirty-five addresses are given, but only #01 to #30 are written.
  settings.recentAddresses = Numbered(QStringLiteral("to%1@example.org"), 35);
  ASSERT_TRUE(WriteEMailSettings(settings, app.file("Tarot.ini")));

  const QString text = QString::fromLatin1(app.read("Tarot.ini"));
  EXPECT_TRUE(text.contains(u"[Tarot Deck]\r\nDeck Name=dovra\r\n"));
  EXPECT_TRUE(text.contains(u"SMTP Server=mail.example.org\r\n"));
  EXPECT_TRUE(text.contains(u"EMail Address #30=to30@example.org\r\n"));
  EXPECT_FALSE(text.contains(u"to31@"));
  const EMailSettings again = ReadEMailSettings(app.file("Tarot.ini"));
  EXPECT_EQ(again.smtpServer, QStringLiteral("mail.example.org"));
  EXPECT_EQ(again.emailKind, 1);
  EXPECT_EQ(again.recentAddresses, Numbered(QStringLiteral("to%1@example.org"), 30));

  // A shorter list empties the keys past its end.
  settings.recentAddresses = {QStringLiteral("only@example.org")};
  ASSERT_TRUE(WriteEMailSettings(settings, app.file("Tarot.ini")));
  // Key #05 stays in the file with an empty value rather than keeping the old address.
  EXPECT_TRUE(QString::fromLatin1(app.read("Tarot.ini")).contains(u"EMail Address #05=\r\n"));
  EXPECT_EQ(ReadEMailSettings(app.file("Tarot.ini")).recentAddresses, QStringList{QStringLiteral("only@example.org")});
}

TEST(AddRecentAddress, KeepsEachAddressOnceTheLatestFirst) {
  const struct {
    const char* name;
    QStringList before;
    const char* added;
    QStringList after;
  } cases[] = {
      {"new address", {"a@x", "b@x"}, "c@x", {"c@x", "a@x", "b@x"}},
      {"address further down moves up", {"a@x", "b@x", "c@x", "d@x"}, "  c@x ", {"c@x", "a@x", "b@x", "d@x"}},
      {"address already first", {"a@x", "b@x"}, "a@x", {"a@x", "b@x"}},
      {"letter case aside", {"a@x", "Reader@Example.net"}, "reader@example.net", {"reader@example.net", "a@x"}},
  };
  // In every case the added address goes first with its spaces trimmed. A match found regardless
  // of case is removed, and the form just added replaces the stored one.
  for (const auto& c : cases) {
    QStringList recent = c.before;
    AddRecentAddress(recent, QString::fromLatin1(c.added));
    EXPECT_EQ(recent, c.after) << c.name;
  }
}

TEST(AddRecentAddress, EightSendingsToOneAddressStoreItOnce) {
  TempApp app;
  EMailSettings settings;
  settings.recentAddresses = {QStringLiteral("other@example.org")};
  // Each pass writes the settings and reads them back. The repeated address stays at #01, the
  // other moves to #02, and #03 is written empty.
  for (int sending = 0; sending < 8; ++sending) {
    AddRecentAddress(settings.recentAddresses, QStringLiteral("reader@example.net"));
    ASSERT_TRUE(WriteEMailSettings(settings, app.file("Tarot.ini")));
    settings = ReadEMailSettings(app.file("Tarot.ini"));
  }
  const QString ini = QString::fromLatin1(app.read("Tarot.ini"));
  EXPECT_TRUE(ini.contains(u"EMail Address #01=reader@example.net\r\n")) << ini.toStdString();
  EXPECT_TRUE(ini.contains(u"EMail Address #02=other@example.org\r\n")) << ini.toStdString();
  EXPECT_TRUE(ini.contains(u"EMail Address #03=\r\n")) << ini.toStdString();

  // A list stored with repeats reads each address once.
  app.write("Tarot.ini", "[EMail Addresses]\r\nEMail Address #01=a@x\r\nEMail Address #02=b@x\r\n"
                         "EMail Address #03=a@x\r\nEMail Address #04=B@X\r\n");
  // Repeats are dropped on reading, regardless of case, and the first spelling found is kept, so
  // "B@X" gives way to "b@x".
  EXPECT_EQ(ReadEMailSettings(app.file("Tarot.ini")).recentAddresses,
            (QStringList{QStringLiteral("a@x"), QStringLiteral("b@x")}));
}

TEST(SendFieldsFilled, WantsAllFiveFields) {
  const QString f = QStringLiteral("x");
  // The result is true only when all five fields are non-empty. Leaving any single one empty makes
  // it false.
  EXPECT_TRUE(SendFieldsFilled(f, f, f, f, f));
  EXPECT_FALSE(SendFieldsFilled({}, f, f, f, f));
  EXPECT_FALSE(SendFieldsFilled(f, {}, f, f, f));
  EXPECT_FALSE(SendFieldsFilled(f, f, {}, f, f));
  EXPECT_FALSE(SendFieldsFilled(f, f, f, {}, f));
  EXPECT_FALSE(SendFieldsFilled(f, f, f, f, {}));
}

TEST(MailAttachments, AddsTheReportOncePerSendAndKeepsTheKind) {
  MailAttachments picked;
  // An empty path adds nothing, so a cancelled dialog leaves the list empty.
  picked.Add({});  // the file dialog was cancelled
  EXPECT_TRUE(picked.isEmpty());
  // When the choice is picked files and none were picked, the result is nullopt. A report choice
  // still sends the report alone.
  EXPECT_EQ(picked.ForSend(AttachChoice::SelectedFiles, QString()), std::nullopt);
  EXPECT_EQ(picked.ForSend(AttachChoice::RtfFile, QStringLiteral("/app/Temp/TarotRdg.rtf")),
            QStringList{QStringLiteral("/app/Temp/TarotRdg.rtf")});

  picked.Add(QStringLiteral("/home/u/notes.txt"));
  // names gives bare file names without their folders.
  EXPECT_EQ(picked.names(), QStringList{QStringLiteral("notes.txt")});
  // Pressing Send twice (the first sending failed) attaches the report once each time.
  for (int press = 0; press < 2; ++press) {
    // The report is added to the returned list and not to the stored picks, so a second press does
    // not attach it twice.
    EXPECT_EQ(picked.ForSend(AttachChoice::HtmlFile, QStringLiteral("/app/Temp/TarotRd.HTML")),
              (QStringList{QStringLiteral("/home/u/notes.txt"), QStringLiteral("/app/Temp/TarotRd.HTML")}));
  }
  EXPECT_EQ(picked.ForSend(AttachChoice::SelectedFiles, QString()),
            QStringList{QStringLiteral("/home/u/notes.txt")});
  picked.Clear();
  EXPECT_TRUE(picked.names().isEmpty());

  // Sending HTML sets the kind to 1 and sending RTF sets it to 0. Sending picked files keeps the
  // kind that was passed in.
  EXPECT_EQ(EMailKindAfterSend(AttachChoice::HtmlFile, 0), 1);
  EXPECT_EQ(EMailKindAfterSend(AttachChoice::RtfFile, 1), 0);
  EXPECT_EQ(EMailKindAfterSend(AttachChoice::SelectedFiles, 1), 1);
}

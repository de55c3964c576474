/*
 * Tests the pieces beneath the SMTP client without a socket: cutting received bytes into replies,
 * the dialogue that picks each next command, the message data encoder, the header block, server
 * address parsing, and the debug log with its switch. SmtpDialogue takes one SmtpReply at a time
 * through OnReply. The tests then call Sent for each command and MessageSent after the message, in
 * the order a client would, because the dialogue judges each reply by the last command it was told
 * was sent. Each OnReply returns a Step with the next command, a result (0 to go on, 1 accepted,
 * -1 failed) and an error title and text.
 */
#include "mail/MailData.h"
#include "mail/MailLog.h"
#include "mail/SmtpDialogue.h"
#include "mail/SmtpReply.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <gtest/gtest.h>

namespace {

// Parses one reply from the text with a CRLF added, using a fresh reader. If none comes out, a
// default reply lets the test go on after the failed check.
SmtpReply Reply(const QByteArray& text) {
  std::vector<SmtpReply> replies = SmtpReplyReader().Feed(text + "\r\n");
  EXPECT_EQ(replies.size(), 1u) << text.toStdString();
  return replies.empty() ? SmtpReply{} : replies.front();
}

}  // namespace

// consumed counts the bytes used up, and a reply still incomplete at the end is left for more
// data. A code must be three digits, and neither 099 nor 650 is taken; unreadable replies show as
// 0. "250-one\r\n250-two\r\n250 three\r\n" is 9 + 9 + 11 = 29 bytes in one reply. A 2004-byte line
// is unreadable before its end arrives, so all of it is used up. A 996-byte line is still within
// the limit, and a NUL byte does not spoil a reply.
TEST(ScanReplies, CutsReceivedBytesIntoReplies) {
  const struct {
    QByteArray in;
    std::vector<int> codes;  // 0 marks an unreadable reply
    qsizetype consumed;
  } cases[] = {
      {"220 ready\r\n", {220}, 11},
      {"220 ready\n", {220}, 10},                                    // a bare LF ends a line too
      {"250\r\n", {250}, 5},                                         // no text
      {"250-one\r\n250-two\r\n250 three\r\n", {250}, 29},            // one multi-line reply
      {"220 a\r\n220 b\r\n", {220, 220}, 14},                        // two replies
      {"250-one\r\n250 tw", {}, 0},                                  // incomplete: nothing used yet
      {"250 ok\r\n354 g", {250}, 8},
      {"hello\r\n", {0}, 7},                                         // no code
      {"25 x\r\n", {0}, 6},
      {"2500 x\r\n", {0}, 8},
      {"099 x\r\n", {0}, 7},
      {"650 x\r\n", {0}, 7},
      {"250-one\r\n251 two\r\n", {0}, 18},                           // codes differ inside one reply
      {"250 ok\r\n\r\n", {250, 0}, 10},                              // an empty line
      {"250 " + QByteArray(2000, 'x') + "\r\n", {0}, 2006},          // over-long, complete
      {"250 " + QByteArray(2000, 'x'), {0}, 2004},                   // over-long, still arriving
      {"250 " + QByteArray(990, 'x') + "\r\n", {250}, 996},          // within the limit
      {QByteArray("550 nul\0inside\r\n", 16), {550}, 16},
  };
  for (const auto& c : cases) {
    const ReplyScan scan = ScanReplies(c.in);
    std::vector<int> codes;
    for (const SmtpReply& reply : scan.replies) codes.push_back(reply.code);
    EXPECT_EQ(codes, c.codes) << c.in.left(40).toStdString();
    EXPECT_EQ(scan.consumed, c.consumed) << c.in.left(40).toStdString();
  }
}

// A reply that goes on past kMaxReplyLines lines comes out as one unreadable reply instead of
// being waited for.
TEST(ScanReplies, BoundsTheLinesOfOneReply) {
  QByteArray endless;
  for (int i = 0; i < kMaxReplyLines + 5; ++i) endless += "250-more\r\n";
  const ReplyScan scan = ScanReplies(endless);
  ASSERT_EQ(scan.replies.size(), 1u);
  EXPECT_FALSE(scan.replies.front().readable());
}

TEST(SmtpReplyReader, JoinsPiecesThatArriveSeparately) {
  SmtpReplyReader reader;
  const QByteArray all = "220-first\r\n220 second\r\n250 ok\r\n";
  std::vector<int> codes;
  for (char c : all) {
    for (const SmtpReply& reply : reader.Feed(QByteArray(1, c))) codes.push_back(reply.code);
  }
  EXPECT_EQ(codes, (std::vector<int>{220, 250}));
}

// The text keeps the blank after the code, lines of a multi-line reply are joined with LF, and a
// bare code gives empty text.
TEST(SmtpReply, TextStartsAtTheFourthCharacterOfEachLine) {
  EXPECT_EQ(Reply("550 No such user").Text(), QStringLiteral(" No such user"));
  EXPECT_EQ(Reply("250").Text(), QString());
  EXPECT_EQ(Reply("550-First\r\n550 Second").Text(), QStringLiteral(" First\n Second"));
}

// Exactly four decimal parts, each 0 to 255, with no leading zero, sign, blank or empty part.
TEST(IsDottedAddress, WantsFourPlainNumbersUpTo255) {
  const struct {
    const char* text;
    bool dotted;
  } cases[] = {
      {"127.0.0.1", true},       {"255.255.255.255", true}, {"0.0.0.0", true},
      {"10.0.0.01", false},      {"010.0.0.1", false},      {"10.0.1", false},
      {"10.0.0.1.5", false},     {"256.0.0.1", false},      {"1a.0.0.1", false},
      {"+1.0.0.1", false},       {"10..0.1", false},        {"mail.example.org", false},
      {"", false},               {" 10.0.0.1", false},      {"1000.0.0.1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDottedAddress(QString::fromLatin1(c.text)), c.dotted) << c.text;
}

// The index counts from 1; 0 or an index past the last piece gives empty text.
TEST(GetField, GivesTheNthPiece) {
  EXPECT_EQ(GetField("MAIL FROM: <a@b>", " ", 1), QStringLiteral("MAIL"));
  EXPECT_EQ(GetField("MAIL FROM: <a@b>", " ", 3), QStringLiteral("<a@b>"));
  EXPECT_EQ(GetField("MAIL FROM: <a@b>", " ", 4), QString());
  EXPECT_EQ(GetField("DATA", " ", 1), QStringLiteral("DATA"));
  EXPECT_EQ(GetField("DATA", " ", 0), QString());
}

// A CR at the end of one chunk is held until the next byte shows whether an LF follows, and Finish
// completes it as CRLF. Text that ends without a line end gets none. A dot is doubled only at a
// line's start, whichever line end came before it.
TEST(DataEncoder, EndsEveryLineInCrLfAndDoublesLeadingDots) {
  const struct {
    QList<QByteArray> chunks;  // fed one after the other
    QByteArray out;
  } cases[] = {
      {{"plain"}, "plain"},
      {{"one\r\ntwo\r\n"}, "one\r\ntwo\r\n"},
      {{"one\ntwo\rthree\r\n"}, "one\r\ntwo\r\nthree\r\n"},
      {{".\r\n"}, "..\r\n"},                                      // a lone dot would end the message
      {{"a\n.\nb"}, "a\r\n..\r\nb"},                                // also after a bare LF
      {{"a\r.\r"}, "a\r\n..\r\n"},
      {{"..two\r\n.x"}, "...two\r\n..x"},
      {{"a.b\r\n"}, "a.b\r\n"},                                   // only at the start of a line
      {{"a\r", "\n.b"}, "a\r\n..b"},                              // CR and LF in different chunks
      {{"a\r\n", ".b"}, "a\r\n..b"},
      {{"a\r", ".b"}, "a\r\n..b"},
      {{"a\r"}, "a\r\n"},                                         // completed at the end
  };
  for (const auto& c : cases) {
    DataEncoder encoder;
    QByteArray out;
    for (const QByteArray& chunk : c.chunks) out += encoder.Feed(chunk);
    out += encoder.Finish();
    EXPECT_EQ(out.toStdString(), c.out.toStdString()) << c.chunks.join("|").toStdString();
  }
}

// The header names are upper case except MIME-Version and the content headers. The subject is
// written in windows-1252, one byte per character here: ü as 0xFC and ë as 0xEB. IsSingleLine is
// false once the text holds a CR or an LF, even a lone trailing CR.
TEST(MailHeaderBlock, WritesTheHeaderLinesWithTheCharacterSetAndAnEmptyLine) {
  EXPECT_EQ(MailHeaderBlock("Tue, 5 Mar 2024 14:03:07 +0000", QStringLiteral("me@example.org"),
                            QStringLiteral("you@example.net"), QStringLiteral("Tarot Reading f\u00fcr Zo\u00eb"))
                .toStdString(),
            "DATE: Tue, 5 Mar 2024 14:03:07 +0000\r\nMIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=windows-1252\r\nContent-Transfer-Encoding: 8bit\r\n"
            "FROM: me@example.org\r\nTO: you@example.net\r\nSUBJECT: Tarot Reading f\xfcr Zo\xeb\r\n\r\n");
  EXPECT_TRUE(IsSingleLine(QStringLiteral("Tarot Reading")));
  EXPECT_FALSE(IsSingleLine(QStringLiteral("Tarot\r\nBcc: x@example.org")));
  EXPECT_FALSE(IsSingleLine(QStringLiteral("Tarot\nBcc: x@example.org")));
  EXPECT_FALSE(IsSingleLine(QStringLiteral("Tarot\r")));
}

// The dialogue's answers to the server's replies, one sending per case.
TEST(SmtpDialogue, AnswersEachReplyByTheLastCommand) {
  // Each exchange is a reply and the Step expected for it: the next command (empty for none), the
  // result, and whether the message itself is to be sent now.
  struct Exchange {
    QByteArray reply;
    QString command;    // expected next command, empty for none
    int result = 0;
    bool sendMessage = false;
  };
  // The EHLO domain is what follows the first '@' of the return address: b@c for "a@b@c", or
  // localhost when there is no '@'. 251 answers RCPT as 250 does, while a second 220 and a 551
  // outside RCPT call for nothing. A 551 whose address has no closing '>' waits. The error title
  // and text checked are those of the last step.
  const struct {
    const char* name;
    const char* from;
    std::vector<Exchange> exchanges;
    const char* errorTitle;
    const char* error;
  } cases[] = {
      {"whole sending", "me@example.org",
       {{"220 hi", "EHLO example.org"},
        {"250 hello", "MAIL FROM: <me@example.org>"},
        {"250 ok", "RCPT TO: <you@example.net>"},
        {"251 will forward", "DATA"},
        {"354 go", {}, 0, true},
        {"250 accepted", {}, 1}},
       "", ""},
      {"no @ in the return address", "me", {{"220 hi", "EHLO localhost"}}, "", ""},
      {"domain after the first @", "a@b@c", {{"220 hi", "EHLO b@c"}}, "", ""},
      {"second greeting ignored", "me@example.org",
       {{"220 hi", "EHLO example.org"}, {"220 again", {}}, {"250 hello", "MAIL FROM: <me@example.org>"}}, "", ""},
      {"354 before DATA", "me@example.org", {{"220 hi", "EHLO example.org"}, {"354 what", {}, -1}}, "SMTP Client",
       "The server gave an unexpected reply:\n354 what"},
      {"250 instead of 354 to DATA", "me@example.org",
       {{"220 hi", "EHLO example.org"},
        {"250 hello", "MAIL FROM: <me@example.org>"},
        {"250 ok", "RCPT TO: <you@example.net>"},
        {"250 ok", "DATA"},
        {"250 OK", {}, -1}},
       "SMTP Client",
       "The server answered DATA with \"250 OK\" instead of letting the message go out, so the message was not "
       "sent."},
      {"551 forwards the recipient", "me@example.org",
       {{"220 hi", "EHLO example.org"},
        {"250 hello", "MAIL FROM: <me@example.org>"},
        {"250 ok", "RCPT TO: <you@example.net>"},
        {"551 User not local; please try <other@example.com>", "RCPT TO: <other@example.com>"},
        {"250 ok", "DATA"}},
       "", ""},
      {"551 without an address waits", "me@example.org",
       {{"220 hi", "EHLO example.org"},
        {"250 hello", "MAIL FROM: <me@example.org>"},
        {"250 ok", "RCPT TO: <you@example.net>"},
        {"551 User not local <no end", {}}},
       "", ""},
      {"551 outside RCPT ignored", "me@example.org", {{"220 hi", "EHLO example.org"}, {"551 <x@y>", {}}}, "", ""},
      {"550 on RCPT", "me@example.org",
       {{"220 hi", "EHLO example.org"},
        {"250 hello", "MAIL FROM: <me@example.org>"},
        {"250 ok", "RCPT TO: <you@example.net>"},
        {"550 No such user", {}, -1}},
       "Error From Server", " No such user"},
      {"unexpected positive reply", "me@example.org",
       {{"220 hi", "EHLO example.org"}, {"334 VXNlcm5hbWU6", {}, -1}},
       "SMTP Client", "The server gave an unexpected reply:\n334 VXNlcm5hbWU6"},
      {"unreadable reply", "me@example.org", {{"hello there", {}, -1}}, "SMTP Client",
       "The server's reply could not be read (a line does not begin with a reply code):\nhello there"},
  };
  // After each step the loop reports the command as sent and, when asked to send the message,
  // reports it sent, as the client does after writing them.
  for (const auto& c : cases) {
    SmtpDialogue dialogue(QString::fromLatin1(c.from), QStringLiteral("you@example.net"));
    SmtpDialogue::Step step;
    for (const Exchange& e : c.exchanges) {
      step = dialogue.OnReply(Reply(e.reply));
      EXPECT_EQ(step.command, e.command) << c.name << ": " << e.reply.toStdString();
      EXPECT_EQ(step.result, e.result) << c.name << ": " << e.reply.toStdString();
      EXPECT_EQ(step.sendMessage, e.sendMessage) << c.name << ": " << e.reply.toStdString();
      if (!step.command.isEmpty()) dialogue.Sent(step.command);
      if (step.sendMessage) dialogue.MessageSent();
    }
    EXPECT_EQ(step.errorTitle, QString::fromLatin1(c.errorTitle)) << c.name;
    EXPECT_EQ(step.error, QString::fromLatin1(c.error)) << c.name;
  }
}

// A reply counts only as the answer to a command already sent.
TEST(SmtpDialogue, RefusesRepliesThatCameBeforeTheirCommand) {
  const QString before = QStringLiteral("The server sent a reply before the command it answers:\n");
  {
    // In one piece with the reply that made the client send MAIL FROM.
    SmtpDialogue dialogue(QStringLiteral("me@example.org"), QStringLiteral("you@example.net"));
    dialogue.Sent(dialogue.OnReply(Reply("220 hi")).command);
    dialogue.Sent(dialogue.OnReply(Reply("250 hello")).command);
    // OnReply's second argument marks the reply as early; a 250 marked so while MAIL FROM still
    // waits for its answer is refused with result -1.
    const SmtpDialogue::Step step = dialogue.OnReply(Reply("250 OK"), true);
    EXPECT_EQ(step.result, -1);
    EXPECT_EQ(step.error, before + QStringLiteral("250 OK"));
  }
  {
    // While the message is still going out, and again after an answered command.
    SmtpDialogue dialogue(QStringLiteral("me@example.org"), QStringLiteral("you@example.net"));
    // These four replies take the dialogue through EHLO, MAIL FROM, RCPT TO and DATA, each
    // reported as sent.
    for (const char* reply : {"220 hi", "250 hello", "250 ok", "250 ok"}) {
      dialogue.Sent(dialogue.OnReply(Reply(reply)).command);
    }
    EXPECT_TRUE(dialogue.OnReply(Reply("354 go")).sendMessage);
    // MessageSent has not been called, so this 250 cannot be the answer to the message.
    const SmtpDialogue::Step step = dialogue.OnReply(Reply("250 Accepted"));
    EXPECT_EQ(step.result, -1);
    EXPECT_EQ(step.error, before + QStringLiteral("250 Accepted"));
  }
  {
    // A second greeting is still only a greeting, early or not.
    SmtpDialogue dialogue(QStringLiteral("me@example.org"), QStringLiteral("you@example.net"));
    dialogue.Sent(dialogue.OnReply(Reply("220 hi")).command);
    // Result 0 and no command: the 220 is passed over, and the next 250 still answers EHLO.
    EXPECT_EQ(dialogue.OnReply(Reply("220 still"), true).result, 0);
    EXPECT_EQ(dialogue.OnReply(Reply("250 hello")).command, QStringLiteral("MAIL FROM: <me@example.org>"));
  }
}

// An empty user means no sign-in. STARTTLS is sent when EHLO offers it, and its 220 asks for the
// handshake through startTls. OnEncrypted then sends EHLO again. With a user, the dialogue
// requires STARTTLS, picks PLAIN when it is offered next to LOGIN and accepts "AUTH=LOGIN",
// marking commands that carry credentials as secret. A 502 to EHLO leads to HELO.
TEST(SmtpDialogue, TurnsToTlsWhenOfferedAndSignsInOnlyOverTls) {
  // "<tls>" stands for the end of the TLS handshake.
  struct Exchange {
    QByteArray reply;
    QString command;
    int result = 0;
    bool startTls = false;
    bool secret = false;
  };
  const QString mailFrom = QStringLiteral("MAIL FROM: <me@example.org>");
  const QString ehlo = QStringLiteral("EHLO example.org");
  // The base64 of a NUL, the user, a NUL and the password, as built here.
  const QString authPlain =
      QStringLiteral("AUTH PLAIN ") + QString::fromLatin1(QByteArray("\0me\0secret", 10).toBase64());
  const QByteArray offersTls = "250-mx.example\r\n250-STARTTLS\r\n250 SIZE 1000";
  // The common start: EHLO, STARTTLS, the handshake, and EHLO again over TLS.
  const std::vector<Exchange> toTls = {{"220 hi", ehlo}, {offersTls, QStringLiteral("STARTTLS")},
                                       {"220 Ready to start TLS", {}, 0, true}, {"<tls>", ehlo}};
  auto after = [](std::vector<Exchange> first, const std::vector<Exchange>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  const struct {
    const char* name;
    const char* user;
    std::vector<Exchange> exchanges;
    const char* errorTitle;
    const char* error;  // the start of it
  } cases[] = {
      {"TLS without sign-in", "", after(toTls, {{offersTls, mailFrom}}), "", ""},
      {"no STARTTLS offered", "", {{"220 hi", ehlo}, {"250-mx.example\r\n250 AUTH PLAIN", mailFrom}}, "", ""},
      {"EHLO refused: HELO", "",
       {{"220 hi", ehlo}, {"502 5.5.2 Error: command not recognized", QStringLiteral("HELO example.org")},
        {"250 mx.example", mailFrom}},
       "", ""},
      {"AUTH PLAIN", "me",
       after(toTls, {{"250-mx.example\r\n250 AUTH LOGIN PLAIN",
                      authPlain, 0, false, true},
                     {"235 2.7.0 Authentication successful", mailFrom}}),
       "", ""},
      {"AUTH LOGIN", "me",
       after(toTls, {{"250-mx.example\r\n250 AUTH=LOGIN", QStringLiteral("AUTH LOGIN")},
                     {"334 VXNlcm5hbWU6", QStringLiteral("bWU="), 0, false, true},
                     {"334 UGFzc3dvcmQ6", QStringLiteral("c2VjcmV0"), 0, false, true},
                     {"235 2.7.0 Authentication successful", mailFrom}}),
       "", ""},
      {"user but no STARTTLS", "me", {{"220 hi", ehlo}, {"250-mx.example\r\n250 AUTH PLAIN", {}, -1}}, "SMTP Client",
       "The server offers no encrypted connection"},
      {"user but no mechanism", "me", after(toTls, {{"250-mx.example\r\n250 AUTH CRAM-MD5", {}, -1}}), "SMTP Client",
       "The server offers no sign-in"},
      {"wrong password", "me",
       after(toTls, {{"250-mx.example\r\n250 AUTH PLAIN", authPlain, 0, false, true},
                     {"535 5.7.8 Authentication credentials invalid", {}, -1}}),
       "Error From Server", " 5.7.8 Authentication credentials invalid"},
      {"STARTTLS refused", "", {{"220 hi", ehlo}, {offersTls, QStringLiteral("STARTTLS")}, {"454 TLS not available", {}, -1}},
       "Error From Server", " TLS not available"},
  };
  for (const auto& c : cases) {
    SmtpDialogue dialogue(QStringLiteral("me@example.org"), QStringLiteral("you@example.net"),
                          SmtpLogin{QString::fromLatin1(c.user), QStringLiteral("secret")});
    SmtpDialogue::Step step;
    for (const Exchange& e : c.exchanges) {
      step = e.reply == "<tls>" ? dialogue.OnEncrypted() : dialogue.OnReply(Reply(e.reply));
      const std::string where = std::string(c.name) + ": " + e.reply.toStdString();
      EXPECT_EQ(step.command, e.command) << where;
      EXPECT_EQ(step.result, e.result) << where;
      EXPECT_EQ(step.startTls, e.startTls) << where;
      EXPECT_EQ(step.secret, e.secret) << where;
      if (!step.command.isEmpty()) dialogue.Sent(step.command, step.secret);
    }
    EXPECT_EQ(step.errorTitle, QString::fromLatin1(c.errorTitle)) << c.name;
    // An expected error is matched only at its start; an empty one means there must be no error at
    // all.
    if (*c.error) {
      EXPECT_TRUE(step.error.startsWith(QString::fromLatin1(c.error))) << c.name << ": " << step.error.toStdString();
    } else {
      EXPECT_TRUE(step.error.isEmpty()) << c.name << ": " << step.error.toStdString();
    }
  }
}

// Blanks around the text go, and the port defaults to 25. A bare IPv6 address keeps all its colons
// as the host, so a port after one needs brackets. A port must be plain digits from 1 to 65535. An
// empty host, an empty port, or text after the closing bracket is refused.
TEST(ParseServerAddress, TakesAPortAfterTheHost) {
  const struct {
    const char* text;
    const char* host;  // nullptr: refused
    quint16 port;
  } cases[] = {
      {"mail.example.org", "mail.example.org", 25},
      {" mail.example.org:587 ", "mail.example.org", 587},
      {"192.168.1.5:2525", "192.168.1.5", 2525},
      {"::1", "::1", 25},
      {"[::1]:465", "::1", 465},
      {"[::1]", "::1", 25},
      {"host:65535", "host", 65535},
      {"host:0", nullptr, 0},
      {"host:65536", nullptr, 0},
      {"host:", nullptr, 0},
      {"host:25x", nullptr, 0},
      {"host:+25", nullptr, 0},
      {":25", nullptr, 0},
      {"", nullptr, 0},
      {"[::1]x", nullptr, 0},
  };
  for (const auto& c : cases) {
    const std::optional<ServerAddress> address = ParseServerAddress(QString::fromLatin1(c.text), 25);
    ASSERT_EQ(address.has_value(), c.host != nullptr) << c.text;
    if (!address) continue;
    EXPECT_EQ(address->host, QString::fromLatin1(c.host)) << c.text;
    EXPECT_EQ(address->port, c.port) << c.text;
  }
}

// A 551 after RCPT TO sends RCPT TO to the named address and makes it mailTo(). The first forward
// and kMaxForwards - 1 more go on with result 0, and the next one fails, so at most kMaxForwards
// forwards are followed.
TEST(SmtpDialogue, KeepsTheForwardAddressAndGivesUpOnEndlessForwarding) {
  SmtpDialogue dialogue(QStringLiteral("me@example.org"), QStringLiteral("you@example.net"));
  dialogue.Sent(QStringLiteral("RCPT TO: <you@example.net>"));
  ASSERT_EQ(dialogue.OnReply(Reply("551 try <other@example.com>")).command, QStringLiteral("RCPT TO: <other@example.com>"));
  EXPECT_EQ(dialogue.mailTo(), QStringLiteral("other@example.com"));
  dialogue.Sent(QStringLiteral("RCPT TO: <other@example.com>"));
  for (int i = 1; i < kMaxForwards; ++i) {
    const SmtpDialogue::Step step = dialogue.OnReply(Reply("551 try <x@example.com>"));
    ASSERT_EQ(step.result, 0);
    dialogue.Sent(step.command);
  }
  EXPECT_EQ(dialogue.OnReply(Reply("551 try <x@example.com>")).result, -1);

  // A reply line can carry a lone CR; it must not reach the RCPT command or the TO header.
  SmtpDialogue other(QStringLiteral("me@example.org"), QStringLiteral("you@example.net"));
  other.Sent(QStringLiteral("RCPT TO: <you@example.net>"));
  // The forward address holds a CR, so the reply fails and mailTo() keeps the first recipient.
  EXPECT_EQ(other.OnReply(Reply("551 try <a@example.com\rRCPT TO: <b@example.com>")).result, -1);
  EXPECT_EQ(other.mailTo(), QStringLiteral("you@example.net"));
}

// With logging off, nothing is written and the file is not made. With it on, lines are added after
// what the file held, each ending in CRLF, so splitting at LF gives three lines plus the empty
// piece after the last one.
TEST(MailLog, AppendsStampedLinesOnlyWhenAsked) {
  TempApp app;
  {
    MailLog log(false, app.path());
    log.LogLine(QStringLiteral("not written"));
  }
  EXPECT_FALSE(app.exists("ERRORLOG.TXT"));
  app.write("ERRORLOG.TXT", "earlier\r\n");
  {
    MailLog log(true, app.path());
    log.LogLine(QStringLiteral("SendData (100): HELO example.org"));
    log.LogLine(QStringLiteral("SocketDisconnect"));
  }
  const QList<QByteArray> lines = app.read("ERRORLOG.TXT").split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "earlier\r");
  EXPECT_TRUE(lines[1].endsWith("\tSendData (100): HELO example.org\r")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].endsWith("\tSocketDisconnect\r")) << lines[2].toStdString();
  EXPECT_GT(lines[1].indexOf('\t'), 0);  // the date and time come first
}

// Only an argument that is "/D", in either case, turns the log on.
TEST(MailDebugRequested, WantsTheArgumentSlashD) {
  EXPECT_TRUE(MailDebugRequested({QStringLiteral("keswin-tarot"), QStringLiteral("/D")}));
  EXPECT_TRUE(MailDebugRequested({QStringLiteral("keswin-tarot"), QStringLiteral("/d")}));
  EXPECT_FALSE(MailDebugRequested({QStringLiteral("keswin-tarot")}));
  // Paths of a batch command file often hold "/d"; they do not turn the log on.
  EXPECT_FALSE(MailDebugRequested({QStringLiteral("keswin-tarot"), QStringLiteral("/cmd"), QStringLiteral("/home/u/docs/run.ini")}));
}

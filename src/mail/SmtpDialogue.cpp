/*
 * Decides the client's side of an SMTP exchange one reply at a time; helpers here also parse the
 * server field and check dotted addresses. OnReply first rejects unreadable or unasked-for
 * replies, then picks the next step from the reply code and lastVerb_. Sent records lastVerb_ for
 * each command actually sent. The caller must call Sent after every command and MessageSent after
 * the message, because OnReply clears awaiting_ and refuses the next reply until one of them sets
 * it again. Proceed chooses STARTTLS, sign-in or MAIL FROM once a greeting is answered, and Fail
 * turns every dead end into result -1 with a message for the user.
 */
#include "mail/SmtpDialogue.h"

#include "mail/MailData.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString kClientTitle = QStringLiteral("SMTP Client");
const QString kServerErrorTitle = QStringLiteral("Error From Server");
constexpr qsizetype kShownReplyChars = 200;

// A step carrying only a command line; its other fields keep their defaults, so result 0 means the
// sending goes on.
SmtpDialogue::Step Command(const QString& line) {
  SmtpDialogue::Step step;
  step.command = line;
  return step;
}

// One AUTH LOGIN answer: the text in base64 alone on its line, marked secret. Having no blank, it
// leaves lastVerb_ at AUTH when Sent records it.
SmtpDialogue::Step Secret(const QByteArray& text) {
  SmtpDialogue::Step step = Command(QString::fromLatin1(text.toBase64()));
  step.secret = true;
  return step;
}

// The keywords an EHLO reply offers, in upper case: one per line after the first.
QStringList Extensions(const SmtpReply& reply) {
  QStringList keywords;
  for (qsizetype i = 1; i < reply.lines.size(); ++i) {
    // Drops the code and its separator, four bytes, so "250-starttls" yields "STARTTLS".
    keywords.append(QString::fromLatin1(reply.lines[i].mid(4)).trimmed().toUpper());
  }
  return keywords;
}

// The mechanisms of an "AUTH PLAIN LOGIN" line (or the older "AUTH=PLAIN LOGIN").
QStringList AuthMechanisms(const QStringList& extensions) {
  QStringList mechanisms;
  for (const QString& line : extensions) {
    if (line.startsWith(u"AUTH ") || line.startsWith(u"AUTH=")) {
      // Both prefixes are five characters long, so "AUTH PLAIN LOGIN" and "AUTH=PLAIN LOGIN" each
      // give PLAIN and LOGIN.
      mechanisms += line.mid(5).split(u' ', Qt::SkipEmptyParts);
    }
  }
  return mechanisms;
}

}  // namespace

QString GetField(const QString& text, const QString& delimiter, int n) {
  if (n < 1) return {};
  const QStringList pieces = text.split(delimiter);
  // With text "a:b" and delimiter ":", n 2 gives "b" and n 3 gives an empty string.
  return n <= pieces.size() ? pieces[n - 1] : QString();
}

bool IsDottedAddress(const QString& server) {
  const QStringList parts = server.split(u'.');
  if (parts.size() != 4) return false;
  for (const QString& part : parts) {
    if (part.isEmpty() || part.size() > 3) return false;
    for (QChar c : part) {
      if (c < u'0' || c > u'9') return false;
    }
    const int value = part.toInt();
    // The round trip rejects leading zeros: "010" becomes 10, whose rendering "10" differs.
    if (value > 255 || QString::number(value) != part) return false;
  }
  return true;
}

std::optional<ServerAddress> ParseServerAddress(const QString& text, quint16 defaultPort) {
  const QString server = text.trimmed();
  ServerAddress address{server, defaultPort};
  QString port;
  // "[::1]:587" gives host "::1" and port 587, and "[::1]" keeps the default port. Anything after
  // the bracket other than ":port" fails.
  if (server.startsWith(u'[')) {
    const qsizetype close = server.indexOf(u']');
    if (close < 0) return std::nullopt;
    address.host = server.mid(1, close - 1);
    const QString rest = server.mid(close + 1);
    if (!rest.isEmpty()) {
      if (!rest.startsWith(u':')) return std::nullopt;
      port = rest.mid(1);
      if (port.isEmpty()) return std::nullopt;
    }
  } else if (server.count(u':') == 1) {
    address.host = server.section(u':', 0, 0);
    port = server.section(u':', 1);
    if (port.isEmpty()) return std::nullopt;
  }  // more colons: an IPv6 address without a port
  if (address.host.isEmpty()) return std::nullopt;
  if (!port.isEmpty()) {
    // Allowing at most five digits keeps toInt within range before the 1 to 65535 check; "0" and
    // "70000" fail there.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
      return std::nullopt;
    }
    const int number = port.toInt();
    if (number < 1 || number > 65535) return std::nullopt;
    address.port = static_cast<quint16>(number);
  }
  return address;
}

SmtpDialogue::SmtpDialogue(QString mailFrom, QString mailTo, SmtpLogin login)
    : mailFrom_(std::move(mailFrom)), mailTo_(std::move(mailTo)), login_(std::move(login)) {}

SmtpDialogue::Step SmtpDialogue::Ehlo() const {
  const qsizetype at = mailFrom_.indexOf(u'@');
  const QString domain = at < 0 ? QString::fromLatin1(kHeloPlaceholderDomain) : mailFrom_.mid(at + 1);
  return Command(QStringLiteral("EHLO ") + domain);
}

SmtpDialogue::Step SmtpDialogue::MailFrom() const { return Command(QStringLiteral("MAIL FROM: <%1>").arg(mailFrom_)); }

SmtpDialogue::Step SmtpDialogue::OnEncrypted() {
  encrypted_ = true;
  return Ehlo();
}

SmtpDialogue::Step SmtpDialogue::Proceed(const QStringList& extensions) {
  // STARTTLS comes first while the connection is plain. After OnEncrypted, the second EHLO reply
  // goes on to sign-in or MAIL FROM.
  if (!encrypted_ && extensions.contains(QStringLiteral("STARTTLS"))) return Command(QStringLiteral("STARTTLS"));
  if (!login_.wanted()) return MailFrom();
  if (!encrypted_) {
    return Fail(kClientTitle, QStringLiteral("The server offers no encrypted connection (STARTTLS), so the "
                                             "password is not sent. Leave the user name empty to send without "
                                             "signing in."));
  }
  const QStringList mechanisms = AuthMechanisms(extensions);
  if (mechanisms.contains(QStringLiteral("PLAIN"))) {
    // AUTH PLAIN sends user and password in one command, so the next reply is already the verdict.
    // The command holds a blank, so Sent records AUTH as its verb.
    authStep_ = 3;
    QByteArray plain;
    plain += '\0';
    plain += login_.user.toUtf8();
    plain += '\0';
    plain += login_.password.toUtf8();
    Step step = Command(QStringLiteral("AUTH PLAIN ") + QString::fromLatin1(plain.toBase64()));
    step.secret = true;
    return step;
  }
  if (mechanisms.contains(QStringLiteral("LOGIN"))) {
    authStep_ = 1;
    return Command(QStringLiteral("AUTH LOGIN"));
  }
  return Fail(kClientTitle, QStringLiteral("The server offers no sign-in by user name and password (AUTH PLAIN "
                                           "or LOGIN)."));
}

SmtpDialogue::Step SmtpDialogue::Fail(const QString& title, const QString& text) {
  // Clears greeted_, so a later 220 is no longer passed over as a greeting line but checked like
  // any other reply.
  greeted_ = false;
  Step step;
  step.result = -1;
  step.error = text;
  step.errorTitle = title;
  return step;
}

SmtpDialogue::Step SmtpDialogue::OnReply(const SmtpReply& reply, bool early) {
  if (!reply.readable()) {
    const QString line = reply.lines.isEmpty() ? QString() : QString::fromLatin1(reply.lines.back());
    return Fail(kClientTitle, QStringLiteral("The server's reply could not be read (%1):\n%2")
                                  .arg(reply.problem, line.left(kShownReplyChars)));
  }
  const int code = reply.code;
  // The extra 220 leaves awaiting_ unchanged, so the real reply to the pending command still
  // counts.
  if (code == 220 && greeted_ && lastVerb_ != u"STARTTLS") return {};  // further greeting lines
  if (early || !awaiting_) {
    // A server that answers ahead of time could make the client take a reply to one command
    // as the answer to the next, and so end with "sent" when the message never went out.
    return Fail(kClientTitle, QStringLiteral("The server sent a reply before the command it answers:\n%1 %2")
                                  .arg(code)
                                  .arg(reply.Text().trimmed().left(kShownReplyChars)));
  }
  // From here the reply is taken as the answer to lastVerb_; a second reply before the next Sent
  // fails above.
  awaiting_ = false;
  if (code == 220) {
    // The 220 answering STARTTLS hands the socket to the caller for the handshake; OnEncrypted
    // greets again afterwards.
    if (lastVerb_ == u"STARTTLS") {
      lastVerb_.clear();  // nothing more is expected until the handshake is done
      Step step;
      step.startTls = true;
      return step;
    }
    greeted_ = true;
    return Ehlo();
  }
  // Codes of 400 and up fall through to the last line, which shows the server's own text.
  if (lastVerb_ == u"DATA" && code != 354 && code < 400) {
    // Only 354 lets the message go out; anything else would end the sending with nothing sent.
    return Fail(kClientTitle, QStringLiteral("The server answered DATA with \"%1 %2\" instead of letting the "
                                             "message go out, so the message was not sent.")
                                  .arg(code)
                                  .arg(reply.Text().trimmed().left(kShownReplyChars)));
  }
  if (lastVerb_ == u"EHLO" && (code == 500 || code == 501 || code == 502 || code == 504 || code == 550)) {
    // A server that does not know EHLO refuses it with one of these; it is greeted the older way.
    Step step = Ehlo();
    // HELO brings no extensions, so Proceed gets an empty list: no STARTTLS, and a wanted sign-in
    // fails.
    step.command.replace(0, 4, QStringLiteral("HELO"));
    return step;
  }
  // A reply that fits no AUTH step falls through: 4xx or 5xx becomes the server's error, anything
  // else below 400 an unexpected reply.
  if (lastVerb_ == u"AUTH") {
    if (code == 334 && authStep_ == 1) {
      authStep_ = 2;
      return Secret(login_.user.toUtf8());
    }
    if (code == 334 && authStep_ == 2) {
      authStep_ = 3;
      return Secret(login_.password.toUtf8());
    }
    if (code == 235 && authStep_ == 3) {
      authStep_ = 0;
      return MailFrom();
    }
  }
  // 251 is treated like 250.
  if (code == 250 || code == 251) {
    if (lastVerb_ == u"EHLO") return Proceed(Extensions(reply));
    if (lastVerb_ == u"HELO") return Proceed({});
    if (lastVerb_ == u"MAIL") return Command(QStringLiteral("RCPT TO: <%1>").arg(mailTo_));
    if (lastVerb_ == u"RCPT") return Command(QStringLiteral("DATA"));
    // Only MessageSent sets "." as the verb, so no earlier 250 can report the message as accepted.
    if (lastVerb_ == u".") {
      greeted_ = false;
      Step accepted;
      accepted.result = 1;
      return accepted;
    }
    // A 250 after any other verb sends nothing.
    return {};
  }
  if (code == 354 && lastVerb_ == u"DATA") {
    Step step;
    step.sendMessage = true;
    return step;
  }
  if (code == 551) {
    if (lastVerb_ != u"RCPT") return {};
    const QString text = reply.Text();
    const qsizetype open = text.indexOf(u'<');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open + 1);
    if (close < 0) return {};  // no address to forward to: the reply time limit ends the wait
    if (++forwards_ > kMaxForwards) {
      return Fail(kClientTitle, QStringLiteral("The server forwarded the recipient too many times."));
    }
    const QString forward = text.mid(open + 1, close - open - 1);
    // A stray CR inside a reply line must not reach the RCPT command or the TO header line.
    if (!IsSingleLine(forward)) {
      return Fail(kClientTitle, QStringLiteral("The server forwarded the recipient to an address that is not one line."));
    }
    mailTo_ = forward;
    return Command(QStringLiteral("RCPT TO: <%1>").arg(mailTo_));
  }
  if (code < 400) {
    return Fail(kClientTitle, QStringLiteral("The server gave an unexpected reply:\n%1 %2")
                                  .arg(code)
                                  .arg(reply.Text().trimmed().left(kShownReplyChars)));
  }
  // Any 4xx or 5xx reply not handled above ends the sending with every line of the server's own
  // text.
  return Fail(kServerErrorTitle, reply.Text());
}

#include "mail/SmtpDialogue.h"

#include "mail/MailData.h"

#include <QStringList>

namespace {

const QString kClientTitle = QStringLiteral("SMTP Client");
const QString kServerErrorTitle = QStringLiteral("Error From Server");
constexpr qsizetype kShownReplyChars = 200;

SmtpDialogue::Step Command(const QString& line) {
  SmtpDialogue::Step step;
  step.command = line;
  return step;
}

}  // namespace

QString GetField(const QString& text, const QString& delimiter, int n) {
  if (n < 1) return {};
  const QStringList pieces = text.split(delimiter);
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
    if (value > 255 || QString::number(value) != part) return false;
  }
  return true;
}

SmtpDialogue::SmtpDialogue(QString mailFrom, QString mailTo)
    : mailFrom_(std::move(mailFrom)), mailTo_(std::move(mailTo)) {}

SmtpDialogue::Step SmtpDialogue::Fail(const QString& title, const QString& text) {
  greeted_ = false;
  Step step;
  step.result = -1;
  step.error = text;
  step.errorTitle = title;
  return step;
}

SmtpDialogue::Step SmtpDialogue::OnReply(const SmtpReply& reply) {
  if (!reply.readable()) {
    const QString line = reply.lines.isEmpty() ? QString() : QString::fromLatin1(reply.lines.back());
    return Fail(kClientTitle, QStringLiteral("The server's reply could not be read (%1):\n%2")
                                  .arg(reply.problem, line.left(kShownReplyChars)));
  }
  const int code = reply.code;
  if (code == 220) {
    if (greeted_) return {};  // further greeting lines
    greeted_ = true;
    const qsizetype at = mailFrom_.indexOf(u'@');
    const QString domain = at < 0 ? QString::fromLatin1(kHeloPlaceholderDomain) : mailFrom_.mid(at + 1);
    return Command(QStringLiteral("HELO ") + domain);
  }
  if (code == 250 || code == 251) {
    if (lastVerb_ == u"HELO") return Command(QStringLiteral("MAIL FROM: <%1>").arg(mailFrom_));
    if (lastVerb_ == u"MAIL") return Command(QStringLiteral("RCPT TO: <%1>").arg(mailTo_));
    if (lastVerb_ == u"RCPT") return Command(QStringLiteral("DATA"));
    if (lastVerb_ == u"DATA") {
      greeted_ = false;
      Step accepted;
      accepted.result = 1;
      return accepted;
    }
    return {};
  }
  if (code == 354) {
    Step step;
    step.sendMessage = lastVerb_ == u"DATA";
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
  return Fail(kServerErrorTitle, reply.Text());
}

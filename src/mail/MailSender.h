#pragma once

#include "mail/SmtpDialogue.h"

#include <QString>
#include <QStringList>
#include <memory>

class MailLog;
class Messages;

// What one sending sends: a MIME message with the text and one part per attachment, or, for
// older mail programs, the text with the attachments uuencoded after it in the body. The
// addresses may carry display names ("Name <address>").
struct MailMessage {
  QString from;
  QString to;
  QString subject;
  QString text;
  QStringList attachments;
  bool uuencoded = false;
};

// Sends one message at a time through an SMTP server. The SMTP client lives in the "smtp" part
// (loaded on first use), so the network and TLS libraries are mapped only when mail is sent.
class MailSender {
 public:
  virtual ~MailSender() = default;
  // Sends `message` through `server` ("host" or "host:port"), signing in when `login` names a
  // user. Returns 1 when the server accepted the message, else -1 (the user has been told why).
  virtual int EMailSend(const QString& server, const MailMessage& message, const SmtpLogin& login) = 0;
  // Ends a running sending at once; EMailSend then returns -1.
  virtual void Cancel() = 0;
};

class SmtpPart {
 public:
  virtual std::unique_ptr<MailSender> MakeSender(Messages& messages, MailLog& log) const = 0;

 protected:
  ~SmtpPart() = default;
};

#pragma once

#include "mail/SmtpReply.h"

#include <QByteArray>
#include <QString>

// HELO's domain when the return address has no "@".
inline constexpr char kHeloPlaceholderDomain[] = "localhost";
// A server that forwards the recipient (551) more often than this is given up on.
inline constexpr int kMaxForwards = 10;

// The n-th piece (from 1) of `text` split at `delimiter`; empty when there are fewer pieces.
QString GetField(const QString& text, const QString& delimiter, int n);

// Four decimal numbers 0 to 255 joined by ".", each written as its own decimal rendering
// (no sign, no leading zeros).
bool IsDottedAddress(const QString& server);

// The client's half of one sending, decided reply by reply: which command follows, when the
// message goes out, and how the sending ends. Knows nothing of sockets, so every branch can be
// driven by hand.
class SmtpDialogue {
 public:
  struct Step {
    QString command;           // the next command line, without line end; empty for none
    bool sendMessage = false;  // the server waits for the message text
    int result = 0;            // 0 under way, 1 message accepted, -1 ended without success
    QString error;             // for -1: what the user is told
    QString errorTitle;        // and the box's title
  };

  SmtpDialogue(QString mailFrom, QString mailTo);

  Step OnReply(const SmtpReply& reply);
  // Called for every command actually sent: remembers its first word.
  void Sent(const QString& command) { lastVerb_ = GetField(command, QStringLiteral(" "), 1); }

  const QString& mailFrom() const { return mailFrom_; }
  const QString& mailTo() const { return mailTo_; }
  const QString& lastVerb() const { return lastVerb_; }
  bool greeted() const { return greeted_; }

 private:
  Step Fail(const QString& title, const QString& text);

  QString mailFrom_;
  QString mailTo_;
  QString lastVerb_;
  bool greeted_ = false;
  int forwards_ = 0;
};

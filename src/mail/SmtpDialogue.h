#pragma once

#include "mail/SmtpReply.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// HELO's domain when the return address has no "@".
inline constexpr char kHeloPlaceholderDomain[] = "localhost";
// A server that forwards the recipient (551) more often than this is given up on.
inline constexpr int kMaxForwards = 10;

// The n-th piece (from 1) of `text` split at `delimiter`; empty when there are fewer pieces.
QString GetField(const QString& text, const QString& delimiter, int n);

// Four decimal numbers 0 to 255 joined by ".", each written as its own decimal rendering
// (no sign, no leading zeros).
bool IsDottedAddress(const QString& server);

// The server field: a host name or address, optionally followed by ":" and a port from 1 to
// 65535; an IPv6 address with a port is written in brackets ("[::1]:587").
struct ServerAddress {
  QString host;
  quint16 port = 0;
};
// Nothing when the text names no host or its port is not a number from 1 to 65535.
std::optional<ServerAddress> ParseServerAddress(const QString& text, quint16 defaultPort);

// The sign-in of a sending; an empty user means none. The password is kept only in memory.
struct SmtpLogin {
  QString user;
  QString password;
  bool wanted() const { return !user.isEmpty(); }
};

// The client's half of one sending, decided reply by reply: which command follows, when the
// message goes out, and how the sending ends. Knows nothing of sockets, so every branch can be
// driven by hand.
//
// It greets with EHLO to learn what the server offers, and falls back to HELO when the server
// refuses EHLO. A server that offers STARTTLS is asked for it and greeted again once the
// connection is encrypted. A sign-in (AUTH PLAIN, else AUTH LOGIN) happens only over TLS, so a
// password never crosses the network in the clear.
class SmtpDialogue {
 public:
  struct Step {
    QString command;           // the next command line, without line end; empty for none
    bool secret = false;       // the command carries the sign-in: never logged
    bool startTls = false;     // the server waits for the TLS handshake
    bool sendMessage = false;  // the server waits for the message text
    int result = 0;            // 0 under way, 1 message accepted, -1 ended without success
    QString error;             // for -1: what the user is told
    QString errorTitle;        // and the box's title
  };

  SmtpDialogue(QString mailFrom, QString mailTo, SmtpLogin login = {});

  // `early` marks a reply that reached the client before its last command went out (it came
  // in one piece with the reply that command answers): it cannot answer that command.
  Step OnReply(const SmtpReply& reply, bool early = false);
  // The TLS handshake has succeeded: greet the server again over the encrypted connection.
  Step OnEncrypted();
  // Called for every command actually sent: remembers its first word. The bare base64 lines
  // of AUTH LOGIN (secret, and never holding a blank) continue the AUTH command.
  void Sent(const QString& command, bool secret = false) {
    if (!secret || command.contains(u' ')) lastVerb_ = GetField(command, QStringLiteral(" "), 1);
    awaiting_ = true;
  }
  // The message and its end mark have been sent: only now can a 250 accept it.
  void MessageSent() {
    lastVerb_ = QStringLiteral(".");
    awaiting_ = true;
  }

  const QString& mailFrom() const { return mailFrom_; }
  const QString& mailTo() const { return mailTo_; }
  const QString& lastVerb() const { return lastVerb_; }
  bool greeted() const { return greeted_; }
  bool encrypted() const { return encrypted_; }

 private:
  Step Fail(const QString& title, const QString& text);
  Step Ehlo() const;
  // After the greeting has been answered: sign in when asked, then MAIL FROM.
  Step Proceed(const QStringList& extensions);
  Step MailFrom() const;

  QString mailFrom_;
  QString mailTo_;
  QString lastVerb_;
  bool greeted_ = false;
  bool awaiting_ = true;  // a command (at first the greeting) waits for its reply
  int forwards_ = 0;
  SmtpLogin login_;
  bool encrypted_ = false;
  int authStep_ = 0;  // AUTH LOGIN: 1 user name asked, 2 password asked, 3 waiting for the verdict
};

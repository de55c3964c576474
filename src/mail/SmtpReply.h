#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

// Longest reply line accepted, line end included (the SMTP limit for text lines), and the most
// lines one multi-line reply may have; beyond either the reply counts as unreadable.
inline constexpr qsizetype kMaxReplyLineBytes = 1000;
inline constexpr qsizetype kMaxReplyLines = 100;

// One reply of the server: a single line "250 text", or several lines "250-text" ... "250 text".
struct SmtpReply {
  int code = 0;              // 100 to 599; 0 when the reply could not be read
  QList<QByteArray> lines;   // as received, without line ends
  QString problem;           // why the reply could not be read (code 0 only)

  bool readable() const { return code != 0; }
  // Each line from its fourth character on, lines joined by "\n"; the "-" of a continued line
  // is shown as a blank, so a one-line reply "550 No such user" gives " No such user".
  QString Text() const;
};

struct ReplyScan {
  std::vector<SmtpReply> replies;  // complete replies in order; an unreadable one is always last
  qsizetype consumed = 0;          // bytes of the input those replies used
};

// Cuts received bytes into replies. Lines end in LF, with or without CR before it. An incomplete
// reply at the end is left unconsumed for the next call, unless it is already too long. Pure, so
// that it can be fuzzed.
ReplyScan ScanReplies(QByteArrayView data);

// Keeps what has arrived but does not yet make a whole reply.
class SmtpReplyReader {
 public:
  std::vector<SmtpReply> Feed(QByteArrayView bytes);
  void Reset() { pending_.clear(); }

 private:
  QByteArray pending_;
};

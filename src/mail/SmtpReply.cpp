/*
 * Splits the bytes from a server into SMTP replies. ScanReplies reads whole lines and groups the
 * lines that carry "-" after the code into one reply. It stops at the first line it cannot accept
 * and returns an unreadable reply for it. SmtpReplyReader keeps the bytes of an unfinished reply
 * between reads, and Text turns a reply's lines into what a user is shown.
 */
#include "mail/SmtpReply.h"

#include "components/Cp1252.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The code of a well-formed reply line and whether another line follows; code 0 otherwise.
struct LineHead {
  int code = 0;
  bool more = false;
};

LineHead ReadHead(const QByteArray& line) {
  // "250-SIZE" gives 250 with more set, while "250 OK" and a bare "250" give 250 without it;
  // "600", "25x" and "250:" give code 0.
  if (line.size() < 3 || line[0] < '1' || line[0] > '5' || !IsDigit(line[1]) || !IsDigit(line[2])) return {};
  if (line.size() > 3 && line[3] != ' ' && line[3] != '-') return {};
  return LineHead{(line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0'), line.size() > 3 && line[3] == '-'};
}

SmtpReply Unreadable(QList<QByteArray> lines, const char* problem) {
  return SmtpReply{0, std::move(lines), QString::fromLatin1(problem)};
}

}  // namespace

QString SmtpReply::Text() const {
  QString text;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Keeps what follows the code, with the separator turned into a blank, so "250-SIZE 10" reads
    // " SIZE 10".
    QByteArray rest = lines[i].mid(3);
    if (rest.startsWith('-')) rest[0] = ' ';
    if (i > 0) text += u'\n';
    text += DecodeCp1252(rest);
  }
  return text;
}

ReplyScan ScanReplies(QByteArrayView data) {
  ReplyScan scan;
  qsizetype replyStart = 0;
  qsizetype pos = 0;
  QList<QByteArray> lines;
  int code = 0;
  while (pos < data.size()) {
    const qsizetype lf = data.indexOf('\n', pos);
    const qsizetype lineBytes = (lf < 0 ? data.size() : lf + 1) - pos;
    // The length counts the line end and is checked before a line end is found, so a line that
    // never ends cannot grow the buffer past the limit. All the data is then consumed.
    if (lineBytes > kMaxReplyLineBytes) {
      lines.append(data.sliced(pos, kMaxReplyLineBytes).toByteArray());
      scan.replies.push_back(Unreadable(std::move(lines), "a reply line is too long"));
      scan.consumed = data.size();
      return scan;
    }
    if (lf < 0) break;  // wait for the rest of the line
    QByteArray line = data.sliced(pos, lf - pos).toByteArray();
    if (line.endsWith('\r')) line.chop(1);
    pos = lf + 1;
    const LineHead head = ReadHead(line);
    const bool continues = !lines.isEmpty();
    lines.append(line);
    if (head.code == 0) {
      scan.replies.push_back(Unreadable(std::move(lines), "a line does not begin with a reply code"));
      scan.consumed = pos;
      return scan;
    }
    if (continues && head.code != code) {
      scan.replies.push_back(Unreadable(std::move(lines), "the lines of one reply carry different codes"));
      scan.consumed = pos;
      return scan;
    }
    code = head.code;
    if (head.more) {
      if (lines.size() >= kMaxReplyLines) {
        scan.replies.push_back(Unreadable(std::move(lines), "a reply has too many lines"));
        scan.consumed = pos;
        return scan;
      }
      continue;
    }
    scan.replies.push_back(SmtpReply{code, std::move(lines), {}});
    lines = {};
    replyStart = pos;
  }
  // Only whole replies are consumed; a partial line or the first lines of an unfinished reply stay
  // to be scanned again.
  scan.consumed = replyStart;
  return scan;
}

std::vector<SmtpReply> SmtpReplyReader::Feed(QByteArrayView bytes) {
  pending_.append(bytes.data(), bytes.size());
  ReplyScan scan = ScanReplies(pending_);
  pending_.remove(0, scan.consumed);
  return std::move(scan.replies);
}

// Feeds arbitrary bytes as a mail server's answers to the reply parser. The first byte sets
// the size of the pieces the rest arrives in. Besides crashes it stops on a reply that breaks
// the parser's promises, and on pieces that give other replies than the whole at once.
#include "mail/SmtpReply.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Same(const SmtpReply& a, const SmtpReply& b) {
  return a.code == b.code && a.lines == b.lines && a.problem == b.problem;
}

// The replies up to and including the first unreadable one: after that the caller stops.
std::vector<SmtpReply> UpToUnreadable(std::vector<SmtpReply> replies) {
  const auto bad = std::find_if(replies.begin(), replies.end(), [](const SmtpReply& r) { return !r.readable(); });
  if (bad != replies.end()) replies.erase(bad + 1, replies.end());
  return replies;
}

void CheckReplies(const ReplyScan& scan, qsizetype size) {
  Check(scan.consumed >= 0 && scan.consumed <= size);
  for (size_t i = 0; i < scan.replies.size(); ++i) {
    const SmtpReply& reply = scan.replies[i];
    Check(!reply.lines.isEmpty() && reply.lines.size() <= kMaxReplyLines);
    (void)reply.Text();
    if (!reply.readable()) {
      Check(i + 1 == scan.replies.size() && !reply.problem.isEmpty());
      continue;
    }
    Check(reply.code >= 100 && reply.code <= 599 && reply.problem.isEmpty());
    const QByteArray code = QByteArray::number(reply.code);
    for (qsizetype l = 0; l < reply.lines.size(); ++l) {
      const QByteArray& line = reply.lines[l];
      Check(line.size() < kMaxReplyLineBytes && line.startsWith(code) && !line.contains('\n'));
      const bool last = l + 1 == reply.lines.size();
      Check(last ? line.size() == 3 || line[3] == ' ' : line[3] == '-');
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const qsizetype piece = data[0] + 1;
  const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size) - 1);

  const ReplyScan whole = ScanReplies(input);
  CheckReplies(whole, input.size());
  // What was consumed without trouble is a run of complete replies on its own.
  if (whole.replies.empty() || whole.replies.back().readable()) {
    const ReplyScan prefix = ScanReplies(input.first(whole.consumed));
    Check(prefix.consumed == whole.consumed && prefix.replies.size() == whole.replies.size());
  }

  SmtpReplyReader reader;
  std::vector<SmtpReply> fed;
  for (qsizetype at = 0; at < input.size(); at += piece) {
    for (SmtpReply& reply : reader.Feed(input.sliced(at, std::min(piece, input.size() - at)))) {
      fed.push_back(std::move(reply));
    }
  }
  const std::vector<SmtpReply> expected = UpToUnreadable(whole.replies);
  const std::vector<SmtpReply> got = UpToUnreadable(std::move(fed));
  Check(got.size() == expected.size());
  for (size_t i = 0; i < got.size(); ++i) Check(Same(got[i], expected[i]));
  return 0;
}

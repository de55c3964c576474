// The "smtp" part: the SMTP client with its network and TLS libraries.
#include "components/LoadedPart.h"
#include "mail/SmtpClient.h"

namespace {

class SmtpClientPart final : public SmtpPart {
 public:
  std::unique_ptr<MailSender> MakeSender(Messages& messages, MailLog& log) const override {
    return std::make_unique<SmtpClient>(messages, log);
  }
};

const SmtpClientPart part{};

}  // namespace

KESWIN_PART_ENTRY(part)

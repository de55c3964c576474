/*
 * Holds the e-mail dialog's state and actions apart from its window. The constructor loads the
 * stored settings into the fields, and SendEnabled gates the Send button. Send writes the report
 * when one is chosen, collects the attachments and hands everything to the MailSender. It saves
 * the settings back only when the result is 1. The sending_ flag is set only around the blocking
 * EMailSend call, so a Send arriving meanwhile returns false and CancelSending reaches the client.
 */
#include "mail/EMailForm.h"

#include "components/Messages.h"
#include "mail/MailSender.h"

namespace {

const QString kTitle = QStringLiteral("EMail");

}  // namespace

EMailForm::EMailForm(QString iniPath, MailSender& client, ReportWriter writeReport, Messages& messages)
    : iniPath_(std::move(iniPath)), client_(client), writeReport_(std::move(writeReport)), messages_(messages) {
  settings_ = ReadEMailSettings(iniPath_);
  fields.server = settings_.smtpServer;
  fields.from = settings_.returnAddress;
  fields.user = settings_.smtpUser;
  // Only an emailKind of 1 picks HTML; any other stored value falls back to RTF, so SelectedFiles
  // is never restored from the settings.
  fields.choice = settings_.emailKind == 1 ? AttachChoice::HtmlFile : AttachChoice::RtfFile;
  fields.uuencoded = settings_.uuencoded;
}

bool EMailForm::SendEnabled() const {
  // A user name of only blanks counts as none, so no password is asked for then.
  return SendFieldsFilled(fields.server, fields.from, fields.to, fields.subject, fields.message) &&
         (fields.user.trimmed().isEmpty() || !fields.password.isEmpty());
}

void EMailForm::ChooseRecent(int index) {
  if (index >= 0 && index < settings_.recentAddresses.size()) fields.to = settings_.recentAddresses[index];
}

void EMailForm::CancelSending() {
  if (sending_) client_.Cancel();
}

void EMailForm::Clear() {
  fields.message.clear();
  attachments_.Clear();
}

void EMailForm::MessageEdited(const QString& text) {
  fields.message = text;
  if (text.isEmpty()) attachments_.Clear();
}

bool EMailForm::Send() {
  // Refuses a Send that arrives while an earlier EMailSend has not yet returned.
  if (sending_) return false;
  QString reportPath;
  if (fields.choice != AttachChoice::SelectedFiles) {
    QString failure;
    const std::optional<QString> written = writeReport_(fields.choice, failure);
    if (!written) {
      QString text = failure;
      // One trailing full stop is dropped so the added phrase makes one sentence: "Disk full."
      // becomes "Disk full while sending email.".
      if (text.endsWith(u'.')) text.chop(1);
      messages_.Show(text + QStringLiteral(" while sending email."), kTitle, MessageButtons::Ok, MessageIcon::Warning);
      return false;
    }
    reportPath = *written;
  }
  const std::optional<QStringList> files = attachments_.ForSend(fields.choice, reportPath);
  if (!files) {
    messages_.Show(QStringLiteral("No Files Selected."), kTitle, MessageButtons::Ok, MessageIcon::Information);
    return false;
  }

  const MailMessage message{fields.from, fields.to, fields.subject, fields.message, *files, fields.uuencoded};
  const SmtpLogin login{fields.user.trimmed(), fields.password};
  // sending_ is true exactly while EMailSend runs; CancelSending checks it before calling the
  // client.
  sending_ = true;
  const int result = client_.EMailSend(fields.server, message, login);
  sending_ = false;
  // Any result but 1 stores nothing; the sender has already told the user why.
  if (result != 1) return false;

  settings_.smtpServer = fields.server;
  settings_.returnAddress = fields.from;
  settings_.smtpUser = fields.user;
  settings_.emailKind = EMailKindAfterSend(fields.choice, settings_.emailKind);
  settings_.uuencoded = fields.uuencoded;
  AddRecentAddress(settings_.recentAddresses, fields.to);
  // The message is already delivered here, so a failed write only warns and Send still returns
  // true.
  if (!WriteEMailSettings(settings_, iniPath_)) {
    messages_.Show(QStringLiteral("The message was sent, but the e-mail settings could not be written to %1.")
                       .arg(iniPath_),
                   kTitle, MessageButtons::Ok, MessageIcon::Warning);
  }
  return true;
}

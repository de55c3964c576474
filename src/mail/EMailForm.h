#pragma once

#include "mail/EMailBook.h"
#include "mail/SmtpDialogue.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Messages;
class MailSender;

// The fields of the e-mail dialog.
struct EMailFields {
  QString server;
  QString from;
  QString to;
  QString subject = QStringLiteral("Tarot Reading");
  QString message = QStringLiteral("Tarot Reading");
  QString user;      // optional sign-in; kept in the settings
  QString password;  // asked each time, never stored
  AttachChoice choice = AttachChoice::RtfFile;
  bool uuencoded = false;  // "Attachments for older mail programs (uuencoded)"
};

// The e-mail dialog without its window: the fields, the recent addresses, the attachments and
// what "Send", "Attach File" and "Clear" do. Settings are read when it is made and written only
// after the server has accepted a message.
class EMailForm {
 public:
  // Writes the report file for the RTF or HTML choice and returns its path, or nothing with
  // the reason in `failure`.
  using ReportWriter = std::function<std::optional<QString>(AttachChoice choice, QString& failure)>;

  EMailForm(QString iniPath, MailSender& client, ReportWriter writeReport, Messages& messages);

  EMailFields fields;

  const QStringList& recentAddresses() const { return settings_.recentAddresses; }
  QStringList attachmentNames() const { return attachments_.names(); }
  bool sending() const { return sending_; }

  // "Send" is enabled when the five fields are filled, and with a user name also the password.
  bool SendEnabled() const;
  // A recent address chosen from the list goes into "Send To".
  void ChooseRecent(int index);
  // A file picked with "Attach File"; an empty path (the dialog cancelled) changes nothing.
  void AttachFile(const QString& path) { attachments_.Add(path); }
  // "Clear": the message and the attachments.
  void Clear();
  // The message edited to empty drops the attachments too.
  void MessageEdited(const QString& text);
  // Writes the report (RTF or HTML choice), sends, and on acceptance puts the recipient first
  // in the recent list and stores the settings. True when the server accepted the message.
  bool Send();
  // Cancel, Escape or the close box while a sending runs: it ends at once and stores nothing.
  void CancelSending();

 private:
  QString iniPath_;
  MailSender& client_;
  ReportWriter writeReport_;
  Messages& messages_;
  EMailSettings settings_;
  MailAttachments attachments_;
  bool sending_ = false;
};

#pragma once


#include <QString>
#include <QStringList>
#include <optional>

// How many recent recipients the settings file keeps ("EMail Address #01" to "#30").
inline constexpr int kStoredRecentAddresses = 30;

// The e-mail keys of the settings file: sections "EMail" and "EMail Addresses".
struct EMailSettings {
  QString smtpServer;
  QString returnAddress;
  QString smtpUser;             // sign-in name; empty: no sign-in
  int emailKind = 0;            // report format last sent: 0 RTF, 1 HTML
  bool uuencoded = false;       // attachments uuencoded in the body, for older mail programs
  QStringList recentAddresses;  // most recent first; may repeat an address
};

// "EMail Address #" and n as two digits.
QString RecentAddressKey(int n);

// Missing keys read as empty; an "EMail HTML" other than 0 or 1 reads as 0; the recent list
// holds the non-empty values of keys 01 to 30 in that order, trimmed, each address once.
EMailSettings ReadEMailSettings(const QString& iniPath);
// Writes the trimmed server and return address, the kind, and keys 01 to 30 from the first
// 30 recent addresses (empty values past the list's end). False when the file cannot be written.
bool WriteEMailSettings(const EMailSettings& settings, const QString& iniPath);

// Puts the trimmed address first and drops its earlier entry (letter case aside), so each
// address is listed once, the latest first.
void AddRecentAddress(QStringList& recent, const QString& address);

// "Send" is enabled exactly when none of the five fields is empty.
bool SendFieldsFilled(const QString& server, const QString& from, const QString& to, const QString& subject,
                      const QString& message);

// What to attach: the reading as an RTF report, as an HTML report, or the files picked by hand.
enum class AttachChoice { RtfFile, HtmlFile, SelectedFiles };

// The report format stored after a sending with this choice: RTF 0, HTML 1, else unchanged.
int EMailKindAfterSend(AttachChoice choice, int current);

// The files picked with "Attach File", full paths and the names the list box shows.
class MailAttachments {
 public:
  // An empty path (the file dialog cancelled) changes nothing.
  void Add(const QString& path);
  void Clear() { paths_.clear(); }
  bool isEmpty() const { return paths_.isEmpty(); }
  const QStringList& paths() const { return paths_; }
  QStringList names() const;

  // The files one press of "Send" attaches: the picked files, then `reportPath` (the report file
  // just written) for the RTF and HTML choices. The picked list itself is not changed, so a
  // second press after a failed sending attaches the report once again, not twice. Nothing when
  // "Selected Files:" is chosen and no file was picked (the dialog says "No Files Selected.").
  std::optional<QStringList> ForSend(AttachChoice choice, const QString& reportPath) const;

 private:
  QStringList paths_;
};

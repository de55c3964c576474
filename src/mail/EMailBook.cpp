/*
 * Keeps the e-mail settings in the program's INI file and provides small helpers for the e-mail
 * dialog. ReadEMailSettings and WriteEMailSettings each load the whole file through IniFile. Write
 * changes only the e-mail keys before saving. The password is not among the keys stored. The
 * remaining functions maintain the recent-recipient list, check whether sending is possible,
 * choose which report format to remember and collect the files to attach.
 */
#include "mail/EMailBook.h"

#include "components/Ini.h"

#include <QFileInfo>

namespace {

const QString kEMailSection = QStringLiteral("EMail");
const QString kAddressSection = QStringLiteral("EMail Addresses");
const QString kServerKey = QStringLiteral("SMTP Server");
const QString kReturnKey = QStringLiteral("EMail Return Address");
const QString kUserKey = QStringLiteral("SMTP User Name");
const QString kKindKey = QStringLiteral("EMail HTML");
const QString kUuencodedKey = QStringLiteral("EMail Uuencoded");

}  // namespace

// The number is padded to two digits: 7 gives "EMail Address #07", and 30 gives "#30".
QString RecentAddressKey(int n) { return QStringLiteral("EMail Address #%1").arg(n, 2, 10, QLatin1Char('0')); }

EMailSettings ReadEMailSettings(const QString& iniPath) {
  const IniFile ini = IniFile::Load(iniPath);
  EMailSettings settings;
  settings.smtpServer = ini.ReadString(kEMailSection, kServerKey);
  settings.returnAddress = ini.ReadString(kEMailSection, kReturnKey);
  settings.smtpUser = ini.ReadString(kEMailSection, kUserKey).trimmed();
  bool number = false;
  // Any value that is not a number, or not 0 or 1, reads as 0. For example, "abc" gives 0, "2"
  // gives 0 and " 1 " gives 1.
  const int kind = ini.ReadString(kEMailSection, kKindKey).trimmed().toInt(&number);
  settings.emailKind = number && (kind == 0 || kind == 1) ? kind : 0;
  // Only the exact text "1" turns uuencoding on.
  settings.uuencoded = ini.ReadString(kEMailSection, kUuencodedKey).trimmed() == u"1";
  for (int n = 1; n <= kStoredRecentAddresses; ++n) {
    const QString address = ini.ReadString(kAddressSection, RecentAddressKey(n)).trimmed();
    // A list stored with repeats (by an earlier version) shows each address once.
    if (!address.isEmpty() && !settings.recentAddresses.contains(address, Qt::CaseInsensitive)) {
      settings.recentAddresses.append(address);
    }
  }
  return settings;
}

bool WriteEMailSettings(const EMailSettings& settings, const QString& iniPath) {
  // Loading first means keys in other sections are written back unchanged.
  IniFile ini = IniFile::Load(iniPath);
  ini.WriteString(kEMailSection, kServerKey, settings.smtpServer.trimmed());
  ini.WriteString(kEMailSection, kReturnKey, settings.returnAddress.trimmed());
  ini.WriteString(kEMailSection, kUserKey, settings.smtpUser.trimmed());
  ini.WriteString(kEMailSection, kKindKey, QString::number(settings.emailKind));
  ini.WriteString(kEMailSection, kUuencodedKey, settings.uuencoded ? QStringLiteral("1") : QStringLiteral("0"));
  for (int n = 1; n <= kStoredRecentAddresses; ++n) {
    // Keys past the end of the list are written empty, so a shorter list clears old entries. With
    // 3 addresses, keys 04 to 30 become empty. Addresses beyond the 30th are not written.
    const QString address = n <= settings.recentAddresses.size() ? settings.recentAddresses[n - 1].trimmed() : QString();
    ini.WriteString(kAddressSection, RecentAddressKey(n), address);
  }
  return ini.Save(iniPath);
}

void AddRecentAddress(QStringList& recent, const QString& address) {
  const QString trimmed = address.trimmed();
  // For example, with "bob@x" already listed, adding " Bob@x " removes the old entry and puts
  // "Bob@x" in front.
  recent.removeIf([&trimmed](const QString& entry) { return entry.compare(trimmed, Qt::CaseInsensitive) == 0; });
  recent.prepend(trimmed);
}

bool SendFieldsFilled(const QString& server, const QString& from, const QString& to, const QString& subject,
                      const QString& message) {
  // The strings are checked as given, without trimming.
  return !server.isEmpty() && !from.isEmpty() && !to.isEmpty() && !subject.isEmpty() && !message.isEmpty();
}

int EMailKindAfterSend(AttachChoice choice, int current) {
  switch (choice) {
    case AttachChoice::RtfFile: return 0;
    case AttachChoice::HtmlFile: return 1;
    // Picked files leave the remembered report format as it was.
    case AttachChoice::SelectedFiles: break;
  }
  return current;
}

void MailAttachments::Add(const QString& path) {
  if (!path.isEmpty()) paths_.append(path);
}

QStringList MailAttachments::names() const {
  QStringList names;
  // Names follow the order of the paths, so list row i belongs to paths()[i].
  for (const QString& path : paths_) names.append(QFileInfo(path).fileName());
  return names;
}

std::optional<QStringList> MailAttachments::ForSend(AttachChoice choice, const QString& reportPath) const {
  if (choice == AttachChoice::SelectedFiles) {
    if (paths_.isEmpty()) return std::nullopt;
    return paths_;
  }
  // Returns a copy with the report added last. For example, two picked files with the RTF choice
  // give three paths.
  return paths_ + QStringList{reportPath};
}

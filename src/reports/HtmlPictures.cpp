/*
 * Supplies the src values for the HTML report's card pictures in three ways: a web address built
 * from the deck path, copies in a "_files" folder beside the report, or base64 data inside the
 * page. Each reference is built once per card and cached, and a negative card number shares the
 * entry of its absolute value. A picture that cannot be read is replaced by a grey 186 by 325 PNG,
 * and the reason is added to problems. For copies, Finish runs after the last Reference.
 */
#include "reports/HtmlPictures.h"

#include "cards/CardCatalogue.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "reports/ReportPictures.h"
#include "reports/ReportText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <cstdlib>

namespace {

constexpr QSize kBigCard(186, 325);
// A deck's big picture is far smaller; a larger file is not copied into a report.
constexpr qint64 kMaxPictureBytes = 16 << 20;

QByteArray GreyBigCard(int card) { return Png(GreyNamedCard(kBigCard, Card_Flnm(card, 1), 14, 8)); }

// The card's big picture file as bytes, checked to be a picture; empty with `problem` set when
// it cannot be read.
QByteArray BigPictureBytes(const QString& sourceFolder, int card, QString& problem) {
  const QString path = ResolvePath(sourceFolder + Card_Flnm(card, 1));
  QFile file(path);
  if (!ClaimedPictureSize(path).isValid()) {
    problem = QStringLiteral("%1: not a readable picture").arg(path);
    return {};
  }
  if (file.size() > kMaxPictureBytes || !file.open(QIODevice::ReadOnly)) {
    problem = QStringLiteral("%1: %2").arg(path, file.size() > kMaxPictureBytes ? QStringLiteral("too large")
                                                                                 : file.errorString());
    return {};
  }
  return file.readAll();
}

QString Quoted(const QString& reference) { return u'"' + HtmlEscape(reference) + u'"'; }

}  // namespace

bool IsWebPicturesPath(const QString& htmlPath) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
  return scheme.match(htmlPath.trimmed()).hasMatch();
}

QString WebHtmlPictures::Reference(int card) {
  return HtmlPictureReference(htmlDeckPath_ + Card_Flnm(std::abs(card), 1));
}

CopiedHtmlPictures::CopiedHtmlPictures(const QString& sourceFolder, const QString& reportFile)
    : sourceFolder_(sourceFolder), folder_(FolderFor(QFileInfo(reportFile).absoluteFilePath())) {
  folderName_ = QFileInfo(folder_).fileName();
}

QString CopiedHtmlPictures::FolderFor(const QString& reportFile) {
  const QFileInfo info(reportFile);
  // A name without an extension keeps its whole name. "Report" gives "Report_files", and
  // "my.report.html" gives "my.report_files".
  const QString stem = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
  return info.dir().filePath(stem + QStringLiteral("_files"));
}

QString CopiedHtmlPictures::Reference(int card) {
  card = std::abs(card);
  if (const auto found = references_.constFind(card); found != references_.constEnd()) return *found;
  // The folder is made on the first picture only. A failure is recorded, yet each write is still
  // tried and reports its own error.
  if (!folderReady_) {
    folderReady_ = true;
    if (!QDir().mkpath(folder_)) problems_ << QStringLiteral("%1: the folder could not be created").arg(folder_);
  }
  QString problem;
  QByteArray bytes = BigPictureBytes(sourceFolder_, card, problem);
  QString fileName = Card_Flnm(card, 1);
  if (bytes.isEmpty()) {
    problems_ << problem;
    bytes = GreyBigCard(card);
    // The grey replacement is PNG data, so its file keeps the card file's stem with ".png".
    fileName = QFileInfo(fileName).completeBaseName() + QStringLiteral(".png");
  }
  QSaveFile file(QDir(folder_).filePath(fileName));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    problems_ << QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
  }
  // The name is recorded even when the write failed, so Finish never removes a file this report
  // refers to.
  written_.insert(fileName.toLower());
  // Each part of the relative address is percent-encoded, so blanks, "#" or "?" in the
  // report's name still lead to the file.
  const QString reference = QString::fromLatin1(QUrl::toPercentEncoding(folderName_)) + u'/' +
                            QString::fromLatin1(QUrl::toPercentEncoding(fileName));
  return *references_.insert(card, Quoted(reference));
}

void CopiedHtmlPictures::Finish() {
  const QDir dir(folder_);
  // When no picture was referred to, the folder is left untouched.
  if (!folderReady_ || !dir.exists()) return;
  // Only card pictures an earlier report put there are taken away.
  static const QRegularExpression cardPicture(QStringLiteral("^(major|wand|cups|pent|sword|back|gray)[0-9]*-b\\.(jpg|png)$"),
                                              QRegularExpression::CaseInsensitiveOption);
  for (const QString& name : dir.entryList(QDir::Files)) {
    // Names compare in lower case, as written_ holds them. Files that do not match the
    // card-picture pattern are never removed.
    if (!written_.contains(name.toLower()) && cardPicture.match(name).hasMatch()) QFile::remove(dir.filePath(name));
  }
}

QString EmbeddedHtmlPictures::Reference(int card) {
  card = std::abs(card);
  if (const auto found = references_.constFind(card); found != references_.constEnd()) return *found;
  QString problem;
  QByteArray bytes = BigPictureBytes(sourceFolder_, card, problem);
  QByteArray format = PictureFormatOf(bytes);
  // When the bytes were read but give no format, problem is still empty, so the message names the
  // file instead.
  if (bytes.isEmpty() || format.isEmpty()) {
    problems_ << (problem.isEmpty() ? QStringLiteral("%1: neither JPEG nor PNG").arg(Card_Flnm(card, 1)) : problem);
    bytes = GreyBigCard(card);
    format = "png";
  }
  // For example "data:image/png;base64,...", in double quotes, ready for the src attribute.
  const QString reference = QStringLiteral("\"data:image/") + QString::fromLatin1(format) + QStringLiteral(";base64,") +
                            QString::fromLatin1(bytes.toBase64()) + u'"';
  return *references_.insert(card, reference);
}

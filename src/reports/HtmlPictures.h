#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Where the HTML report's img tags point, one card's big picture at a time.
class HtmlPictures {
 public:
  virtual ~HtmlPictures() = default;
  // The reference for |card|'s big picture, ready for the src attribute (escaped, in quotes).
  virtual QString Reference(int card) = 0;
  // "file: reason" for each picture that could not be read or written; the page then points at
  // a grey card or, for a web location, at the address as it stands.
  const QStringList& problems() const { return problems_; }

 protected:
  QStringList problems_;
};

// Pictures published on a web site: "HTML Path", the deck's folder name and the file name, as
// typed.
class WebHtmlPictures : public HtmlPictures {
 public:
  explicit WebHtmlPictures(const QString& htmlDeckPath) : htmlDeckPath_(htmlDeckPath) {}
  QString Reference(int card) override;

 private:
  QString htmlDeckPath_;
};

// Pictures copied into "<report name>_files/" beside the report and referred to relatively, so
// the page shows them wherever the two are copied together. The folder is created or
// refreshed: card pictures of an earlier report that this one does not show are removed.
class CopiedHtmlPictures : public HtmlPictures {
 public:
  // `sourceFolder`: the deck's pictures, with its separator; `reportFile`: the page's path.
  CopiedHtmlPictures(const QString& sourceFolder, const QString& reportFile);
  QString Reference(int card) override;
  // Removes the earlier pictures no longer referred to; call after the page is complete.
  void Finish();
  // The pictures folder of a report file: its path without the extension, and "_files".
  static QString FolderFor(const QString& reportFile);

 private:
  QString sourceFolder_;
  QString folder_;      // absolute
  QString folderName_;  // as the page refers to it
  bool folderReady_ = false;
  QHash<int, QString> references_;
  QSet<QString> written_;
};

// Pictures inside the page as data: URIs, so the one file carries everything (the "Single
// file" option and the mailed report).
class EmbeddedHtmlPictures : public HtmlPictures {
 public:
  explicit EmbeddedHtmlPictures(const QString& sourceFolder) : sourceFolder_(sourceFolder) {}
  QString Reference(int card) override;

 private:
  QString sourceFolder_;
  QHash<int, QString> references_;
};

// Whether an "HTML Path" is a web address ("scheme://..."), which the page refers to as it
// stands; an empty path or a folder of this computer means copies beside the report.
bool IsWebPicturesPath(const QString& htmlPath);

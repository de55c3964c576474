#include "shell/HelpF.h"

#include "components/Paths.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString HelpFilePath(const QString& appPath) { return ResolvePath(appPath + QStringLiteral("/tarot_help.html")); }

HelpF::HelpF(const QString& appPath, QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Keswin Tarot Help"));
  setObjectName(QStringLiteral("HelpF"));
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  const QString file = HelpFilePath(appPath);
  if (QFileInfo(file).isFile()) {
    browser_->setSource(QUrl::fromLocalFile(file));
  } else {
    browser_->setHtml(QStringLiteral("<h2>Keswin Tarot Help</h2><p>The help file %1 is missing. "
                                     "Please reinstall the program.</p>")
                          .arg(file.toHtmlEscaped()));
  }
  resize(640, 560);
}

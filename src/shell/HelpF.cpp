/*
 * A separate top-level window that shows the help HTML file in a text browser above a
 * right-aligned Close button. When the file is missing, the browser shows a short notice naming
 * the path instead. Plain Esc closes the window; every other key goes to QWidget.
 */
#include "shell/HelpF.h"

#include "components/DialogParts.h"
#include "components/Paths.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString HelpFilePath(const QString& appPath) { return ResolvePath(appPath + QStringLiteral("/tarot_help.html")); }

HelpF::HelpF(const QString& appPath, QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Keswin Tarot Help"));
  setObjectName(QStringLiteral("HelpF"));
  browser_ = new QTextBrowser(this);
  // Links to outside pages open in the system browser instead of replacing the help page.
  browser_->setOpenExternalLinks(true);
  QPushButton* close = NamedButton(this, QStringLiteral("&Close"), QStringLiteral("cmdClose"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(8, 6, 8, 8);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
  const QString file = HelpFilePath(appPath);
  if (QFileInfo(file).isFile()) {
    browser_->setSource(QUrl::fromLocalFile(file));
  } else {
    // The path is HTML-escaped because it is inserted into markup.
    browser_->setHtml(QStringLiteral("<h2>Keswin Tarot Help</h2><p>The help file %1 is missing. "
                                     "Please reinstall the program.</p>")
                          .arg(file.toHtmlEscaped()));
  }
  resize(640, 560);
}

void HelpF::keyPressEvent(QKeyEvent* event) {
  // Only Esc with no modifier closes the window. Esc with a modifier is passed on like any other
  // key.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

/*
 * Turns the program's message requests into real Qt message boxes or scripted answers.
 * WidgetMessages maps the button and icon choices onto a QMessageBox and maps the button that
 * closed it back to a MessageAnswer. ScriptedMessages records each request and answers from its
 * queue, or with the default button when the queue is empty. Both FileWritten versions take their
 * text from FileWrittenText, and the base version just passes it to Show.
 */
#include "components/Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

MessageAnswer WidgetMessages::Show(const QString& text, const QString& title, MessageButtons buttons,
                                   MessageIcon icon) {
  QMessageBox box(parent_);
  // The same empty-title default is applied in ScriptedMessages, so tests record the title a user
  // would see.
  box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(kApplicationTitle) : title);
  box.setTextFormat(Qt::PlainText);  // texts carry file names and the database's own words
  box.setText(text);
  switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Enter then answers No, the cautious choice for this variant.
      box.setDefaultButton(QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // exec blocks until the box is closed and returns the standard button that closed it.
  switch (box.exec()) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: break;
  }
  // Escape on a box without Cancel answers as the box's own safe choice.
  if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo) return MessageAnswer::No;
  // For example, a box with OK alone closed by Escape reads as OK, and an OkCancel or YesNoCancel
  // box reads as Cancel.
  return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

MessageAnswer ScriptedMessages::Show(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon) {
  // Every call is recorded, including those answered from the queue.
  shown_.push_back(Shown{text, title.isEmpty() ? QString::fromLatin1(kApplicationTitle) : title, buttons});
  // Queued answers are used in order whatever buttons the box offers, so a test must queue them in
  // the order its boxes appear.
  if (!answers_.empty()) {
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::YesNoDefaultNo: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
  }
}

QString FileWrittenText(const QString& path) { return QStringLiteral("Written to ") + QDir::toNativeSeparators(path); }

void Messages::FileWritten(const QString& path) {
  // Used by any Messages type that does not override FileWritten.
  Show(FileWrittenText(path), QStringLiteral("File Written"), MessageButtons::Ok, MessageIcon::Information);
}

void WidgetMessages::FileWritten(const QString& path) {
  QMessageBox box(parent_);
  box.setWindowTitle(QStringLiteral("File Written"));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::Information);
  box.setText(FileWrittenText(path));
  box.setStandardButtons(QMessageBox::Ok);
  // Only a desktop session has a file manager to open the folder in.
  const QString platform = QGuiApplication::platformName();
  // Both a real platform plugin and a display variable are required: the offscreen and minimal
  // plugins run without a screen.
  const bool desktop = platform != u"offscreen" && platform != u"minimal" &&
                       (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
  QPushButton* open = desktop ? box.addButton(QStringLiteral("Open &Folder"), QMessageBox::ActionRole) : nullptr;
  box.exec();
  if (open && box.clickedButton() == open) {
    // Opens the folder that holds the file, not the file itself.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
  }
}

#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

// The title of message boxes that name none.
inline constexpr char kApplicationTitle[] = "Keswin Tarot";

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every message box and question box of the program goes through this interface, so that
// logic can run in tests and in batch mode with the answers supplied.
class Messages {
 public:
  virtual ~Messages() = default;
  // An empty title means the application's title.
  virtual MessageAnswer Show(const QString& text, const QString& title = {},
                             MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None) = 0;
  // Tells briefly that a report or reading was written to `path`. The window version offers
  // "Open Folder" where a desktop is present; elsewhere it is a plain message.
  virtual void FileWritten(const QString& path);
};

// "Written to " and the file's path.
QString FileWrittenText(const QString& path);

// Real message boxes, modal to `parent` (which may be null).
class WidgetMessages : public Messages {
 public:
  explicit WidgetMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons,
                     MessageIcon icon) override;
  void FileWritten(const QString& path) override;

 private:
  QWidget* parent_;
};

// Answers from a queue and records what was shown; with the queue empty it answers with
// the default button (OK, Yes, or No where No is the default).
class ScriptedMessages : public Messages {
 public:
  struct Shown {
    QString text;
    QString title;
    MessageButtons buttons;
  };

  void SetNextAnswer(MessageAnswer answer) { answers_.push_back(answer); }
  MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons,
                     MessageIcon icon) override;

  // Written files are recorded here, not among the boxes shown.
  void FileWritten(const QString& path) override { written_.push_back(path); }

  const std::vector<Shown>& shown() const { return shown_; }
  const std::vector<QString>& written() const { return written_; }
  void Clear() { shown_.clear(); }

 private:
  std::vector<QString> written_;
  std::deque<MessageAnswer> answers_;
  std::vector<Shown> shown_;
};

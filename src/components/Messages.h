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
};

// Real message boxes, modal to `parent` (which may be null).
class WidgetMessages : public Messages {
 public:
  explicit WidgetMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons,
                     MessageIcon icon) override;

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

  const std::vector<Shown>& shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::deque<MessageAnswer> answers_;
  std::vector<Shown> shown_;
};

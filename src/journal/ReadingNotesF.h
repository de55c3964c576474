#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

// "Reading Notes": what the reader made of the whole reading, with its tags. "Keep in
// Journal" accepts; leaving with changed notes asks whether to keep them.
class ReadingNotesF : public QDialog {
  Q_OBJECT

 public:
  ReadingNotesF(const QString& notes, const QStringList& tags, class Messages& messages, QWidget* parent = nullptr);
  QString notesText() const;
  QStringList tagList() const;
  bool changed() const;
  QPlainTextEdit* notes() const { return notes_; }
  QLineEdit* tags() const { return tags_; }

  void reject() override;

 private:
  Messages& messages_;
  QPlainTextEdit* notes_;
  QLineEdit* tags_;
};

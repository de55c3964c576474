/*
 * A dialog that edits the notes on a whole reading and its tags. The constructor fills a notes box
 * and a tags line from the values given. After the dialog is accepted, the caller reads notesText
 * and tagList. changed() looks only at whether either editor was edited. The reject override uses
 * that to ask, through the shared Messages object, whether to keep the edits: Yes accepts as "Keep
 * in Journal" does, Cancel leaves the dialog open, and No discards the edits.
 */
#include "journal/ReadingNotesF.h"

#include "components/Messages.h"
#include "journal/JournalEntry.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReadingNotesF::ReadingNotesF(const QString& notes, const QStringList& tags, Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
  setWindowTitle(QStringLiteral("Reading Notes"));
  setObjectName(QStringLiteral("ReadingNotesF"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  notes_ = new QPlainTextEdit(notes, this);
  notes_->setObjectName(QStringLiteral("txtNotes"));
  // Tab moves on to the tags line instead of typing a tab into the notes.
  notes_->setTabChangesFocus(true);
  // Tags are joined with ", " for editing, and tagList splits them again on each comma, so the
  // list shown here survives a round trip.
  tags_ = new QLineEdit(tags.join(QStringLiteral(", ")), this);
  tags_->setObjectName(QStringLiteral("txtTags"));
  tags_->setPlaceholderText(QStringLiteral("words separated by commas"));
  auto* notesLabel = new QLabel(QStringLiteral("&Notes on the reading:"), this);
  notesLabel->setBuddy(notes_);
  auto* tagsLabel = new QLabel(QStringLiteral("&Tags:"), this);
  tagsLabel->setBuddy(tags_);
  form->addRow(notesLabel);
  form->addRow(notes_);
  form->addRow(tagsLabel, tags_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Keep in &Journal"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Since reject() is virtual, the Cancel button, Escape and the close box all reach the override
  // below and its question.
  connect(buttons, &QDialogButtonBox::rejected, this, &ReadingNotesF::reject);
  resize(480, 320);
  notes_->setFocus();
}

QString ReadingNotesF::notesText() const { return notes_->toPlainText(); }
QStringList ReadingNotesF::tagList() const { return CleanTags(tags_->text().split(u',')); }
// Text put in by the constructor does not count as a change, so unchanged text never asks the
// question.
bool ReadingNotesF::changed() const { return notes_->document()->isModified() || tags_->isModified(); }

void ReadingNotesF::reject() {
  if (changed()) {
    const MessageAnswer answer = messages_.Show(QStringLiteral("Keep the changed notes in the journal?"), QStringLiteral("Reading Notes"),
                                                MessageButtons::YesNoCancel, MessageIcon::Question);
    // Cancel returns without closing, so the reader keeps editing.
    if (answer == MessageAnswer::Cancel) return;
    if (answer == MessageAnswer::Yes) {
      // Yes goes through accept(), so the caller sees an accepted dialog and keeps the notes just
      // as with the OK button.
      accept();
      return;
    }
  }
  // Reached on No or when nothing was edited; the edits are dropped.
  QDialog::reject();
}

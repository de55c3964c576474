#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class Messages;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;
struct CurrentDeck;
struct PlacementStore;
struct ReadingLayout;
class QImage;

#include "interp/ComposerSources.h"

struct ViewerPlace {
  int position = 1;
  int slot = 0;
  friend bool operator==(const ViewerPlace&, const ViewerPlace&) = default;
};

// A card's large picture as the viewer shows it, always upright; a grey card with the card's
// name where the picture is missing.
QImage ViewerPicture(const CurrentDeck& deck, int card, double pixelRatio = 1);
// Composed RTF in the viewer's text box: slightly inset, at the viewer's text size, read from the top.
void ShowViewerText(QTextEdit& text, const QString& rtf);

// The next or previous card of the reading, over main cards and extras in that order,
// wrapping at the ends.
ViewerPlace ViewerStep(const ReadingLayout& reading, ViewerPlace from, bool previous);

// The categories a position of the reading's spread is stored with ("" when the spread or the
// position is not stored); nothing when the store could not be read.
using StoredCategories = std::function<std::optional<QString>(int position)>;

// The reader's notes on the cards of the reading, kept by the caller (the journal): read and
// written by position and slot; `leaving` is asked when the viewer closes and may keep it open.
struct CardNotesHooks {
  std::function<QString(int position, int slot)> read;
  std::function<void(int position, int slot, const QString& note)> write;
  std::function<bool()> leaving;
};

// "Show Cards": a dealt card's large picture, captions, the position's comment and the
// interpretation texts for its categories.
class Card2F : public QDialog {
  Q_OBJECT

 public:
  // The viewer changes the categories of the reading's positions (Categories, Reset).
  Card2F(const ComposerSources& sources, ReadingLayout& reading, Messages& messages, StoredCategories storedCategories,
         QWidget* parent = nullptr);

  // Shows a card; an empty slot leaves the window as it is.
  void ShowViewerCard(int position, int slot);
  void Step(bool previous);
  void ChooseCategories();
  void ResetCategories();
  // Shows the notes box for the shown card; without hooks there is none.
  void SetNotes(CardNotesHooks notes);
  // Keeps the notes typed for the shown card and asks whether the viewer may close.
  bool Leave();
  void reject() override;

  ViewerPlace place() const { return {ViewerPos, ViewerSlot}; }
  QTextEdit* text() const { return text_; }
  QLabel* positionCaption() const { return positionCaption_; }
  QLabel* cardCaption() const { return cardCaption_; }
  QLabel* comment() const { return comment_; }
  QLabel* picture() const { return picture_; }
  class QPlainTextEdit* notes() const { return notes_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Relayout();

  ComposerSources sources_;
  ReadingLayout& reading_;
  int ViewerPos = 1;  // the card shown: position and slot
  int ViewerSlot = 0;
  Messages& messages_;
  StoredCategories storedCategories_;
  QFrame* leftPanel_;
  QFrame* pictureFrame_;
  QLabel* picture_;
  QWidget* header_;
  QPushButton* prev_;
  QPushButton* next_;
  QLabel* positionCaption_;
  QLabel* cardCaption_;
  QLabel* comment_;
  QTextEdit* text_;
  QPushButton* categories_;
  QPushButton* reset_;
  QPushButton* close_;
  CardNotesHooks notesHooks_;
  QLabel* notesLabel_ = nullptr;
  class QPlainTextEdit* notes_ = nullptr;
  void KeepShownNote();
};

// Opens the viewer on slot s of position p, unless that slot is empty. Its placement comes
// from and goes back to the settings.
void OpenCardViewer(QWidget* parent, const ComposerSources& sources, ReadingLayout& reading, const PlacementStore& places,
                    Messages& messages, StoredCategories storedCategories, int position, int slot,
                    const CardNotesHooks& notes = {});

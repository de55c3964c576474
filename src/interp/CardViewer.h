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
struct ProgramState;

struct ViewerPlace {
  int position = 1;
  int slot = 0;
  friend bool operator==(const ViewerPlace&, const ViewerPlace&) = default;
};

// The next or previous card of the reading, over main cards and extras in that order,
// wrapping at the ends.
ViewerPlace ViewerStep(const ProgramState& state, ViewerPlace from, bool previous);

// The stored categories of a position of the reading's spread; nothing when not stored.
using StoredCategories = std::function<std::optional<QString>(int position)>;

// "Show Cards": a dealt card's large picture, captions, the position's comment and the
// interpretation texts for its categories.
class Card2F : public QDialog {
  Q_OBJECT

 public:
  Card2F(ProgramState& state, Messages& messages, StoredCategories storedCategories, QWidget* parent = nullptr);

  // Shows a card; an empty slot leaves the window as it is.
  void ShowViewerCard(int position, int slot);
  void Step(bool previous);
  void ChooseCategories();
  void ResetCategories();

  QTextEdit* text() const { return text_; }
  QLabel* positionCaption() const { return positionCaption_; }
  QLabel* cardCaption() const { return cardCaption_; }
  QLabel* comment() const { return comment_; }
  QLabel* picture() const { return picture_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Relayout();

  ProgramState& state_;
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
};

// Opens the viewer on slot s of position p, unless that slot is empty. Its placement comes
// from and goes back to the settings.
void OpenCardViewer(QWidget* parent, ProgramState& state, Messages& messages, StoredCategories storedCategories,
                    int position, int slot);

#pragma once

#include "interp/ComposerSources.h"
#include "interp/QuestionState.h"

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

class Messages;
class QComboBox;
class QLabel;
class QListWidget;
class QTextEdit;
struct CurrentDeck;

// One choice of the library's category list: its caption and the category list it reads.
struct LibraryCategory {
  QString caption;
  QString list;
  friend bool operator==(const LibraryCategory&, const LibraryCategory&) = default;
};

// "All Categories" (every category from 1 to 32 that has a name), then each named category.
std::vector<LibraryCategory> LibraryCategories(const CategoryNameList& names);
// The choice shown first: the Category menu's category when it is listed, else "All Categories".
int LibraryStartChoice(const std::vector<LibraryCategory>& choices, int currentCategory);
// A card's texts for a category list, as one RTF group for the viewer's text box.
QString LibraryTextRtf(const ComposerSources& sources, Messages& messages, int card, const QString& list);
// A card's picture at thumbnail size: its small picture, else its large one scaled, else a grey
// card with its name.
QImage LibraryThumbnail(const CurrentDeck& deck, int card, QSize size);

// "Card Library": every card of the current deck in a grid; the chosen card's large picture,
// caption and texts for a category, without dealing it.
class CardLibraryF : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize kThumbnailSize{64, 112};  // the size of a deck's small pictures

  CardLibraryF(const ComposerSources& sources, Messages& messages, QWidget* parent = nullptr);

  // Shows card 1 to 78 in the right-hand part and selects it in the grid.
  void ShowCard(int card);
  int shownCard() const { return shown_; }

  QListWidget* cards() const { return cards_; }
  QComboBox* category() const { return category_; }
  QLabel* picture() const { return picture_; }
  QLabel* caption() const { return caption_; }
  QTextEdit* text() const { return text_; }

 private:
  void ShowText();

  ComposerSources sources_;
  Messages& messages_;
  std::vector<LibraryCategory> choices_;
  int shown_ = 0;
  QListWidget* cards_;
  QLabel* picture_;
  QLabel* caption_;
  QComboBox* category_;
  QTextEdit* text_;
};

void OpenCardLibrary(QWidget* parent, const ComposerSources& sources, Messages& messages);

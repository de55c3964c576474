#pragma once

#include "deckimport/DeckMapping.h"

#include <QDialog>
#include <QIcon>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The mapping window: every card with the picture it has (or that it has none, or two), and
// every picture of the deck; the user drags a picture onto a card or picks both and presses
// "Use Picture". OK only once every card has exactly one picture; Cancel ends the import.
class DeckMappingF : public QDialog {
  Q_OBJECT

 public:
  // `root` is the folder the mapping's picture paths are relative to.
  DeckMappingF(DeckMapping& mapping, const QString& root, QWidget* parent = nullptr);

  // Gives the picture to the card, as a drop or "Use Picture" does.
  void UsePicture(int card, int picture);

  QListWidget* cards() const { return cards_; }
  QListWidget* pictures() const { return pictures_; }
  QPushButton* use() const { return use_; }
  QPushButton* ok() const { return ok_; }
  QLabel* summary() const { return summary_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();

  DeckMapping& mapping_;
  std::vector<QIcon> thumbnails_;
  QListWidget* cards_;
  QListWidget* pictures_;
  QPushButton* use_;
  QPushButton* ok_;
  QLabel* summary_;
};

// A picture file at thumbnail size (decoded small where the format allows); grey when unreadable.
QIcon PictureThumbnail(const QString& path, QSize size);

#pragma once

#include "cards/CardCatalogue.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QRadioButton;

// "Place Card": the 78 cards with their pictures, narrowed as a name is typed, and whether
// the card lies upright or reversed. Enter places the highlighted card.
class PlaceCardF : public QDialog {
  Q_OBJECT

 public:
  using PictureOf = std::function<QImage(int card)>;
  PlaceCardF(const CardNameTables& names, PictureOf picture, int current, QWidget* parent = nullptr);

  // The card chosen (negative: reversed), once accepted.
  std::optional<int> chosen() const;
  QLineEdit* search() const { return search_; }
  QListWidget* list() const { return list_; }
  QRadioButton* reversed() const { return reversed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Narrow();

  CardNameTables names_;
  QLineEdit* search_;
  QListWidget* list_;
  QRadioButton* upright_;
  QRadioButton* reversed_;
};

// Shows the dialog modally; the card to place, or nothing when cancelled.
std::optional<int> AskCardToPlace(QWidget* parent, const CardNameTables& names, const PlaceCardF::PictureOf& picture,
                                  int current);

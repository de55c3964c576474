#pragma once

#include "cards/CurrentDeck.h"

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

class Messages;
class QPushButton;
class QTreeWidget;

// "Manage Decks": every deck with its author and licence; imported decks can be renamed and
// removed, the shipped ones cannot. The changes go through the user deck list's functions; the
// window only asks and shows.
class DeckManagerF : public QDialog {
  Q_OBJECT

 public:
  // `askName` asks for a new name (given the present one), empty when the user cancels.
  DeckManagerF(std::vector<DeckCaption> decks, QString userDecksFolder, QString appPath, Messages& messages,
               std::function<QString(const QString&)> askName, QWidget* parent = nullptr);

  void RenameSelected();
  void RemoveSelected();
  // Whether the list of decks changed while the window was open.
  bool changed() const { return changed_; }
  const std::vector<DeckCaption>& decks() const { return decks_; }
  // The new folder of each renamed deck, by its old folder.
  const std::map<QString, QString>& renamed() const { return renamed_; }

  QTreeWidget* list() const { return list_; }
  QPushButton* rename() const { return rename_; }
  QPushButton* remove() const { return remove_; }

 private:
  void Fill();
  void UpdateButtons();
  const DeckCaption* Selected() const;

  std::vector<DeckCaption> decks_;
  QString userDecksFolder_;
  QString appPath_;
  Messages& messages_;
  std::function<QString(const QString&)> askName_;
  bool changed_ = false;
  std::map<QString, QString> renamed_;
  QTreeWidget* list_;
  QPushButton* rename_;
  QPushButton* remove_;
};

/*
 * Lists every deck and lets the user rename or remove imported ones. The dialog keeps its own copy
 * of the deck captions, and the tree is rebuilt from that copy by Fill. Each action calls the
 * user-deck function first and updates decks_ and renamed_ only after it succeeds, then refills
 * the tree. The caller reads changed(), decks() and renamed() once the dialog closes.
 */
#include "deckimport/DeckManagerF.h"

#include "components/DialogParts.h"
#include "components/Messages.h"
#include "deckimport/UserDecks.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

DeckManagerF::DeckManagerF(std::vector<DeckCaption> decks, QString userDecksFolder, QString appPath, Messages& messages,
                           std::function<QString(const QString&)> askName, QWidget* parent)
    : QDialog(parent),
      decks_(std::move(decks)),
      userDecksFolder_(std::move(userDecksFolder)),
      appPath_(std::move(appPath)),
      messages_(messages),
      askName_(std::move(askName)) {
  setWindowTitle(QStringLiteral("Manage Decks"));
  setObjectName(QStringLiteral("DeckManagerF"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("lstDecks"));
  list_->setHeaderLabels({QStringLiteral("Deck"), QStringLiteral("Author"), QStringLiteral("Licence"), QStringLiteral("Kind")});
  list_->setRootIsDecorated(false);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  rename_ = NamedButton(this, QStringLiteral("&Rename..."), QStringLiteral("cmdRename"));
  remove_ = NamedButton(this, QStringLiteral("Re&move"), QStringLiteral("cmdRemove"));
  QPushButton* close = NamedButton(this, QStringLiteral("&Close"), QStringLiteral("cmdClose"));
  close->setDefault(true);
  connect(rename_, &QPushButton::clicked, this, &DeckManagerF::RenameSelected);
  connect(remove_, &QPushButton::clicked, this, &DeckManagerF::RemoveSelected);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QTreeWidget::currentItemChanged, this, &DeckManagerF::UpdateButtons);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(rename_);
  buttons->addWidget(remove_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(620, 340);
  // Fill runs last because UpdateButtons, which it calls, needs rename_ and remove_.
  Fill();
}

void DeckManagerF::Fill() {
  list_->clear();
  for (const DeckCaption& deck : decks_) {
    // Shipped decks get an empty description, so their Author and Licence columns stay blank.
    const DeckDescription about =
        deck.UserDeck ? UserDeckDescription(QDir(userDecksFolder_).filePath(deck.Folder)) : DeckDescription{};
    auto* item = new QTreeWidgetItem(list_, {deck.Caption, about.author, about.licence,
                                             deck.UserDeck ? QStringLiteral("imported") : QStringLiteral("shipped")});
    item->setData(0, Qt::UserRole, deck.Folder);
  }
  // Selecting the first row also triggers UpdateButtons through currentItemChanged. The explicit
  // call after it covers an empty list.
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  UpdateButtons();
}

const DeckCaption* DeckManagerF::Selected() const {
  // The row index is used as an index into decks_. This works because Fill adds items in the order
  // of decks_ and the tree is never sorted.
  const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  return row >= 0 && row < static_cast<int>(decks_.size()) ? &decks_[static_cast<size_t>(row)] : nullptr;
}

void DeckManagerF::UpdateButtons() {
  const DeckCaption* deck = Selected();
  rename_->setEnabled(deck && deck->UserDeck);
  remove_->setEnabled(deck && deck->UserDeck);
}

void DeckManagerF::RenameSelected() {
  const DeckCaption* deck = Selected();
  if (!deck || !deck->UserDeck) return;
  // The folder is copied because the loop at 306 overwrites the entry `deck` points to.
  const QString oldFolder = deck->Folder;
  const QString name = askName_(deck->Caption);
  // An empty answer, meaning cancel, or an unchanged name does nothing.
  if (name.isEmpty() || name == deck->Caption) return;
  if (const QString error = RenameUserDeck(userDecksFolder_, oldFolder, name, decks_); !error.isEmpty()) {
    messages_.Show(error, {}, MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  for (DeckCaption& d : decks_) {
    // The entry is rebuilt from the new name alone, so the deck's folder becomes the name itself.
    if (d.UserDeck && d.Folder == oldFolder) d = DeckCaption{name, name, true};
  }
  // This keeps each earlier folder pointing at the newest name. For example, with {A:B}, renaming
  // B to C gives {A:C, B:C}.
  for (auto& [from, to] : renamed_) {
    if (to == oldFolder) to = name;
  }
  if (!renamed_.count(oldFolder)) renamed_[oldFolder] = name;
  changed_ = true;
  Fill();
}

void DeckManagerF::RemoveSelected() {
  const DeckCaption* deck = Selected();
  if (!deck || !deck->UserDeck) return;
  const QString folder = deck->Folder;
  // The question defaults to No. Any answer other than Yes leaves the deck in place.
  if (messages_.Show(QStringLiteral("Remove the deck \"%1\" and its pictures?").arg(deck->Caption), {},
                     MessageButtons::YesNoDefaultNo, MessageIcon::Question) != MessageAnswer::Yes)
    return;
  if (const QString error = RemoveUserDeck(userDecksFolder_, folder); !error.isEmpty()) {
    messages_.Show(error, {}, MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  // The deck is removed by folder rather than by row, matching the test used at 306.
  std::erase_if(decks_, [&](const DeckCaption& d) { return d.UserDeck && d.Folder == folder; });
  changed_ = true;
  Fill();
}

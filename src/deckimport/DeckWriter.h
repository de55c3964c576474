#pragma once

#include "deckimport/DeckMapping.h"
#include "deckimport/DeckSource.h"

#include <QFuture>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <vector>

// The picture sizes of an imported deck: the table's small pictures, the viewer's large ones,
// and a sharper large one (up to three times the large size, never above 2,000 pixels high, never
// above the picture's own size) for the scaled table, the viewer, the card library and printing.
struct DeckPictureSizes {
  QSize small{64, 112};
  QSize large{186, 325};
  int sharpFactor = 3;
  int maxSharpHeight = 2000;
};

// The file name of a card's sharper large picture ("Major00-3x.jpg"), the name the
// table, viewer and printing look for.
QString SharpPictureName(int card);

// The card names of the deck as its card-name file: the deck's own major names (standard ones
// where it has none) with their numerals, its suit names and rank words (renamed courts kept),
// and the Strength/Justice record. Characters beyond Windows-1252 are kept through the escape
// of stored paths.
QString CardNameFileText(const DeckDescription& deck);

// The import's last step: a staging folder beside the user's decks gets every card's pictures
// (scaled on worker threads), the card names and the deck's description; it is renamed to the
// deck's folder only when everything is written, and the deck joins the user's deck list.
// Cancelling or a failure removes the staging folder, so nothing is left behind.
class DeckWriter {
 public:
  struct Outcome {
    ImportStatus status = ImportStatus::Done;
    QString error;
    QString folder;  // the deck's folder, when written
  };

  // `decksFolder` holds the user's decks and their list; `name` has been checked.
  DeckWriter(DeckSource source, const DeckMapping& mapping, DeckDescription description, QString name,
             QString decksFolder, DeckPictureSizes sizes = {});
  ~DeckWriter();
  DeckWriter(const DeckWriter&) = delete;
  DeckWriter& operator=(const DeckWriter&) = delete;

  // Starts scaling the pictures; the future's progress counts finished cards (of Total()).
  // An empty error means it started.
  QString Start();
  QFuture<QString>& Future() { return future_; }
  int Total() const { return static_cast<int>(jobs_.size()); }
  // Stops the work; Finish then removes what was written.
  void Cancel();
  // Waits for the pictures and completes (or undoes) the import.
  Outcome Finish();
  // Start and Finish in one.
  Outcome Run();

  struct Job {
    int card;
    QString source;  // empty: the plain back the program draws
    QString target;  // the staging folder
    bool scalable;
    DeckPictureSizes sizes;
  };

 private:
  void RemoveStaging();

  DeckSource source_;
  DeckDescription description_;
  QString name_;
  QString decksFolder_;
  QString staging_;
  std::vector<Job> jobs_;
  QFuture<QString> future_;
  bool cancelled_ = false;
};

// One card's pictures into the job's folder; "" when done, else why not (naming the file).
QString WriteCardPictures(const DeckWriter::Job& job);

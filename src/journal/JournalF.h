#pragma once

#include "cards/CardCatalogue.h"
#include "journal/JournalBrowser.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class BarChart;
class JournalListModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

// "Journal": the kept readings newest first, found as a search is typed and narrowed by card,
// spread, deck, tag and dates; a reading's notes and tags; opening a reading on the table,
// deleting, export and import; and a page of statistics over the same readings.
class JournalF : public QDialog {
  Q_OBJECT

 public:
  using PictureOf = std::function<QImage(int card)>;
  JournalF(JournalBrowser& browser, const CardNameTables& names, PictureOf picture, QWidget* parent = nullptr);
  ~JournalF() override;

  // Lays the entry on the table; true when it was, and the window then closes.
  std::function<bool(const JournalEntry&)> openOnTable;
  // An entry's notes or tags were kept (the table's reading may be that entry).
  std::function<void(const JournalEntry&)> notesKept;
  // Asks for a file name to save to or open; tests answer without a dialog.
  std::function<QString(const QString& caption, const QString& filter, bool save)> chooseFile;

  // Reads the filters from the fields and shows what matches, at once.
  void ApplyFilters();
  qint64 CurrentId() const;
  void SelectRow(int row);
  void OpenCurrent();
  void DeleteCurrent();
  // Keeps the typed notes and tags of the shown entry; true when nothing is left unkept.
  bool KeepNotes();
  // Asks about notes typed and not kept; false when the user cancels.
  bool LeaveNotes();
  void ShowStatistics();

  QLineEdit* search() const { return search_; }
  QComboBox* cardFilter() const { return card_; }
  QComboBox* spreadFilter() const { return spread_; }
  QComboBox* deckFilter() const { return deck_; }
  QComboBox* tagFilter() const { return tag_; }
  QDateEdit* fromDate() const { return from_; }
  QDateEdit* toDate() const { return to_; }
  QTableView* list() const { return list_; }
  QPlainTextEdit* notes() const { return notes_; }
  QLineEdit* tags() const { return tagsEdit_; }
  QTabWidget* pages() const { return pages_; }
  BarChart* cardChart() const { return cardChart_; }
  BarChart* suitChart() const { return suitChart_; }
  QLabel* statisticsText() const { return statsText_; }
  QLabel* countLabel() const { return count_; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFilters();
  void FillChoices();
  void ShowEntry();
  void ShowCount();
  void Export(bool json);
  void Import();
  QString ChooseFile(const QString& caption, const QString& filter, bool save);

  JournalBrowser& browser_;
  CardNameTables names_;
  std::unique_ptr<JournalListModel> model_;
  QLineEdit* search_;
  QComboBox* card_;
  QComboBox* spread_;
  QComboBox* deck_;
  QComboBox* tag_;
  QDateEdit* from_;
  QDateEdit* to_;
  QTabWidget* pages_;
  QTableView* list_;
  QLabel* count_;
  QPlainTextEdit* notes_;
  QLineEdit* tagsEdit_;
  QPushButton* keepNotes_;
  QPushButton* open_;
  QPushButton* delete_;
  BarChart* cardChart_;
  BarChart* suitChart_;
  QLabel* statsText_;
  QTimer* typing_;
  qint64 shownId_ = 0;
  bool statisticsStale_ = true;
  bool filling_ = false;
};

// Opens the journal window modally over `parent`.
void OpenJournalWindow(QWidget* parent, JournalBrowser& browser, const CardNameTables& names, const JournalF::PictureOf& picture,
                       const std::function<bool(const JournalEntry&)>& openOnTable,
                       const std::function<void(const JournalEntry&)>& notesKept);

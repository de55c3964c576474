#pragma once

#include "components/Rtf.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class Messages;
class QFrame;
class QPainter;
class Printer;
class QTextDocument;
class QPushButton;
class QTextEdit;
struct PlacementStore;
struct ReportContext;

// Where each control of the report viewer lies for a given inner size, in pixels.
struct ShowLayout {
  QRect border;  // the panel round the text box, in window coordinates
  QRect text;    // the text box, inside the panel
  std::array<QRect, 4> buttons;  // Close, Save, Print, Load
};
// The viewer's layout rule: the text panel fills the window above a row of buttons, Close at
// the bottom right and Save, Print and Load at the bottom left.
ShowLayout ShowLayoutFor(QSize inner, QSize button);

// "Show Report": the report in an editable rich-text box, with Close, Save, Print and Load.
class ShowF : public QDialog {
  Q_OBJECT

 public:
  ShowF(const QString& outputFolder, Messages& messages, QWidget* parent = nullptr);

  QTextEdit* text() const { return rtfText_; }
  QPushButton* button(int index) const { return buttons_[static_cast<size_t>(index)]; }
  QFrame* border() const { return elasBorder_; }

  // The page size and margins a saved file carries, from the report or the last loaded file.
  RtfPageSetup page;

  // Gives the text its inset and the report's font, and puts the caret at the start.
  void PrepareText();

  // The button commands. Each failure is reported, naming the file and the reason.
  void Save();
  void Load();
  void Print();
  bool SaveTo(const QString& path);
  bool LoadFrom(const QString& path);
  // Prints the whole text, whatever is selected, on a printer the caller has set up.
  bool PrintOn(Printer& printer);

  // The file the Save and Load dialogs propose.
  QString ProposedFile() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Resize_Controls();

  QString outputFolder_;
  Messages& messages_;
  QWidget* elasMain_;
  QFrame* elasBorder_;
  QTextEdit* rtfText_;
  std::array<QPushButton*, 4> buttons_{};
};

// Draws page `page` (from 0) of a paginated document, scaled from its units to the painter's
// device and cut off at the page's edge.
void PrintDocumentPage(const QTextDocument& document, int page, QPainter& painter, QSizeF scale);

// The "Show Report" command: the viewer with the report and its pictures, shown modally. With
// `placements`, the viewer opens at the size it last had (kept in section "Report Window").
void ShowReport(QWidget* parent, const ReportContext& context, Messages& messages,
                const PlacementStore* placements = nullptr);

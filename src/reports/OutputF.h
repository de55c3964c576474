#pragma once

#include "reports/ReportCommands.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The panel a report shows before it is written: the reading panel (name and question, and for
// a file output the file), the HTML panel (name, question, output file, pictures location and
// "Single file"), or the pictures location alone.
class OutputF : public QDialog {
  Q_OBJECT

 public:
  enum class Panel { Reading, Output, Html, HtmlPath };

  OutputF(const QString& appPath, Panel panel, const QString& title, QWidget* parent = nullptr);

  // The reading panel's fields; a question's line breaks are CR LF.
  void SetReading(const QString& name, const QString& question);
  QString name() const;
  QString question() const;
  // The reading panel of a file output.
  void SetOutput(const OutputDialogFields& fields);
  OutputDialogFields output() const;
  void SetHtml(const HtmlDialogFields& fields);
  HtmlDialogFields html() const;
  void SetPicturesPath(const QString& path);
  QString picturesPath() const;
  // Browse: the file dialog on the output file field.
  void Browse();

  QComboBox* picturesPathBox() const { return cboHTMLPth_; }
  QCheckBox* singleFileBox() const { return chkSingle_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildReadingPanel(const QString& title, bool withFile);
  QWidget* BuildHtmlPanel(const QString& appPath, Panel panel);

  Panel panel_;
  QLineEdit* txtNm_ = nullptr;
  QPlainTextEdit* txtComment_ = nullptr;
  QLineEdit* txtPFl_ = nullptr;  // the reading panel's output file
  QString fileExtension_;        // of the reading panel's output file, e.g. ".rtf"
  QLabel* lblHCap_ = nullptr;
  QLineEdit* txtHNm_ = nullptr;
  QPlainTextEdit* txtHQuest_ = nullptr;
  QLineEdit* txtOutFl_ = nullptr;
  QComboBox* cboHTMLPth_ = nullptr;
  QCheckBox* chkSingle_ = nullptr;
};

// The reading panel. An empty name shows the date and time. False (fields unchanged) when
// cancelled.
bool PrintDialog(QWidget* parent, const QString& title, QString& name, QString& question);
// The reading panel with the output file; false (fields unchanged) when cancelled.
bool OutputDialog(QWidget* parent, const QString& title, OutputDialogFields& fields);
// The HTML panel; false (fields unchanged) when cancelled.
bool HTMLDialog(QWidget* parent, const QString& appPath, const QString& title, HtmlDialogFields& fields);
// A pictures location as the HTML Path dialog keeps it: "/" added unless it ends in one or is
// empty (pictures copied beside the report).
QString HtmlPathWithSlash(const QString& path);
// Options > "HTML Path...": on OK the location (with its "/") and the deck's picture location.
void HTMLPathDialog(QWidget* parent, const QString& appPath, const QString& deckName, QString& htmlPath,
                    QString& htmlDeckPath);

// The report commands' dialogs as windows.
class WidgetReportDialogs : public ReportDialogs {
 public:
  WidgetReportDialogs(QWidget* parent, const QString& appPath) : parent_(parent), appPath_(appPath) {}
  bool AskReading(const QString& title, QString& name, QString& question) override {
    return PrintDialog(parent_, title, name, question);
  }
  bool AskOutput(const QString& title, OutputDialogFields& fields) override {
    return OutputDialog(parent_, title, fields);
  }
  bool AskHtml(const QString& title, HtmlDialogFields& fields) override {
    return HTMLDialog(parent_, appPath_, title, fields);
  }

 private:
  QWidget* parent_;
  QString appPath_;
};

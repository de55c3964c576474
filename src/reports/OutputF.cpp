/*
 * Provides the dialog that gathers a report's details before it is written, in one of four Panel
 * kinds. Reading and Output share the reading panel, which adds an output file for Output; Html
 * and HtmlPath share the HTML panel, and HtmlPath hides everything but the pictures location. The
 * constructor builds only one panel, so only that panel's widget pointers are set; the others stay
 * null, and Browse, output() and showEvent check this to tell the panels apart. Callers fill the
 * fields with a Set method, run exec(), and read the fields back only when it returns Accepted. A
 * question's line breaks are converted between CR LF and the text box's LF on each copy in or out.
 */
#include "reports/OutputF.h"

#include "components/DialogParts.h"
#include "reports/FileDialog.h"
#include "reports/ReportText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The maker's second web location of deck pictures, offered beside the program's own folder.
const QString kMakerImagesPath = QStringLiteral("https://www.keswintarot.example/images/decks/");

// Centred and bold, one point larger than the label's default font.
QLabel* Caption(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() + 1);
  label->setFont(font);
  return label;
}

QPlainTextEdit* QuestionBox(QWidget* parent, const QString& name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setTabChangesFocus(true);
  // Fixed at four text lines plus 12 pixels for the frame and margins, so a long question scrolls
  // inside the box instead of growing the dialog.
  box->setFixedHeight(box->fontMetrics().lineSpacing() * 4 + 12);
  return box;
}

// The caption's buddy is the field, so the caption's & shortcut moves focus to the field.
QWidget* Group(QWidget* parent, const QString& name, const QString& label, QWidget* field, QWidget* extra = nullptr) {
  auto* group = new QWidget(parent);
  group->setObjectName(name);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  auto* caption = new QLabel(label, group);
  caption->setBuddy(field);
  layout->addWidget(caption);
  field->setParent(group);
  if (extra) {
    auto* row = new QHBoxLayout;
    // The stretch of 1 gives the field all extra width, so an extra button keeps its natural size.
    row->addWidget(field, 1);
    extra->setParent(group);
    row->addWidget(extra);
    layout->addLayout(row);
  } else {
    layout->addWidget(field);
  }
  return group;
}

// Text boxes keep a question's line breaks as CR LF, as the rest of the program does.
QString FromBox(const QPlainTextEdit* box) { return box->toPlainText().replace(u'\n', QStringLiteral("\r\n")); }
void ToBox(QPlainTextEdit* box, const QString& text) {
  box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// An empty name field offers the date and time, written as the user's locale writes them.
QString DateNameNow() { return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat); }

// adjustSize runs first so that rect() already has the laid-out size when the centre is worked
// out; without a primary screen the window keeps its position.
void CentreOnScreen(QWidget& window) {
  window.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
}

}  // namespace

OutputF::OutputF(const QString& appPath, Panel panel, const QString& title, QWidget* parent)
    : QDialog(parent), panel_(panel) {
  setObjectName(QStringLiteral("SpreadF"));
  setWindowTitle(panel == Panel::HtmlPath ? QStringLiteral("HTML Path") : title);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  // Reading and Output use the name and question panel; Html and HtmlPath use the HTML panel.
  const bool reading = panel == Panel::Reading || panel == Panel::Output;
  layout->addWidget(reading ? BuildReadingPanel(title, panel == Panel::Output) : BuildHtmlPanel(appPath, panel));
  QPushButton* ok = nullptr;
  layout->addSpacing(4);
  layout->addLayout(OkCancelRow(this, ok));
  // ok is connected only after OkCancelRow has been handed it, so OkCancelRow is expected to set
  // it.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Tab goes in reading order: the fields from the top, then OK and Cancel.
  QList<QWidget*> chain;
  if (panel == Panel::Reading) {
    // The reading panel's tab chain is name then question; the HTML panel's chain is name,
    // question, output file, Browse, pictures location and Single file.
    chain = {txtNm_, txtComment_};
  } else {
    if (panel == Panel::Html) chain = {txtHNm_, txtHQuest_, txtOutFl_, findChild<QPushButton*>(QStringLiteral("cmdBrowse"))};
    chain << cboHTMLPth_;
    if (chkSingle_) chain << chkSingle_;
  }
  chain << ok << findChild<QPushButton*>(QStringLiteral("cmdCancel"));
  // Links each widget to the next one, so a chain of n widgets gets n - 1 links.
  for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
  setMinimumWidth(panel == Panel::Reading ? 380 : 460);
  CentreOnScreen(*this);
}

QWidget* OutputF::BuildReadingPanel(const QString& title, bool withFile) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("elasPrint"));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(Caption(panel, title, QStringLiteral("lblPrint")));
  // Created without a parent; Group gives it one when it puts it in its group.
  txtNm_ = new QLineEdit;
  txtNm_->setObjectName(QStringLiteral("txtNm"));
  txtComment_ = QuestionBox(panel, QStringLiteral("txtComment"));
  layout->addWidget(Group(panel, QStringLiteral("elasPName"), QStringLiteral("&Reading for:"), txtNm_));
  layout->addWidget(Group(panel, QStringLiteral("elasPQues"), QStringLiteral("&Question/Comments:"), txtComment_));
  // txtPFl_ is created only for the Output panel, and it stays null on the Reading panel; Browse
  // and output() rely on this.
  if (withFile) {
    txtPFl_ = new QLineEdit;
    txtPFl_->setObjectName(QStringLiteral("txtPFl"));
    txtPFl_->setMinimumWidth(300);
    QPushButton* browse = NamedButton(panel, QStringLiteral("&Browse"), QStringLiteral("cmdPBrowse"));
    connect(browse, &QPushButton::clicked, this, &OutputF::Browse);
    layout->addWidget(Group(panel, QStringLiteral("elasPFl"), QStringLiteral("Output &File:"), txtPFl_, browse));
  }
  // The filter selects each field's whole text when it gets focus, so typing replaces the proposed
  // name or question.
  txtNm_->installEventFilter(this);
  txtComment_->installEventFilter(this);
  return panel;
}

QWidget* OutputF::BuildHtmlPanel(const QString& appPath, Panel panel) {
  auto* html = new QWidget(this);
  html->setObjectName(QStringLiteral("elasHTML"));
  auto* layout = new QVBoxLayout(html);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  lblHCap_ = Caption(html, panel == Panel::HtmlPath ? QStringLiteral("Enter HTML Path")
                                                    : QStringLiteral("Output to HTML File"),
                     QStringLiteral("lblHCap"));
  layout->addWidget(lblHCap_);

  txtHNm_ = new QLineEdit;
  txtHNm_->setObjectName(QStringLiteral("txtHNm"));
  txtHQuest_ = QuestionBox(html, QStringLiteral("txtHQuest"));
  txtOutFl_ = new QLineEdit;
  txtOutFl_->setObjectName(QStringLiteral("txtOutFl"));
  txtOutFl_->setMinimumWidth(300);
  QPushButton* browse = NamedButton(html, QStringLiteral("&Browse"), QStringLiteral("cmdBrowse"));
  connect(browse, &QPushButton::clicked, this, &OutputF::Browse);
  cboHTMLPth_ = new QComboBox;
  cboHTMLPth_->setObjectName(QStringLiteral("cboHTMLPth"));
  cboHTMLPth_->setEditable(true);
  // Editable, but typed text is not added to the list, so the three offered locations stay as they
  // are.
  cboHTMLPth_->setInsertPolicy(QComboBox::NoInsert);
  // The empty first entry stands for pictures copied beside the report, which HtmlPathWithSlash
  // keeps empty.
  cboHTMLPth_->addItem(QString());  // pictures copied beside the report
  cboHTMLPth_->addItem(appPath + QStringLiteral("/Decks/"));
  cboHTMLPth_->addItem(kMakerImagesPath);
  cboHTMLPth_->setMinimumWidth(300);
  cboHTMLPth_->lineEdit()->setPlaceholderText(QStringLiteral("Empty: pictures copied beside the report"));
  chkSingle_ = new QCheckBox(QStringLiteral("&Single file (pictures inside the page)"));
  chkSingle_->setObjectName(QStringLiteral("chkSingle"));

  QWidget* name = Group(html, QStringLiteral("elasHName"), QStringLiteral("&Reading for:"), txtHNm_);
  QWidget* question = Group(html, QStringLiteral("elasHQues"), QStringLiteral("&Question/Comments:"), txtHQuest_);
  QWidget* file = Group(html, QStringLiteral("elasHFl"), QStringLiteral("Output &File:"), txtOutFl_, browse);
  QWidget* path =
      Group(html, QStringLiteral("elasHPth"), QStringLiteral("&Pictures Path/URL (.../Decks/):"), cboHTMLPth_);
  for (QWidget* group : {name, question, file, path}) layout->addWidget(group);
  chkSingle_->setParent(html);
  layout->addWidget(chkSingle_);
  // The hidden widgets still exist, so SetHtml and html() keep working on this panel.
  if (panel == Panel::HtmlPath) {
    name->hide();
    question->hide();
    file->hide();
    chkSingle_->hide();
  }
  return html;
}

void OutputF::SetReading(const QString& name, const QString& question) {
  // An empty name is replaced by the current date and time, so the field never opens blank.
  txtNm_->setText(name.isEmpty() ? DateNameNow() : name);
  ToBox(txtComment_, question);
}

QString OutputF::name() const { return txtNm_->text(); }
QString OutputF::question() const { return FromBox(txtComment_); }

void OutputF::SetOutput(const OutputDialogFields& fields) {
  SetReading(fields.name, fields.question);
  if (txtPFl_) txtPFl_->setText(fields.outputFile);
  // suffix() has no dot. For example, "Reading.pdf" gives "pdf", which Browse turns into "PDF
  // Files" and "*.PDF"; "a.tar.gz" gives "gz", and a name without a dot gives an empty string.
  fileExtension_ = QFileInfo(fields.outputFile).suffix();
}

OutputDialogFields OutputF::output() const {
  return {name(), question(), txtPFl_ ? txtPFl_->text() : QString()};
}

void OutputF::SetHtml(const HtmlDialogFields& fields) {
  txtHNm_->setText(fields.name.isEmpty() ? DateNameNow() : fields.name);
  ToBox(txtHQuest_, fields.question);
  txtOutFl_->setText(fields.outputFile);
  cboHTMLPth_->setEditText(fields.picturesPath);
  chkSingle_->setChecked(fields.singleFile);
}

HtmlDialogFields OutputF::html() const {
  return {txtHNm_->text(), FromBox(txtHQuest_), txtOutFl_->text(), cboHTMLPth_->currentText(), chkSingle_->isChecked()};
}

void OutputF::SetPicturesPath(const QString& path) { cboHTMLPth_->setEditText(path); }
QString OutputF::picturesPath() const { return cboHTMLPth_->currentText(); }

void OutputF::Browse() {
  // A non-null txtPFl_ means the Output panel; otherwise the HTML panel's file field is used.
  if (txtPFl_) {
    QString path = txtPFl_->text();
    const QString extension = fileExtension_.isEmpty() ? QStringLiteral("*") : fileExtension_.toUpper();
    // The field changes only when the file dialog returns true, so cancelling keeps the typed
    // path.
    if (FileDialog(this, path, windowTitle(), true, extension + QStringLiteral(" Files"),
                   QStringLiteral("*.") + extension)) {
      txtPFl_->setText(path);
    }
    return;
  }
  QString path = txtOutFl_->text();
  if (FileDialog(this, path, lblHCap_->text(), true, QStringLiteral("HTML Files"), QStringLiteral("*.HTML"))) {
    txtOutFl_->setText(path);
  }
}

bool OutputF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == txtNm_) txtNm_->selectAll();
    if (watched == txtComment_) txtComment_->selectAll();
  }
  // The base result is returned, so the focus event still reaches the field.
  return QDialog::eventFilter(watched, event);
}

void OutputF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // On the HtmlPath panel neither field exists, so focus stays where Qt puts it.
  if (txtNm_) txtNm_->setFocus(Qt::OtherFocusReason);
  if (txtHNm_ && panel_ == Panel::Html) txtHNm_->setFocus(Qt::OtherFocusReason);
}

bool PrintDialog(QWidget* parent, const QString& title, QString& name, QString& question) {
  // The reading panel does not use the application path, so an empty one is passed.
  OutputF dialog({}, OutputF::Panel::Reading, title, parent);
  dialog.SetReading(name, question);
  if (dialog.exec() != QDialog::Accepted) return false;
  name = dialog.name();
  question = dialog.question();
  return true;
}

bool OutputDialog(QWidget* parent, const QString& title, OutputDialogFields& fields) {
  OutputF dialog({}, OutputF::Panel::Output, title, parent);
  dialog.SetOutput(fields);
  if (dialog.exec() != QDialog::Accepted) return false;
  fields = dialog.output();
  return true;
}

bool HTMLDialog(QWidget* parent, const QString& appPath, const QString& title, HtmlDialogFields& fields) {
  OutputF dialog(appPath, OutputF::Panel::Html, title, parent);
  dialog.SetHtml(fields);
  if (dialog.exec() != QDialog::Accepted) return false;
  fields = dialog.html();
  return true;
}

// For example, "D:/Pics" becomes "D:/Pics/", "D:/Pics/" stays as it is, and "" stays "".
QString HtmlPathWithSlash(const QString& path) {
  // Empty means copies beside the report and stays empty.
  return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

void HTMLPathDialog(QWidget* parent, const QString& appPath, const QString& deckName, QString& htmlPath,
                    QString& htmlDeckPath) {
  OutputF dialog(appPath, OutputF::Panel::HtmlPath, QString(), parent);
  dialog.SetPicturesPath(htmlPath);
  if (dialog.exec() != QDialog::Accepted) return;
  htmlPath = HtmlPathWithSlash(dialog.picturesPath());
  // For example, "D:/Pics" and deck "Major" give "D:/Pics/" and "D:/Pics/Major/". With an empty
  // location the deck path is just "Major/". Cancelling leaves both unchanged.
  htmlDeckPath = htmlPath + deckName + u'/';
}

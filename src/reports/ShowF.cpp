#include "reports/ShowF.h"

#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "components/Paths.h"
#include "components/RegularFile.h"
#include "components/Rtf.h"
#include "components/WindowPlacement.h"
#include "components/Ini.h"
#include "components/ScreenScale.h"
#include "draw/Printer.h"
#include "interp/QuestionState.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"
#include "reports/FileDialog.h"
#include "reports/PrintCommands.h"
#include "reports/PrintedReport.h"
#include "reports/PrinterDialogs.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFiles.h"
#include "reports/ReportParts.h"
#include "reports/ReportPictures.h"
#include "reports/ReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The window was designed in twips, 15 to the pixel.
constexpr int kMargin = 13;      // 195 twips
constexpr int kInset = 11;       // 165
constexpr int kGap = 8;          // 120
constexpr QSize kButton(70, 20);  // 1050 x 300
constexpr QSize kStartSize(594, 386);  // 8910 x 5790
constexpr int kSmallestText = 48;

const QString kRtfDescription = QStringLiteral("Rich Text Files (*.RTF)");
const QString kRtfPattern = QStringLiteral("*.RTF");
const QString kViewerSection = QStringLiteral("Report Window");

}  // namespace

ShowLayout ShowLayoutFor(QSize inner, QSize button) {
  const int w = inner.width();
  const int h = inner.height();
  const int bw = button.width();
  const int bh = button.height();
  ShowLayout layout;
  layout.border = QRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin - bh - kGap);
  layout.text = QRect(kInset, kInset, layout.border.width() - 2 * kInset, layout.border.height() - 2 * kInset);
  const int top = h - kMargin - bh;
  layout.buttons[0] = QRect(w - kMargin - bw, top, bw, bh);
  for (int i = 1; i <= 3; ++i) layout.buttons[static_cast<size_t>(i)] = QRect(kMargin + (i - 1) * (bw + kGap), top, bw, bh);
  return layout;
}

ShowF::ShowF(const QString& outputFolder, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      outputFolder_(outputFolder),
      messages_(messages) {
  setWindowTitle(QStringLiteral("Show Report"));
  setObjectName(QStringLiteral("ShowF"));
  setSizeGripEnabled(true);
  elasMain_ = new QWidget(this);
  elasMain_->setObjectName(QStringLiteral("elasMain"));
  elasBorder_ = new QFrame(elasMain_);
  elasBorder_->setObjectName(QStringLiteral("elasBorder"));
  elasBorder_->setFrameShape(QFrame::StyledPanel);
  elasBorder_->setFrameShadow(QFrame::Raised);
  rtfText_ = new QTextEdit(elasBorder_);
  rtfText_->setObjectName(QStringLiteral("rtfText"));
  rtfText_->setAcceptRichText(true);
  rtfText_->document()->setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 12));
  rtfText_->setTabChangesFocus(true);

  const char* captions[4] = {"&Close", "&Save", "&Print", "&Load"};
  const char* names[4] = {"cmdClose", "cmdSave", "cmdPrint", "cmdLoad"};
  for (size_t i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromLatin1(captions[i]), elasMain_);
    button->setObjectName(QString::fromLatin1(names[i]));
    button->setAutoDefault(false);
    buttons_[i] = button;
  }
  // Tab follows the buttons as they stand: Save, Print and Load at the left, Close at the right.
  setTabOrder(rtfText_, buttons_[1]);
  setTabOrder(buttons_[1], buttons_[2]);
  setTabOrder(buttons_[2], buttons_[3]);
  setTabOrder(buttons_[3], buttons_[0]);
  connect(buttons_[0], &QPushButton::clicked, this, &QDialog::hide);
  connect(buttons_[1], &QPushButton::clicked, this, &ShowF::Save);
  connect(buttons_[2], &QPushButton::clicked, this, &ShowF::Print);
  connect(buttons_[3], &QPushButton::clicked, this, &ShowF::Load);

  // The smallest window keeps the four buttons apart and a few lines of text.
  QSize button = kButton;
  for (QPushButton* b : buttons_) button = button.expandedTo(b->sizeHint());
  setMinimumSize(2 * kMargin + 4 * button.width() + 4 * kGap,
                 2 * kMargin + button.height() + kGap + 2 * kInset + kSmallestText);
  resize(kStartSize);
}

QString ShowF::ProposedFile() const { return outputFolder_ + QStringLiteral("/Tarot.RTF"); }

void ShowF::PrepareText() {
  QTextCursor all(rtfText_->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat inset;
  inset.setLeftMargin(3);   // 45 twips
  inset.setRightMargin(2);  // 30 twips
  all.mergeBlockFormat(inset);
  rtfText_->moveCursor(QTextCursor::Start);
  rtfText_->ensureCursorVisible();
}

void ShowF::Save() {
  QString failure;
  EnsureReportFolder(outputFolder_, failure);  // only where the dialog starts
  QString path = ProposedFile();
  if (FileDialog(this, path, QStringLiteral("Save RTF File"), true, kRtfDescription, kRtfPattern)) SaveTo(path);
}

void ShowF::Load() {
  QString path = ProposedFile();
  if (FileDialog(this, path, QStringLiteral("Load RTF File"), false, kRtfDescription, kRtfPattern)) LoadFrom(path);
}

bool ShowF::SaveTo(const QString& path) {
  const QString failure = WriteReportBytes(path, WriteRtf(*rtfText_->document(), page));
  if (failure.isEmpty()) return true;
  messages_.Show(failure, QStringLiteral("Save RTF File"), MessageButtons::Ok, MessageIcon::Critical);
  return false;
}

bool ShowF::LoadFrom(const QString& path) {
  const QString title = QStringLiteral("Load RTF File");
  const QString resolved = ResolvePath(path);
  auto refuse = [&](const QString& text, MessageIcon icon) {
    messages_.Show(text, title, MessageButtons::Ok, icon);
    return false;
  };
  QFile file;
  QString why;
  if (!OpenRegularFile(file, resolved, &why)) {
    return refuse(QStringLiteral("The file %1 could not be read: it %2.").arg(resolved, why), MessageIcon::Critical);
  }
  // Checked before a byte is read: no report comes near this size.
  if (file.size() > kRtfMaxFileBytes) {
    return refuse(QStringLiteral("The file %1 is %2 MB, larger than the %3 MB an RTF file may have here; it was not read.")
                      .arg(resolved)
                      .arg(file.size() / (1024 * 1024))
                      .arg(kRtfMaxFileBytes / (1024 * 1024)),
                  MessageIcon::Warning);
  }
  const QByteArray bytes = file.read(kRtfMaxFileBytes);
  // A file that is not RTF leaves the text as it was.
  if (!bytes.left(64).trimmed().startsWith("{\\rtf")) return refuse(NotRtfMessage(resolved), MessageIcon::Warning);
  RtfReadResult read;
  {
    WaitPointer wait;
    rtfText_->clear();
    read = ReadRtf(bytes, *rtfText_->document());
    page = read.page;
    PrepareText();
  }
  if (!read.limits.isEmpty()) messages_.Show(RtfLimitsMessage(resolved, read.limits), title, MessageButtons::Ok, MessageIcon::Warning);
  return true;
}

void ShowF::Print() {
  const std::unique_ptr<Printer> printer = PrinterOrMessage(messages_, QStringLiteral("Print Report"));
  WidgetPrinterChooser chooser(this);
  if (!printer || !ChoosePrinter(*printer, chooser, messages_, QStringLiteral("Print Report"), ProposedPdfFile(outputFolder_))) {
    return;
  }
  PrintOn(*printer);
}

bool ShowF::PrintOn(Printer& printer) {
  QPagedPaintDevice& device = printer.Device();
  // Nothing selected, so the whole text prints.
  QTextCursor cursor = rtfText_->textCursor();
  cursor.clearSelection();
  rtfText_->setTextCursor(cursor);
  if (page.marginLeft > 0 || page.marginTop > 0 || page.marginRight > 0 || page.marginBottom > 0) {
    // The report's own margins, in twips (20 to the point).
    device.setPageMargins(QMarginsF(page.marginLeft / 20.0, page.marginTop / 20.0, page.marginRight / 20.0,
                                    page.marginBottom / 20.0),
                          QPageLayout::Point);
  }
  {
    WaitPointer wait;
    // A copy laid out on the printer's page, so the page carries only the report's margins
    // (printing the box's own document would add margins and page numbers of its own).
    const std::unique_ptr<QTextDocument> copy(rtfText_->document()->clone());
    copy->setDocumentMargin(0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    copy->setPageSize(QSizeF(device.width() * dpi / device.logicalDpiX(), device.height() * dpi / device.logicalDpiY()));
    QPainter painter;
    if (painter.begin(&device)) {
      const QSizeF scale(device.logicalDpiX() / dpi, device.logicalDpiY() / dpi);
      // The pages the print dialog asked for, all by default.
      int first = 0, last = copy->pageCount() - 1;
      if (const auto [from, to] = printer.PageRange(); from > 0) {
        first = from - 1;
        last = std::min(last, to > 0 ? to - 1 : last);
      }
      for (int page = first; page <= last; ++page) {
        if (page > first) device.newPage();
        PrintDocumentPage(*copy, page, painter, scale);
      }
      painter.end();
    }
  }
  if (!printer.Failed()) return true;
  const QString where = printer.OutputFileName().isEmpty() ? printer.PrinterName() : printer.OutputFileName();
  messages_.Show(QStringLiteral("The report could not be printed on %1.").arg(where), QStringLiteral("Print Report"),
                 MessageButtons::Ok, MessageIcon::Critical);
  return false;
}

void PrintDocumentPage(const QTextDocument& document, int page, QPainter& painter, QSizeF scale) {
  const QSizeF size = document.pageSize();
  painter.save();
  // The page is cut off in whole device pixels, rounded down: a picture that the layout moved
  // to the next page starts on the page's edge, and a clip rounded to the nearest pixel (as
  // QTextDocument::print has it) left a strip of it at the foot of this page.
  painter.setClipRect(QRect(0, 0, static_cast<int>(std::floor(size.width() * scale.width())),
                            static_cast<int>(std::floor(size.height() * scale.height()))));
  painter.scale(scale.width(), scale.height());
  const QRectF view(0, page * size.height(), size.width(), size.height());
  painter.translate(0, -view.top());
  QAbstractTextDocumentLayout::PaintContext context;
  // The layout moves a picture that does not fit to the next page, yet places it a fraction
  // of a pixel above that page's edge; the layout then draws it on this page too, as a strip at
  // the foot. What starts in the last pixel of a page belongs to the next one.
  context.clip = view.adjusted(0, 0, 0, -1);
  context.palette.setColor(QPalette::Text, Qt::black);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

void ShowF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Resize_Controls();
}

void ShowF::Resize_Controls() {
  if (isMinimized()) return;
  QSize button = kButton;
  for (QPushButton* b : buttons_) button = button.expandedTo(b->sizeHint());
  const ShowLayout layout = ShowLayoutFor(size(), button);
  elasMain_->setGeometry(rect());
  elasBorder_->setGeometry(layout.border);
  rtfText_->setGeometry(layout.text);
  for (size_t i = 0; i < 4; ++i) buttons_[i]->setGeometry(layout.buttons[i]);
}

void ShowReport(QWidget* parent, const ReportContext& context, Messages& messages, const PlacementStore* placements) {
  if (CountDealt(context.reading) == 0) {
    messages.Show(QString::fromLatin1(kNoCardsDealt));
    return;
  }
  ShowF viewer(context.folders.output, messages, parent);
  ViewerReport report;
  {
    WaitPointer wait;
    DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
    const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
    report = Report_RTF_View(parts, context.deck.DeckPath, ReportName(context.question.QuerentName),
                             context.question.Question, *viewer.text()->document());
    viewer.page = report.page;
    viewer.PrepareText();
  }
  if (!report.missingPictures.isEmpty()) {
    messages.Show(MissingPicturesMessage(report.missingPictures), QStringLiteral("Show Report"), MessageButtons::Ok,
                  MessageIcon::Warning);
  }
  // The size the user last gave the viewer (only its size: it always opens in the middle of the
  // screen), never larger than the screen nor smaller than the viewer's own smallest size.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (placements) {
    if (const auto stored = ReadPlacement(IniFile::Load(placements->settingsPath), kViewerSection)) {
      QSize size(static_cast<int>(std::lround(stored->Width / placements->scale.TwipsPerPixelX)),
                 static_cast<int>(std::lround(stored->Height / placements->scale.TwipsPerPixelY)));
      if (screen) size = size.boundedTo(screen->availableGeometry().size());
      if (size.width() > 0 && size.height() > 0) ResizeOuter(viewer, size.expandedTo(viewer.minimumSize()));
    }
  }
  if (screen) viewer.move(screen->availableGeometry().center() - viewer.rect().center());
  viewer.exec();
  if (placements) SaveWindowPlacement(*placements, viewer, kViewerSection);
}

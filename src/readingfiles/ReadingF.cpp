/*
 * Builds the reading file dialog's window around a ReadingDialogLogic, which owns the listing, the
 * selection and the fields; the widgets only show its state and pass on what the user does. Each
 * action keeps one order: ReadFields copies the typed text into logic_.fields, the logic acts, and
 * ShowFiles and ShowFields redraw from it, so typing is not lost when a preview replaces fields.
 * The folder tree is a QFileSystemModel that loads in the background, so RevealFolder runs again
 * whenever a folder finishes loading. RunReadingDialog shows the window modally and returns the
 * folder and fields only on OK.
 */
#include "readingfiles/ReadingF.h"

#include "components/DialogParts.h"
#include "components/Paths.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QLocale>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// logic_ is made before any widget, and its constructor may already preview the first file; the
// ShowFields at the end puts that preview in the boxes.
ReadingF::ReadingF(const ReadingDialogSetup& setup, Messages& messages, CategoryNamesOf categoryNames, QWidget* parent)
    : QDialog(parent), logic_(setup, messages, std::move(categoryNames)) {
  setWindowTitle(ReadingDialogCaption(setup.mode));
  setObjectName(QStringLiteral("ReadingF"));

  auto* menuBar = new QMenuBar(this);
  QMenu* fileMenu = menuBar->addMenu(QStringLiteral("&File"));
  QAction* rename = fileMenu->addAction(QStringLiteral("&Rename File"));
  rename->setObjectName(QStringLiteral("mnuRename"));
  rename->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  QAction* remove = fileMenu->addAction(QStringLiteral("&Delete File"));
  remove->setObjectName(QStringLiteral("mnuDelete"));
  remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  fileMenu->addSeparator();
  QAction* close = fileMenu->addAction(QStringLiteral("&Close"));
  close->setObjectName(QStringLiteral("mnuClose"));

  // No drives here: the chooser offers the file system's roots.
  drives_ = new QComboBox(this);
  drives_->setObjectName(QStringLiteral("cboDrive"));
  // Each root the platform reports; on Unix-like systems that is just "/".
  for (const QFileInfo& root : QDir::drives()) drives_->addItem(root.absolutePath());
  folderModel_ = new QFileSystemModel(this);
  // Folders only: the files are listed from the logic, not from this model.
  folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // An empty root path lets the model reach every folder from the roots down.
  folderModel_->setRootPath(QString());
  folders_ = new QTreeView(this);
  folders_->setObjectName(QStringLiteral("dirFolders"));
  folders_->setModel(folderModel_);
  folders_->setHeaderHidden(true);
  // Keeps only the name column.
  for (int column = 1; column < folderModel_->columnCount(); ++column) folders_->hideColumn(column);
  folderPath_ = new QLabel(this);
  folderPath_->setObjectName(QStringLiteral("lblFolder"));
  // Plain text, so a folder name holding markup characters shows exactly as it is.
  folderPath_->setTextFormat(Qt::PlainText);
  folderPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  folderPath_->setWordWrap(true);
  files_ = new QTreeWidget(this);
  files_->setObjectName(QStringLiteral("lstFiles"));
  files_->setColumnCount(2);
  files_->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Date")});
  files_->setRootIsDecorated(false);
  files_->setUniformRowHeights(true);
  files_->setAllColumnsShowFocus(true);
  files_->header()->setStretchLastSection(false);
  files_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  files_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  unshown_ = new QLabel(this);
  unshown_->setObjectName(QStringLiteral("lblUnshown"));
  unshown_->setTextFormat(Qt::PlainText);
  unshown_->setWordWrap(true);

  fileName_ = new QLineEdit(this);
  fileName_->setObjectName(QStringLiteral("txtFileName"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("txtName"));
  question_ = new QPlainTextEdit(this);
  question_->setObjectName(QStringLiteral("txtQuestion"));
  // Tab moves on to the next field instead of typing a tab into the question.
  question_->setTabChangesFocus(true);
  categories_ = new QLabel(this);
  categories_->setObjectName(QStringLiteral("lblCategories"));
  categories_->setFrameShape(QFrame::Box);
  categories_->setAutoFillBackground(true);
  categories_->setStyleSheet(QStringLiteral("background: white; padding: 3px;"));
  categories_->setWordWrap(true);
  categories_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  categories_->setMinimumHeight(48);

  auto* left = new QVBoxLayout;
  left->addWidget(drives_);
  left->addWidget(folders_, 1);
  left->addWidget(folderPath_);
  left->addWidget(files_, 1);
  left->addWidget(unshown_);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("File Name:"), this));
  right->addWidget(fileName_);
  right->addWidget(new QLabel(QStringLiteral("Name:"), this));
  right->addWidget(name_);
  right->addWidget(new QLabel(QStringLiteral("Question/Comments:"), this));
  right->addWidget(question_, 1);
  right->addWidget(new QLabel(QStringLiteral("Question Categories:"), this));
  right->addWidget(categories_);
  QPushButton* ok = nullptr;
  auto* grid = new QGridLayout(this);
  grid->setMenuBar(menuBar);
  grid->addLayout(left, 0, 0);
  grid->addLayout(right, 0, 1);
  // OkCancelRow fills in `ok`, so it can be connected only after this line.
  grid->addLayout(OkCancelRow(this, ok), 1, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  resize(620, 440);

  connect(ok, &QPushButton::clicked, this, &ReadingF::Ok);
  connect(close, &QAction::triggered, this, &QDialog::reject);
  connect(rename, &QAction::triggered, this, [this] {
    // The fields are read first because RenameSelected takes the new name from fields.fileName as
    // typed.
    ReadFields();
    logic_.RenameSelected();
    ShowFiles();
  });
  connect(remove, &QAction::triggered, this, [this] {
    ReadFields();
    logic_.DeleteSelected();
    ShowFiles();
    // After a delete the logic previews the first file, so its fields are shown.
    ShowFields();
  });
  // The selection follows the highlight, by mouse or arrow keys alike, so that the preview,
  // OK, Rename and Delete all mean the file the user sees highlighted.
  connect(files_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Typed text is kept before Select may overwrite the fields with the new file's preview.
    ReadFields();
    logic_.Select(item ? files_->indexOfTopLevelItem(item) : -1);
    ShowFields();
  });
  connect(files_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    ReadFields();
    const bool reading = logic_.Select(files_->indexOfTopLevelItem(item));
    ShowFields();
    // Only a reading closes the dialog; double-clicking any other file just highlights it, without
    // OK's warning.
    if (reading) Ok();
  });
  // activated fires only on the user's choice, not when the box is filled.
  connect(drives_, &QComboBox::activated, this, [this](int index) { ShowFolder(drives_->itemText(index)); });
  connect(folders_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    ShowFolder(folderModel_->filePath(index));
  });
  // The tree fills in as the file system is read: once the folders on the way to the chosen
  // one are known, it is brought into sight.
  connect(folderModel_, &QFileSystemModel::directoryLoaded, this, [this] { RevealFolder(); });

  ShowFolder(logic_.folder());
  ShowFields();
}

void ReadingF::ShowFolder(const QString& folder) {
  // The folder the logic already has is not refilled, so the first call from the constructor keeps
  // the first file's preview selected.
  if (folder != logic_.folder()) logic_.SetFolder(folder);
  folderPath_->setText(QDir::toNativeSeparators(QDir::cleanPath(ResolvePath(folder))));
  RevealFolder();
  ShowFiles();
}

void ReadingF::RevealFolder() {
  // Until the model has loaded the folders on the way, the index is invalid and nothing happens;
  // the directoryLoaded connection tries again later.
  const QModelIndex index = folderModel_->index(QDir::cleanPath(ResolvePath(logic_.folder())));
  if (!index.isValid()) return;
  // Expands from the folder itself up through each parent, so every level on the way is open.
  for (QModelIndex up = index; up.isValid(); up = up.parent()) folders_->expand(up);
  folders_->setCurrentIndex(index);
  folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void ReadingF::ShowFiles() {
  // Filling the list moves its highlight; the selection is the logic's and is set after.
  const QSignalBlocker quiet(files_);
  files_->clear();
  const QLocale locale;
  for (int row = 0; row < logic_.files().size(); ++row) {
    auto* item = new QTreeWidgetItem(files_);
    item->setText(0, logic_.files()[row]);
    // Shown in the locale's short form; an invalid date shows as empty text.
    item->setText(1, locale.toString(logic_.modified(row), QLocale::ShortFormat));
  }
  const int selected = logic_.selected();
  // The logic's selection becomes the highlight while signals are still blocked, so no preview
  // runs again.
  files_->setCurrentItem(selected >= 0 ? files_->topLevelItem(selected) : nullptr);
  unshown_->setText(logic_.UnshownText());
  unshown_->setVisible(logic_.unshownFiles() > 0);
}

int ReadingF::currentRow() const {
  return files_->currentItem() ? files_->indexOfTopLevelItem(files_->currentItem()) : -1;
}

void ReadingF::ReadFields() {
  logic_.fields.fileName = fileName_->text();
  logic_.fields.name = name_->text();
  // The edit box breaks lines with "\n", and the reading keeps CR LF, so each break becomes
  // "\r\n". The categories label is display only and is never read back.
  logic_.fields.question = question_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void ReadingF::ShowFields() {
  fileName_->setText(logic_.fields.fileName);
  name_->setText(logic_.fields.name);
  // The reverse of ReadFields: "\r\n" back to "\n" for the edit box.
  question_->setPlainText(QString(logic_.fields.question).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  categories_->setText(logic_.fields.categories);
}

void ReadingF::Ok() {
  ReadFields();
  if (!logic_.ConfirmOk()) return;
  // ConfirmOk may have put the highlighted file's name in the fields; the box follows, because
  // Result reads the boxes again.
  fileName_->setText(logic_.fields.fileName);  // loading takes the highlighted file
  accept();
}

ReadingDialogResult ReadingF::Result() {
  // Read again, so the result matches the boxes even when called without Ok.
  ReadFields();
  return logic_.Result();
}

std::optional<ReadingDialogResult> RunReadingDialog(QWidget* parent, const ReadingDialogSetup& setup,
                                                    Messages& messages, CategoryNamesOf categoryNames) {
  ReadingF dialog(setup, messages, std::move(categoryNames), parent);
  // Any close but OK, the Close menu or Cancel included, gives nothing.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Result();
}

/*
 * Adds the three deck commands to the Decks menu and carries them out. Import asks for a source
 * and opens it. If the automatic mapping is incomplete, the user matches pictures to cards. It
 * then asks for a usable name, writes the deck under a cancellable progress window, reloads the
 * list and chooses the new deck. Manage runs the deck manager and, if it changed anything, reloads
 * and keeps the current deck under its possibly new name. Export writes the current deck into a
 * chosen folder. Each command does nothing while a deal is in progress.
 */
#include "shell/DeckMenus.h"

#include "cards/DeckRegistry.h"
#include "components/Messages.h"
#include "deckimport/DeckExport.h"
#include "deckimport/DeckImport.h"
#include "deckimport/DeckManagerF.h"
#include "deckimport/DeckMappingF.h"
#include "deckimport/UserDecks.h"
#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QInputDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QStandardPaths>

namespace {

const QString kImportTitle = QStringLiteral("Import Deck");

// Shows the wait cursor for as long as the object lives. The destructor restores it on every
// return path.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Folders are compared without regard to case. The result is -1 when none matches, and ReloadDecks
// turns that into the first deck.
int IndexOfFolder(const CurrentDeck& deck, const QString& folder) {
  for (int i = 0; i < deck.DeckCount(); ++i) {
    if (deck.DeckCaptions[static_cast<size_t>(i)].Folder.compare(folder, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// The list read again and the menu rebuilt; then the deck `folder` (else the first) is chosen.
void ReloadDecks(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window,
                 const std::function<void(int)>& selectDeck, const QString& folder) {
  LoadDeckList(state.deck, state.AppPath, messages);
  // The index is looked up in the freshly read list, before the menu is rebuilt from it.
  const int index = IndexOfFolder(state.deck, folder);
  menus.RebuildDecks(state, window, selectDeck);
  selectDeck(index < 0 ? 0 : index);
}

// The deck to import: an archive, or the folder of the deck.toml or picture the user chose.
QString AskDeckSource(QWidget* window) {
  QFileDialog dialog(window, QStringLiteral("Import Deck: choose an archive, a deck.toml or any picture of a deck's folder"));
  dialog.setObjectName(QStringLiteral("ImportDeckDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Decks (*.zip *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz deck.toml *.jpg *.jpeg "
                                        "*.png *.svg *.webp *.gif *.bmp)"),
                         QStringLiteral("All files (*)")});
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Import"));
  dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  // Cancel, or no selection, gives an empty path, which ImportDeck treats as a stop.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().first();
  // An archive is imported as the file itself. A deck.toml or a picture stands for the folder that
  // contains it.
  return IsDeckArchiveName(chosen) ? chosen : QFileInfo(chosen).absolutePath();
}

// The new deck's name, asked again while it cannot be used; empty when the user cancels.
QString AskDeckName(QWidget* window, Messages& messages, QString name, const std::vector<DeckCaption>& existing) {
  // Loops until DeckNameProblem finds nothing or the user cancels. Each retry offers the name just
  // entered for editing.
  for (;;) {
    bool ok = false;
    name = QInputDialog::getText(window, kImportTitle, QStringLiteral("Name of the new deck:"), QLineEdit::Normal, name, &ok);
    if (!ok) return {};
    const QString problem = DeckNameProblem(name, existing);
    if (problem.isEmpty()) return name;
    messages.Show(problem, kImportTitle, MessageButtons::Ok, MessageIcon::Warning);
  }
}

// Writes the deck with a progress window whose Cancel leaves nothing behind.
DeckWriter::Outcome WriteWithProgress(DeckWriter& writer, QWidget* window) {
  // A writer that cannot start returns its error as NotWritten, and no progress window is shown.
  if (const QString error = writer.Start(); !error.isEmpty()) return {ImportStatus::NotWritten, error, {}};
  QProgressDialog progress(QStringLiteral("Scaling and writing the deck's pictures..."), QStringLiteral("&Cancel"), 0,
                           writer.Total(), window);
  progress.setObjectName(QStringLiteral("ImportProgress"));
  progress.setWindowTitle(kImportTitle);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // Auto close and auto reset are off, so the dialog stays up at its last value until the loop
  // ends instead of resetting at the maximum.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  QFutureWatcher<QString> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcher<QString>::progressValueChanged, &progress, &QProgressDialog::setValue);
  QObject::connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
  // Cancel only asks the writer to stop. The loop still waits for the future to finish, so Finish
  // sees a job that has ended.
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&writer] { writer.Cancel(); });
  watcher.setFuture(writer.Future());
  progress.show();
  // The loop is skipped when the work has already finished.
  if (!writer.Future().isFinished()) loop.exec();
  // The wait cursor covers Finish, which runs on this thread after the work has ended.
  WaitCursor wait;
  return writer.Finish();
}

void ImportDeck(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window,
                const std::function<void(int)>& selectDeck) {
  // Importing during a deal is refused without a message.
  if (state.flags.DealInProgress) return;
  const QString path = AskDeckSource(window);
  if (path.isEmpty()) return;
  DeckSourceResult opened;
  {
    WaitCursor wait;
    // The inner scope ends the wait cursor before any message box appears.
    opened = OpenDeckSource(path);
  }
  if (opened.status != ImportStatus::Done) {
    messages.Show(opened.error + QStringLiteral("\nNothing was imported."), kImportTitle, MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  const DeckDescription description = DescriptionFor(opened.source);
  DeckMapping mapping(opened.source.pictures, HintsFrom(description));
  // The matching dialog edits mapping in place. The import stops unless the dialog is accepted and
  // every card ends up matched.
  if (!mapping.Complete()) {
    DeckMappingF matching(mapping, opened.source.root, window);
    if (matching.exec() != QDialog::Accepted || !mapping.Complete()) return;
  }
  const QString name = AskDeckName(window, messages, opened.source.suggestedName.trimmed(), state.deck.DeckCaptions);
  if (name.isEmpty()) return;
  // The note is taken here because opened.source is moved into the writer on the next line.
  const QString skipped = SkippedFilesNote(opened.source, mapping);
  DeckWriter writer(std::move(opened.source), mapping, description, name, state.folders.userDecks);
  const DeckWriter::Outcome outcome = WriteWithProgress(writer, window);
  if (outcome.status != ImportStatus::Done) {
    messages.Show(outcome.error, kImportTitle, MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  // Passes the new deck's name where ReloadDecks looks for a folder. The new deck is chosen only
  // if a folder bears that name, ignoring case; otherwise the first deck is chosen.
  ReloadDecks(menus, state, messages, window, selectDeck, name);
  messages.Show(QStringLiteral("The deck \"%1\" was imported into\n%2\n%3").arg(name, outcome.folder, skipped), kImportTitle,
                MessageButtons::Ok, MessageIcon::Information);
}

void ManageDecks(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window,
                 const std::function<void(int)>& selectDeck) {
  if (state.flags.DealInProgress) return;
  const auto askName = [window](const QString& present) {
    bool ok = false;
    const QString name = QInputDialog::getText(window, QStringLiteral("Rename Deck"), QStringLiteral("New name of the deck:"),
                                               QLineEdit::Normal, present, &ok);
    return ok ? name : QString();
  };
  DeckManagerF dialog(state.deck.DeckCaptions, state.folders.userDecks, state.AppPath, messages, askName, window);
  dialog.exec();
  if (!dialog.changed()) return;
  QString current = state.deck.DeckName;
  // If the manager renamed the current deck, its old name maps to the new one, and that new name
  // is then looked up as a folder.
  if (auto renamed = dialog.renamed().find(current); renamed != dialog.renamed().end()) current = renamed->second;
  ReloadDecks(menus, state, messages, window, selectDeck, current);
}

void ExportCurrentDeck(ProgramState& state, Messages& messages, QWidget* window) {
  if (state.flags.DealInProgress) return;
  const QString parent = QFileDialog::getExistingDirectory(
      window, QStringLiteral("Export Deck: choose the folder to write the deck into"),
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QFileDialog::DontUseNativeDialog);
  if (parent.isEmpty()) return;
  const int index = state.deck.DeckIndex;
  // Only a user deck is asked for its own description, and the index is checked before the
  // captions are read.
  const bool own = index >= 0 && index < state.deck.DeckCount() && state.deck.DeckCaptions[static_cast<size_t>(index)].UserDeck;
  DeckDescription description = own ? UserDeckDescription(state.deck.DeckPath) : DeckDescription{};
  // With no name in the description, the export uses the deck's caption, or DeckName when the
  // index is out of range.
  if (description.name.isEmpty())
    description.name = index >= 0 && index < state.deck.DeckCount() ? state.deck.DeckCaptions[static_cast<size_t>(index)].Caption
                                                                    : state.deck.DeckName;
  ExportOutcome outcome;
  {
    WaitCursor wait;
    outcome = ExportDeck(state.deck.DeckPath, state.deck.Cards, description, parent);
  }
  if (!outcome.ok) {
    messages.Show(outcome.error, QStringLiteral("Export Deck"), MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  messages.Show(QStringLiteral("The deck \"%1\" was written as a deck folder with deck.toml:\n%2").arg(description.name, outcome.folder),
                QStringLiteral("Export Deck"), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

void ConnectDeckMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window,
                      std::function<void(int)> selectDeck) {
  // Each action is owned by window and added to deckCommands. run is called in window's context
  // when the action is triggered.
  const auto command = [&](const QString& text, const QString& name, auto run) {
    auto* action = new QAction(text, window);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, window, run);
    menus.deckCommands.push_back(action);
  };
  command(QStringLiteral("&Import Deck..."), QStringLiteral("mnuImportDeck"),
          [&menus, &state, &messages, window, selectDeck] { ImportDeck(menus, state, messages, window, selectDeck); });
  command(QStringLiteral("&Manage Decks..."), QStringLiteral("mnuManageDecks"),
          [&menus, &state, &messages, window, selectDeck] { ManageDecks(menus, state, messages, window, selectDeck); });
  command(QStringLiteral("&Export Deck..."), QStringLiteral("mnuExportDeck"),
          [&state, &messages, window] { ExportCurrentDeck(state, messages, window); });
}

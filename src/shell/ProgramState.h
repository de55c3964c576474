#pragma once

#include "cards/CurrentDeck.h"
#include "components/ProgramFolders.h"
#include "components/ScreenScale.h"
#include "components/TarotRandom.h"
#include "components/WindowPlacement.h"
#include "draw/TableTop.h"
#include "interp/ComposerSources.h"
#include "interp/QuestionState.h"
#include "journal/TableJournal.h"
#include "reading/DeckInPlay.h"
#include "reading/CardPointer.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"
#include "reading/TableView.h"
#include "readingfiles/ReadingCommands.h"
#include "shell/Settings.h"

#include <QString>
#include <utility>

// The menu options and output paths that the settings file keeps.
struct ProgramOptions {
  QString HTMLPath;
  QString HTMLDeckPath;
  bool AstroKeysOn = false;
  bool AutoQuestionOn = true;
  bool SoundsOn = true;
  bool ReversedMeaningsOn = false;  // reversed cards show their reversed meaning
  bool ScaleTableOn = false;        // the table grows with a window larger than 800 x 600
  bool KeepEveryReadingOn = false;  // each reading dealt complete goes into the journal
  bool AskKeepInJournalOn = true;   // a reading about to be lost asks to be kept in the journal
};

// Everything that lives for the whole run, composed from the parts each library owns. One
// object, owned by the application; functions below the shell take only the parts they need.
struct ProgramState {
  // The program's folder, without a trailing separator: the shipped data is read from here.
  QString AppPath;
  // Where the user's files are written (settings, database, readings, reports, temporary
  // files, mail log); set with AppPath by SetFolders or SetAppPath.
  ProgramFolders folders;

  DeckInPlay deckInPlay;
  ReadingLayout reading;
  TableGeometry geometry;
  RunFlags flags;
  ScreenScale scale;
  QuestionState question;
  KeptReading keptReading;  // the reading as last saved or loaded
  CurrentDeck deck;
  TableTop tableTop;
  ProgramOptions options;
  StoredOptionNumbers storedOptions;
  TableJournal journal;  // the journal's notes on the reading on the table

  // Tarot.ini was too large to read at start: this run writes nothing over it.
  bool SettingsLeftAlone = false;

  bool BatchMode = false;
  QString BatchFile;
  bool MailLogOn = false;  // "/D": the SMTP debug log ERRORLOG.TXT

  TarotRandom Random;

  void SetFolders(ProgramFolders chosen) {
    folders = std::move(chosen);
    AppPath = folders.appPath;
  }
  // Everything in `path`, as in a build folder or a portable copy.
  void SetAppPath(const QString& path) { SetFolders(ProgramFolders::InAppPath(path)); }

  QString SettingsPath() const { return folders.settingsFile; }
  PlacementStore Placements() { return PlacementStore{scale, SettingsPath(), flags.Busy}; }
  ComposerSources Sources() const { return ComposerSources{folders, deck, question, options.AstroKeysOn, options.ReversedMeaningsOn}; }
  TableParts Table() { return TableParts{AppPath, deck, geometry, reading, deckInPlay, tableTop, options.SoundsOn}; }
  PointerParts Hand() { return PointerParts{reading, geometry, deckInPlay, Random, flags}; }
  ReadingFileParts Files() { return ReadingFileParts{folders, reading, deckInPlay, question, keptReading}; }
  JournalTableParts Journal() { return JournalTableParts{reading, deckInPlay, question, deck, journal}; }
};

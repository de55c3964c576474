#pragma once

#include <QString>

// Where the program reads what it ships and writes what the user makes. The one place that
// decides it: every writer (settings, the database the spread designer changes, readings,
// reports, temporary and work files, the mail log) takes its folder from here.
//
// A program folder that is the program's own to write in (a build folder, a portable copy,
// TAROT_APP_PATH) keeps everything inside it, in the layout the program always had. An
// installed program (its data under <prefix>/share) or a folder the user cannot write in
// keeps the user's files in the user's own (XDG) folders; see ForUser.
struct ProgramFolders {
  QString appPath;         // the shipped data tree: decks, tiles, art, sounds, help, key files
  bool userFolders = false;  // true when the user's files live outside appPath

  QString settingsFile;    // Tarot.ini
  QString databaseFolder;  // the folder of RIdara.db that every reader opens
  QString userDatabaseFolder;  // where the designer's copy of the database goes
  QString readings;        // default folder of reading files
  QString output;          // RTF and HTML report files
  QString temp;            // the viewer's, batch run's and mail's work files
  QString mailLog;         // folder of the SMTP log ERRORLOG.TXT
  QString userDecks;       // the decks the user imports, with their list

  // A work file in the temporary folder ("Tarot.rtf", "TarotRdg.rtf", ...).
  QString TempFile(const QString& name) const { return temp + u'/' + name; }
  // The reading journal: beside the user's copy of the database, never the shipped file.
  QString JournalFile() const { return userDatabaseFolder + QStringLiteral("/Journal.db"); }
  // The batch command file named on the command line: an absolute name as given; a relative one
  // inside the program folder when that is the user's own, else in the current folder.
  QString CommandFile(const QString& name) const;

  // Everything inside `appPath`, as the program always kept it.
  static ProgramFolders InAppPath(const QString& appPath);
  // The user's folders for shipped data in `appPath`, from the XDG variables and HOME:
  //   settings      $XDG_CONFIG_HOME/keswin-tarot/Tarot.ini         (~/.config)
  //   database copy $XDG_DATA_HOME/keswin-tarot/RIdara.db           (~/.local/share)
  //   mail log      $XDG_STATE_HOME/keswin-tarot/ERRORLOG.TXT        (~/.local/state)
  //   own decks     $XDG_DATA_HOME/keswin-tarot/Decks
  //   readings      <documents>/Keswin Tarot/Readings
  //   reports       <documents>/Keswin Tarot/Output
  //   temporary     $XDG_RUNTIME_DIR/keswin-tarot, else $XDG_CACHE_HOME/keswin-tarot/temp
  // The database is read from the shipped file until the user's copy exists.
  static ProgramFolders ForUser(const QString& appPath);
  // The folders of this run: the program folder found by LocateAppPath, kept when it is the
  // program's own and writable, else the user's folders.
  static ProgramFolders ForThisRun();
};

// The program folder and whether it is an installation shared by every user.
struct AppLocation {
  QString path;
  bool installed = false;
};
// TAROT_APP_PATH when set; else the executable's folder when the data tree lies beside it
// (a build folder or a portable copy); else the installed data folder, found relative to the
// executable (<prefix>/bin -> <prefix>/share/keswin-tarot), so a staged install works too.
AppLocation LocateAppPath();

// True when a file can be created in the folder (it is made when missing).
bool IsWritableFolder(const QString& folder);

// Makes the user's copy of the shipped database when the folders call for one and it is not
// there yet, and points databaseFolder at it. Empty on success; else why it failed (the
// program then goes on reading the shipped file).
QString PrepareUserDatabase(ProgramFolders& folders);

#pragma once

#include <QString>

struct ProgramFolders;
#include <QStringList>
#include <QtGlobal>
#include <optional>

// What the program's command line asks for. Only a command line that begins with the switch
// "/cmd" (any letter case) asks for a batch run; its rest, without outer blanks, names the
// command file.
struct BatchSwitch {
  bool BatchMode = false;
  QString BatchFile;
};
BatchSwitch ParseBatchSwitch(const QString& commandLine);
// "--help" or "--version" as the only argument: the text to print on standard output before
// ending with status 0; nothing for any other command line.
std::optional<QString> InformationRequested(const QStringList& arguments, const QString& version);
// The arguments as one command line, joined by blanks.
QString CommandLineText(const QStringList& arguments);
// The command file: an absolute name as it stands, any other relative to the program's folder
// (to the current folder when the user's files live in the user's folders).
QString BatchCommandPath(const ProgramFolders& folders, const QString& batchFile);

// What to produce.
enum class BatchOutputKind { Printer = 0, RtfFile = 1, HtmlFile = 2, PdfFile = 3 };

// The "QZ Tarot" section of a command file, with the defaults for missing or empty keys.
struct BatchCommand {
  QString UserName;
  QString DeckName = QStringLiteral("Dovra");
  int DeckIndex = 0;
  qint32 SpreadId = 1;
  QString Question;
  QString Categories;
  int Output = 0;
  int ShuffleCount = 0;
  // Makes every random draw of the run, and so its files, repeatable.
  std::optional<quint32> Seed;
  // "Keep In Journal": the reading goes into the reading journal, tagged "batch".
  bool KeepInJournal = false;
};
BatchCommand ReadBatchCommand(const class IniFile& file);

inline constexpr char kBatchSection[] = "QZ Tarot";

// The command file at `path`, or nothing with `why` saying so: a file that is missing
// ("File Not Found: " and the path), that cannot be read (a folder, a pipe, a device, too large,
// not permitted) or that has no "QZ Tarot" section.
std::optional<BatchCommand> LoadBatchCommand(const QString& path, QString& why);

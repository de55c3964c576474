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
// The arguments as one command line, joined by blanks.
QString CommandLineText(const QStringList& arguments);
// The command file: its name is taken relative to the program's folder.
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

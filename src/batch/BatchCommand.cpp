/*
 * Reads the program's command line and a batch command file. ParseBatchSwitch spots the "/cmd"
 * switch and its file name, and BatchCommandPath turns that name into a path. LoadBatchCommand
 * then loads the file as INI text and refuses it when it is missing, unreadable or lacks the batch
 * section. Otherwise ReadBatchCommand reads the section's keys into a BatchCommand, keeping the
 * defaults for keys that are empty.
 */
#include "batch/BatchCommand.h"

#include "components/Ini.h"
#include "components/NumberText.h"
#include "components/Paths.h"
#include "components/ProgramFolders.h"

#include <QDir>

BatchSwitch ParseBatchSwitch(const QString& commandLine) {
  BatchSwitch result;
  if (!commandLine.startsWith(QStringLiteral("/cmd"), Qt::CaseInsensitive)) return result;
  result.BatchMode = true;
  // The rest after the four switch letters is taken even with no blank between them: "/CMD
  // job.ini " and "/cmdjob.ini" both name "job.ini".
  result.BatchFile = commandLine.mid(4).trimmed();
  return result;
}

std::optional<QString> InformationRequested(const QStringList& arguments, const QString& version) {
  // Exactly one argument is needed, so "--help --version" asks for nothing.
  if (arguments.size() != 1) return std::nullopt;
  if (arguments[0] == u"--version") return QStringLiteral("Keswin Tarot %1\n").arg(version);
  if (arguments[0] != u"--help") return std::nullopt;
  return QStringLiteral(
      "Usage: keswin-tarot [/D]\n"
      "       keswin-tarot /cmd COMMAND-FILE\n"
      "       keswin-tarot --help | --version\n"
      "\n"
      "Lays out and reads tarot cards in a window.\n"
      "\n"
      "  /D                 log each e-mail sending to ERRORLOG.TXT\n"
      "  /cmd COMMAND-FILE  make one reading as the command file's [QZ Tarot] section says,\n"
      "                     without the main window, and end; a relative name is taken in the\n"
      "                     program folder (for an installed program, in the current folder)\n"
      "  --help             show this text and end\n"
      "  --version          show the version and end\n"
      "\n"
      "Batch exit status: 0 done, 2 command file missing, unreadable or without its section,\n"
      "3 spread or texts could not be read, 4 output not written, 5 nothing printed.\n"
      "See keswin-tarot(1) for the command file's keys.\n");
}

QString CommandLineText(const QStringList& arguments) { return arguments.join(u' '); }

QString BatchCommandPath(const ProgramFolders& folders, const QString& batchFile) {
  // The name is placed by folders.CommandFile and cleaned of "." and ".." parts before ResolvePath
  // sees it.
  return ResolvePath(QDir::cleanPath(folders.CommandFile(batchFile)));
}

std::optional<BatchCommand> LoadBatchCommand(const QString& path, QString& why) {
  const IniFile file = IniFile::Load(path);
  // The reader's "does not exist" refusal gets its own message; any other refusal is quoted in a
  // sentence with the path.
  if (file.unreadable() == u"does not exist") {
    why = QStringLiteral("File Not Found: ") + path;
  } else if (!file.unreadable().isEmpty()) {
    why = QStringLiteral("The command file %1 %2; nothing was done.").arg(path, file.unreadable());
  } else if (!file.HasSection(QString::fromLatin1(kBatchSection))) {
    // Binary, UTF-16 or any other file that is no command file: nothing it might mean is run.
    why = QStringLiteral("The command file %1 has no [%2] section; nothing was done.")
              .arg(path, QString::fromLatin1(kBatchSection));
  } else {
    return ReadBatchCommand(file);
  }
  return std::nullopt;
}

BatchCommand ReadBatchCommand(const IniFile& file) {
  const QString section = QString::fromLatin1(kBatchSection);
  auto text = [&](const char* key) { return file.ReadString(section, QString::fromLatin1(key)); };
  // Only a missing or empty key falls back; any other text goes to LenientNumber, even text that
  // is no number.
  auto number = [&](const char* key, qint64 fallback) {
    const QString value = text(key);
    return value.isEmpty() ? fallback : LenientNumber(value);
  };
  BatchCommand command;
  command.UserName = text("User Name");
  // An empty Deck Name keeps BatchCommand's default deck name.
  if (const QString deck = text("Deck Name"); !deck.isEmpty()) command.DeckName = deck;
  command.DeckIndex = ClampToInt16(number("Deck Index", 0));
  command.SpreadId = ClampToInt32(number("Spread", 1));
  // A Spread key that reads as 0 runs spread 1, just as a missing key does.
  if (command.SpreadId == 0) command.SpreadId = 1;
  command.Question = text("Question").trimmed();
  command.Categories = text("Category").trimmed();
  command.Output = ClampToInt16(number("Output", 0));
  command.ShuffleCount = ClampToInt16(number("Shuffle Count", 0));
  // Any non-zero number turns the journal on, negative ones included.
  command.KeepInJournal = number("Keep In Journal", 0) != 0;
  if (const QString seed = text("Seed"); !seed.isEmpty()) {
    // Only the low 32 bits are kept: 4294967297 gives seed 1, and -1 gives 4294967295.
    command.Seed = static_cast<quint32>(LenientNumber(seed) & 0xFFFFFFFF);
  }
  return command;
}

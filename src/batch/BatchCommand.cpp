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
  result.BatchFile = commandLine.mid(4).trimmed();
  return result;
}

QString CommandLineText(const QStringList& arguments) { return arguments.join(u' '); }

QString BatchCommandPath(const ProgramFolders& folders, const QString& batchFile) {
  return ResolvePath(QDir::cleanPath(folders.CommandFile(batchFile)));
}

BatchCommand ReadBatchCommand(const IniFile& file) {
  const QString section = QString::fromLatin1(kBatchSection);
  auto text = [&](const char* key) { return file.ReadString(section, QString::fromLatin1(key)); };
  auto number = [&](const char* key, qint64 fallback) {
    const QString value = text(key);
    return value.isEmpty() ? fallback : LenientNumber(value);
  };
  BatchCommand command;
  command.UserName = text("User Name");
  if (const QString deck = text("Deck Name"); !deck.isEmpty()) command.DeckName = deck;
  command.DeckIndex = ClampToInt16(number("Deck Index", 0));
  command.SpreadId = ClampToInt32(number("Spread", 1));
  if (command.SpreadId == 0) command.SpreadId = 1;
  command.Question = text("Question").trimmed();
  command.Categories = text("Category").trimmed();
  command.Output = ClampToInt16(number("Output", 0));
  command.ShuffleCount = ClampToInt16(number("Shuffle Count", 0));
  command.KeepInJournal = number("Keep In Journal", 0) != 0;
  if (const QString seed = text("Seed"); !seed.isEmpty()) {
    command.Seed = static_cast<quint32>(LenientNumber(seed) & 0xFFFFFFFF);
  }
  return command;
}

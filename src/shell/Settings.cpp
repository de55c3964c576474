/*
 * Reads and writes the program's settings file: LoadSettings fills ProgramState once at start,
 * SaveSettings writes it back, and SaveSettingsAtExit wraps the save so that a file marked
 * SettingsLeftAlone at load is never written. Options are read through Option, which remembers the
 * number found, and written through OptionText, which gives that number back while the option is
 * unchanged. Numbers are read leniently and clamped into their fields, and missing keys fall back
 * to defaults. The save loads the file as it stands and then writes its own keys into it.
 */
#include "shell/Settings.h"

#include "components/Ini.h"
#include "components/BusyScope.h"
#include "components/Messages.h"
#include "components/NumberText.h"
#include "components/Paths.h"
#include "draw/TableTop.h"
#include "shell/ProgramState.h"

#include <QFileInfo>
#include <QWidget>
#include <cmath>

namespace {

const QString kDeckSection = QStringLiteral("Tarot Deck");
const QString kTableSection = QStringLiteral("Table Top");
const QString kMainWindowSection = QStringLiteral("Tarot Window");

// Reads a key as a number, or the default when it reads as empty.
qint64 NumberOr(const IniFile& ini, const QString& section, const QString& key, qint64 fallback) {
  const QString text = ini.ReadString(section, key);
  // Any text that is not empty goes to LenientNumber, so a key that is present but unreadable
  // yields LenientNumber's result, not the fallback.
  return text.isEmpty() ? fallback : LenientNumber(text);
}

// Reads an option, remembering the number that was stored.
bool Option(const IniFile& ini, const QString& key, bool fallback, std::optional<qint64>& stored) {
  const QString text = ini.ReadString(kDeckSection, key);
  // Any nonzero number turns the option on: a stored 5 reads as on, and 5 is kept in stored for
  // the save.
  stored = text.isEmpty() ? std::nullopt : std::optional<qint64>(LenientNumber(text));
  return stored ? *stored != 0 : fallback;
}

// An option still as it was read keeps its stored number; a changed one is written as 0 or 1.
QString OptionText(bool on, const std::optional<qint64>& stored) {
  // Example: stored 5 and still on is written as 5; stored 5 but now off is written as 0; with
  // nothing stored, on is written as 1.
  if (stored && (*stored != 0) == on) return QString::number(*stored);
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

QString ColorText(quint32 color) {
  // Only the low 28 bits fit in 7 hex digits, zero-padded: 0xFF00 becomes &H000FF00 and 0x12345678
  // becomes &H2345678.
  return QStringLiteral("&H%1").arg(color & 0xFFFFFFFu, 7, 16, QLatin1Char('0')).toUpper();
}

void LoadSettings(ProgramState& state, QWidget* mainWindow) {
  BusyScope busy(state.flags.Busy);
  const IniFile ini = IniFile::Load(state.SettingsPath());
  // From here on, SaveSettingsAtExit will not write this file.
  state.SettingsLeftAlone = ini.tooLarge();

  state.deck.DeckName = ini.ReadString(kDeckSection, QStringLiteral("Deck Name"));
  if (state.deck.DeckName.isEmpty()) state.deck.DeckName = QStringLiteral("dovra");
  // Deck Index is clamped into 16 bits and Last Spread into 32; a stored spread of 0, or an empty
  // key, gives spread 1.
  state.deck.DeckIndex = ClampToInt16(NumberOr(ini, kDeckSection, QStringLiteral("Deck Index"), 0));
  state.reading.LastSpreadId = ClampToInt32(NumberOr(ini, kDeckSection, QStringLiteral("Last Spread"), 1));
  if (state.reading.LastSpreadId == 0) state.reading.LastSpreadId = 1;
  StoredOptionNumbers& stored = state.storedOptions;
  state.deckInPlay.ReversedOn = Option(ini, QStringLiteral("Reversed Cards"), false, stored.ReversedCards);
  state.options.AstroKeysOn = Option(ini, QStringLiteral("Astro Keys"), false, stored.AstroKeys);
  state.options.AutoQuestionOn = Option(ini, QStringLiteral("Auto Question"), true, stored.AutoQuestion);
  state.options.SoundsOn = Option(ini, QStringLiteral("Sounds"), true, stored.Sounds);
  state.options.ReversedMeaningsOn =
      Option(ini, QStringLiteral("Reversed Meanings"), false, stored.ReversedMeanings);
  state.deckInPlay.DealFaceDownOn = Option(ini, QStringLiteral("Deal Face Down"), false, stored.DealFaceDown);
  state.options.ScaleTableOn = Option(ini, QStringLiteral("Scale Table"), false, stored.ScaleTable);
  state.options.KeepEveryReadingOn = Option(ini, QStringLiteral("Keep Every Reading"), false, stored.KeepEveryReading);
  state.options.AskKeepInJournalOn = Option(ini, QStringLiteral("Ask Keep In Journal"), true, stored.AskKeepInJournal);
  const qint64 category = NumberOr(ini, kDeckSection, QStringLiteral("Last Category"), 1);
  // Categories 0 to kCategoryCount are accepted; anything outside that range, such as -1 or
  // kCategoryCount + 1, reverts to 1.
  state.question.CurrentCategory = category >= 0 && category <= kCategoryCount ? static_cast<int>(category) : 1;
  state.options.HTMLPath = ini.ReadString(kDeckSection, QStringLiteral("HTML Path"));
  // The old default address is treated as if nothing were stored, giving the current empty
  // default.
  if (state.options.HTMLPath.isEmpty() || state.options.HTMLPath == QLatin1String(kOldDefaultHTMLPath)) {
    state.options.HTMLPath = QString::fromLatin1(kDefaultHTMLPath);
  }
  // Picture addresses are formed as HTMLPath & DeckName & "/", so a path must end in a separator;
  // an empty one (pictures copied beside the report) stays empty.
  if (!state.options.HTMLPath.isEmpty() && !state.options.HTMLPath.endsWith(u'/') &&
      !state.options.HTMLPath.endsWith(u'\\')) {
    state.options.HTMLPath += u'/';
  }
  // With HTMLPath "pics/" and deck dovra this is "pics/dovra/"; an empty HTMLPath gives "dovra/".
  state.options.HTMLDeckPath = state.options.HTMLPath + state.deck.DeckName + u'/';

  state.tableTop.BackgroundFile =
      TableTopFileFromStore(ini.ReadString(kTableSection, QStringLiteral("Background File")), state.AppPath);
  const QString style = ini.ReadString(kTableSection, QStringLiteral("Background Style"));
  // With no style stored, ResetTableTop sets the table top, and none of the stored colours are
  // read.
  if (style.isEmpty()) {
    ResetTableTop(state.tableTop, state.AppPath);
  } else {
    state.tableTop.BackgroundStyle = ClampToInt16(LenientNumber(style));
    auto color = [&](const QString& key, quint32 fallback) {
      const QString text = ini.ReadString(kTableSection, key);
      // Colours are read with LenientNumber and cast to unsigned 32 bits; an empty key keeps that
      // colour's default.
      return text.isEmpty() ? fallback : static_cast<quint32>(LenientNumber(text));
    };
    state.tableTop.BackgroundColor = color(QStringLiteral("Background Color"), kDefaultBackgroundColor);
    state.tableTop.ForegroundColor = color(QStringLiteral("Foreground Color"), kDefaultForegroundColor);
    state.tableTop.MaximizeColor = color(QStringLiteral("Maximize Color"), kDefaultMaximizeColor);
  }

  // The card picture size is fixed here, not read from the file.
  state.geometry.CardPicW = 64;
  state.geometry.CardPicH = 112;

  if (mainWindow && IsNormalWindow(*mainWindow)) {
    RestoreWindowPlacement(state.Placements(), ini, *mainWindow, kMainWindowSection, true);
  }
}

void ReportSettingsLeftAlone(const ProgramState& state, Messages& messages) {
  // The message names the file and the IniFile::kMaxBytes limit it exceeded.
  if (!state.SettingsLeftAlone) return;
  messages.Show(QStringLiteral("The settings file\n%1\nis larger than %2 bytes, more than any settings file "
                               "holds, and was not read. The program starts with its default settings; "
                               "the file is left as it is and the settings of this session are not saved.")
                    .arg(state.SettingsPath())
                    .arg(IniFile::kMaxBytes),
                QStringLiteral("Settings Not Read"), MessageButtons::Ok, MessageIcon::Warning);
}

void SaveSettingsAtExit(ProgramState& state, QWidget* mainWindow, Messages& messages) {
  // SaveSettings itself does not check SettingsLeftAlone; the rule against writing over such a
  // file is kept here.
  if (state.SettingsLeftAlone) return;
  QString error;
  if (SaveSettings(state, mainWindow, &error)) return;
  messages.Show(QStringLiteral("The settings could not be saved in\n%1\n\n%2").arg(state.SettingsPath(), error),
                QStringLiteral("Settings Not Saved"), MessageButtons::Ok, MessageIcon::Warning);
}

bool SaveSettings(ProgramState& state, QWidget* mainWindow, QString* error) {
  // The file is loaded afresh at save time rather than reusing what LoadSettings read, so the
  // write starts from the file's current contents.
  IniFile ini = IniFile::Load(state.SettingsPath());
  if (mainWindow && IsNormalWindow(*mainWindow)) SaveWindowPlacement(state.scale, *mainWindow, kMainWindowSection, ini);

  ini.WriteString(kDeckSection, QStringLiteral("Deck Name"), state.deck.DeckName);
  ini.WriteString(kDeckSection, QStringLiteral("Deck Index"), QString::number(state.deck.DeckIndex));
  // Large Deck is written as 0 on every save, whatever the file held.
  ini.WriteString(kDeckSection, QStringLiteral("Large Deck"), QStringLiteral("0"));
  // The spread is read into LastSpreadId but written from SpreadId, so the next LoadSettings takes
  // the spread in use at save time as its LastSpreadId.
  ini.WriteString(kDeckSection, QStringLiteral("Last Spread"), QString::number(state.reading.SpreadId));
  const StoredOptionNumbers& stored = state.storedOptions;
  ini.WriteString(kDeckSection, QStringLiteral("Reversed Cards"), OptionText(state.deckInPlay.ReversedOn, stored.ReversedCards));
  ini.WriteString(kDeckSection, QStringLiteral("Astro Keys"), OptionText(state.options.AstroKeysOn, stored.AstroKeys));
  ini.WriteString(kDeckSection, QStringLiteral("Auto Question"), OptionText(state.options.AutoQuestionOn, stored.AutoQuestion));
  ini.WriteString(kDeckSection, QStringLiteral("Sounds"), OptionText(state.options.SoundsOn, stored.Sounds));
  ini.WriteString(kDeckSection, QStringLiteral("Reversed Meanings"),
                  OptionText(state.options.ReversedMeaningsOn, stored.ReversedMeanings));
  ini.WriteString(kDeckSection, QStringLiteral("Deal Face Down"),
                  OptionText(state.deckInPlay.DealFaceDownOn, stored.DealFaceDown));
  ini.WriteString(kDeckSection, QStringLiteral("Scale Table"), OptionText(state.options.ScaleTableOn, stored.ScaleTable));
  ini.WriteString(kDeckSection, QStringLiteral("Keep Every Reading"),
                  OptionText(state.options.KeepEveryReadingOn, stored.KeepEveryReading));
  ini.WriteString(kDeckSection, QStringLiteral("Ask Keep In Journal"),
                  OptionText(state.options.AskKeepInJournalOn, stored.AskKeepInJournal));
  ini.WriteString(kDeckSection, QStringLiteral("Last Category"), QString::number(state.question.CurrentCategory));
  ini.WriteString(kDeckSection, QStringLiteral("HTML Path"), state.options.HTMLPath);

  // A stored value that still stands for the picture in use is written back as it was, so a
  // picture that cannot be shown now (or a value that does not decode) keeps the user's choice.
  const QString storedFile = ini.ReadString(kTableSection, QStringLiteral("Background File"));
  if (storedFile.isEmpty() || TableTopFileFromStore(storedFile, state.AppPath) != state.tableTop.BackgroundFile) {
    ini.WriteString(kTableSection, QStringLiteral("Background File"),
                    TableTopFileToStore(state.tableTop.BackgroundFile, state.AppPath));
  }
  ini.WriteString(kTableSection, QStringLiteral("Background Style"), QString::number(state.tableTop.BackgroundStyle));
  // Colours always go out in ColorText's &H form, whatever form they were read in.
  ini.WriteString(kTableSection, QStringLiteral("Background Color"), ColorText(state.tableTop.BackgroundColor));
  ini.WriteString(kTableSection, QStringLiteral("Foreground Color"), ColorText(state.tableTop.ForegroundColor));
  ini.WriteString(kTableSection, QStringLiteral("Maximize Color"), ColorText(state.tableTop.MaximizeColor));
  // The user's settings folder of a shared install may not have been made yet.
  EnsureFolder(QFileInfo(state.SettingsPath()).path());
  // Returns false with the reason in error when the write fails; SaveSettingsAtExit turns that
  // into a message.
  return ini.Save(state.SettingsPath(), error);
}


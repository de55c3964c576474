/*
 * Converts journal entries to and from a versioned JSON document, writes a spreadsheet view of
 * them, and saves bytes to disk. Export runs JournalToJson, which builds one object per entry with
 * EntryObject. Import runs JournalFromJson, which checks size, syntax, format name, version and
 * entry count, then hands each entry to EntryFrom, where the Fields reader checks every value. The
 * Fields readers for an entry, its positions and their cards all write into one problem string, so
 * only the first fault is reported and any fault drops the whole import. JournalToCsv is a one-way
 * view that names the cards, and WriteJournalFile saves whatever bytes it is given.
 */
#include "journal/JournalFiles.h"

#include "cards/CardCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimeZone>
#include <cmath>

namespace {

constexpr char kFormatName[] = "Keswin Tarot journal";
constexpr int kFormatVersion = 1;
// Limits checked on import; a value over any of them refuses the whole file rather than being cut
// short.
constexpr int kMaxEntries = 2'000'000;
constexpr int kMaxPositions = 200;
constexpr int kMaxShortText = 4000;     // names, questions, labels, comments, lists
constexpr int kMaxNoteText = 1'000'000;  // notes
constexpr int kMaxTags = 100;

// Written in UTC with milliseconds so that EntryFrom can parse it with the same ISO format and the
// instant is the same whatever the local time zone.
QString IsoDate(const QDateTime& when) { return when.toUTC().toString(Qt::ISODateWithMs); }

// The keys here must match the ones EntryFrom reads; a key renamed on one side only would import
// as its default with no problem reported, because missing keys are not errors.
QJsonObject EntryObject(const JournalEntry& entry) {
  QJsonArray positions;
  for (const JournalPosition& position : entry.positions) {
    QJsonArray cards;
    for (int slot = 0; slot < 4; ++slot) {
      const JournalCard& card = position.cards[static_cast<size_t>(slot)];
      // An untouched slot is left out, so a position with only slot 1 filled writes a single card
      // object carrying "slot": 1, and the import puts it back in slot 1.
      if (card.card == 0 && card.note.isEmpty() && !card.faceDown) continue;
      cards.append(QJsonObject{{QStringLiteral("slot"), slot},
                               {QStringLiteral("card"), card.card},
                               {QStringLiteral("faceDown"), card.faceDown},
                               {QStringLiteral("note"), card.note}});
    }
    positions.append(QJsonObject{{QStringLiteral("label"), position.label},
                                 {QStringLiteral("comment"), position.comment},
                                 {QStringLiteral("categories"), position.categories},
                                 {QStringLiteral("row"), static_cast<double>(position.row)},
                                 {QStringLiteral("col"), static_cast<double>(position.col)},
                                 {QStringLiteral("cards"), cards}});
  }
  QJsonArray deck;
  // Each byte goes out as a number from 0 to 255 through unsigned char; the import accepts only
  // whole numbers from 1 to 78.
  for (char byte : entry.deckString) deck.append(static_cast<int>(static_cast<unsigned char>(byte)));
  return QJsonObject{{QStringLiteral("uid"), entry.uid},
                     {QStringLiteral("made"), IsoDate(entry.made)},
                     {QStringLiteral("name"), entry.name},
                     {QStringLiteral("question"), entry.question},
                     {QStringLiteral("categories"), entry.categories},
                     {QStringLiteral("spreadId"), entry.spreadId},
                     {QStringLiteral("spreadName"), entry.spreadName},
                     {QStringLiteral("largeTable"), entry.largeTable},
                     {QStringLiteral("deck"), entry.deckName},
                     {QStringLiteral("deckSizeMode"), entry.deckSizeMode},
                     {QStringLiteral("reversedOn"), entry.reversedOn},
                     {QStringLiteral("reversePercent"), static_cast<double>(entry.reversePercent)},
                     {QStringLiteral("notes"), entry.notes},
                     {QStringLiteral("tags"), QJsonArray::fromStringList(entry.tags)},
                     {QStringLiteral("deckString"), deck},
                     {QStringLiteral("positions"), positions}};
}

// Reads fields of one JSON object, remembering the first thing wrong.
class Fields {
 public:
  Fields(const QJsonObject& object, QString& problem) : object_(object), problem_(problem) {}

  // A missing or null key gives an empty string with no problem; a wrong type or text over the
  // limit records a problem and also gives an empty string.
  QString Text(const char* key, int limit) {
    const QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isString()) return Wrong(key, "is not text"), QString();
    const QString text = value.toString();
    if (text.size() > limit) return Wrong(key, "is too long"), QString();
    return text;
  }
  double Number(const char* key, double low, double high, double fallback) {
    const QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return fallback;
    // Anything that is not a number becomes NaN here, so the isDouble and isfinite checks catch it
    // together with the range check.
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(number) || number < low || number > high) return Wrong(key, "is out of range"), fallback;
    return number;
  }
  int Whole(const char* key, int low, int high, int fallback = 0) {
    // Goes through Number, so range errors are reported there first. For slot 2.5 in 0..3, Number
    // returns 2.5, floor gives 2, and the value is refused with fallback 0.
    const double number = Number(key, low, high, fallback);
    if (number != std::floor(number)) return Wrong(key, "is not a whole number"), fallback;
    return static_cast<int>(number);
  }
  bool Flag(const char* key) {
    const QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return false;
    if (!value.isBool()) return Wrong(key, "is not true or false"), false;
    return value.toBool();
  }
  QJsonArray Array(const char* key, int limit) {
    const QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isArray()) return Wrong(key, "is not a list"), QJsonArray();
    const QJsonArray array = value.toArray();
    if (array.size() > limit) return Wrong(key, "has too many items"), QJsonArray();
    return array;
  }
  // Keeps only the first problem, so the earliest fault in an entry, even one in a nested position
  // or card, is the one reported.
  void Wrong(const char* key, const char* why) {
    if (problem_.isEmpty()) problem_ = QStringLiteral("\"%1\" %2").arg(QLatin1String(key), QLatin1String(why));
  }

 private:
  // Held by reference, so a Fields must not outlive its object; this is why EntryFrom keeps
  // positionObject and cardObject in named locals.
  const QJsonObject& object_;
  QString& problem_;
};

JournalEntry EntryFrom(const QJsonObject& object, QString& problem) {
  Fields fields(object, problem);
  JournalEntry entry;
  entry.uid = fields.Text("uid", 100);
  const QString made = fields.Text("made", 100);
  // An absent or empty date is not a problem, and made then keeps its default.
  if (!made.isEmpty()) {
    entry.made = QDateTime::fromString(made, Qt::ISODateWithMs);
    if (!entry.made.isValid()) fields.Wrong("made", "is not a date");
    entry.made = entry.made.toUTC();
  }
  entry.name = fields.Text("name", kMaxShortText);
  entry.question = fields.Text("question", kMaxShortText);
  entry.categories = fields.Text("categories", kMaxShortText);
  entry.spreadId = fields.Whole("spreadId", -2147483647, 2147483647);
  entry.spreadName = fields.Text("spreadName", kMaxShortText);
  entry.largeTable = fields.Whole("largeTable", 0, 1);
  entry.deckName = fields.Text("deck", kMaxShortText);
  entry.deckSizeMode = fields.Whole("deckSizeMode", 0, 2);
  entry.reversedOn = fields.Flag("reversedOn");
  // Unlike the other numbers this one is not forced to be whole, and it falls back to 28 when
  // absent.
  entry.reversePercent = static_cast<float>(fields.Number("reversePercent", 0, 101, 28));
  entry.notes = fields.Text("notes", kMaxNoteText);
  // Reading stops at the first bad tag; the problem then discards the entry, so the tags already
  // taken do not matter.
  for (const QJsonValue& tag : fields.Array("tags", kMaxTags)) {
    if (!tag.isString() || tag.toString().size() > kMaxShortText) {
      fields.Wrong("tags", "holds something that is not a short text");
      break;
    }
    entry.tags << tag.toString();
  }
  for (const QJsonValue& card : fields.Array("deckString", 78)) {
    const double number = card.toDouble(0);
    if (!card.isDouble() || number != std::floor(number) || number < 1 || number > 78) {
      fields.Wrong("deckString", "holds something that is not a card");
      break;
    }
    entry.deckString.append(static_cast<char>(number));
  }
  // Makes an absent or empty list come out as a non-null empty byte array rather than a null one.
  if (entry.deckString.isNull()) entry.deckString = QByteArray("");
  for (const QJsonValue& value : fields.Array("positions", kMaxPositions)) {
    if (!value.isObject()) {
      fields.Wrong("positions", "holds something that is not a position");
      break;
    }
    const QJsonObject positionObject = value.toObject();
    // Shares the entry's problem string, so a fault in a position or card refuses the same entry.
    Fields pos(positionObject, problem);
    JournalPosition position;
    position.label = pos.Text("label", kMaxShortText);
    position.comment = pos.Text("comment", kMaxShortText);
    position.categories = pos.Text("categories", kMaxShortText);
    position.row = static_cast<float>(pos.Number("row", -1000, 1000, 0));
    position.col = static_cast<float>(pos.Number("col", -1000, 1000, 0));
    for (const QJsonValue& cardValue : pos.Array("cards", 4)) {
      if (!cardValue.isObject()) {
        pos.Wrong("cards", "holds something that is not a card");
        break;
      }
      const QJsonObject cardObject = cardValue.toObject();
      Fields card(cardObject, problem);
      // A card without a slot goes to slot 0, and a later card with the same slot overwrites the
      // earlier one.
      const int slot = card.Whole("slot", 0, 3);
      JournalCard& into = position.cards[static_cast<size_t>(slot)];
      // Negative values are reversed cards, as JournalToCsv reads them.
      into.card = static_cast<qint16>(card.Whole("card", -78, 78));
      into.faceDown = card.Flag("faceDown");
      into.note = card.Text("note", kMaxNoteText);
    }
    entry.positions.push_back(std::move(position));
  }
  return entry;
}

// Quotes a field only when it holds a quote, comma, CR or LF, doubling inner quotes: He said "hi",
// becomes "He said ""hi"",".
QString CsvField(const QString& text) {
  if (!text.contains(QRegularExpression(QStringLiteral("[\",\\r\\n]")))) return text;
  return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QByteArray JournalToJson(const std::vector<JournalEntry>& entries) {
  QJsonArray list;
  for (const JournalEntry& entry : entries) list.append(EntryObject(entry));
  const QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormatName)},
                         {QStringLiteral("version"), kFormatVersion},
                         {QStringLiteral("entries"), list}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Checks run from cheapest to dearest: the byte size before parsing, then syntax, format name,
// version and entry count, and only then each entry.
JournalImport JournalFromJson(const QByteArray& bytes) {
  JournalImport result;
  if (bytes.size() > kMaxJournalFileBytes) {
    result.problem = QStringLiteral("The file is too large to be a journal.");
    return result;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    result.problem = QStringLiteral("The file is not a journal in JSON: %1.").arg(error.errorString());
    return result;
  }
  const QJsonObject root = document.object();
  if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName)) {
    result.problem = QStringLiteral("The file is not a Keswin Tarot journal.");
    return result;
  }
  const QJsonValue version = root.value(QStringLiteral("version"));
  // The version must be a number from 1 to kFormatVersion; a missing version and a fraction such
  // as 1.5 are refused alike.
  if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() > kFormatVersion) {
    result.problem = QStringLiteral("The journal file was written by a newer version of the program.");
    return result;
  }
  const QJsonValue entries = root.value(QStringLiteral("entries"));
  if (!entries.isArray() || entries.toArray().size() > kMaxEntries) {
    result.problem = QStringLiteral("The journal file holds no list of entries it can read.");
    return result;
  }
  const QJsonArray list = entries.toArray();
  result.entries.reserve(static_cast<size_t>(list.size()));
  for (qsizetype i = 0; i < list.size(); ++i) {
    QString problem;
    if (!list[i].isObject()) problem = QStringLiteral("it is not an entry");
    JournalEntry entry = problem.isEmpty() ? EntryFrom(list[i].toObject(), problem) : JournalEntry{};
    // All or nothing: the entries already read are dropped and the message counts from 1, so a
    // fault in list[0] reads "Entry 1".
    if (!problem.isEmpty()) {
      result.entries.clear();
      result.problem = QStringLiteral("Entry %1 of the journal file cannot be read: %2.").arg(i + 1).arg(problem);
      return result;
    }
    result.entries.push_back(std::move(entry));
  }
  return result;
}

// Cards are listed in position order and then slot order, with the card's sign turned into
// "(reversed)". Card notes are joined by newlines, which makes CsvField quote that field.
QByteArray JournalToCsv(const std::vector<JournalEntry>& entries, const CardNameTables& names) {
  QStringList lines{QStringLiteral("Date,Name,Question,Categories,Spread,Deck,Cards,Card notes,Notes,Tags")};
  for (const JournalEntry& entry : entries) {
    QStringList cards;
    QStringList cardNotes;
    for (const JournalPosition& position : entry.positions) {
      for (const JournalCard& card : position.cards) {
        if (card.card == 0) continue;
        QString text = position.label + QStringLiteral(": ") + Card_Name(names, std::abs(card.card));
        if (card.card < 0) text += QStringLiteral(" (reversed)");
        if (card.faceDown) text += QStringLiteral(" (face down)");
        cards << text;
        if (!card.note.isEmpty()) cardNotes << Card_Name(names, std::abs(card.card)) + QStringLiteral(": ") + card.note;
      }
    }
    const QStringList fields{entry.made.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                             entry.name,
                             entry.question,
                             entry.categories,
                             entry.spreadName,
                             entry.deckName,
                             cards.join(QStringLiteral("; ")),
                             cardNotes.join(QStringLiteral("\n")),
                             entry.notes,
                             entry.tags.join(QStringLiteral(", "))};
    QStringList quoted;
    for (const QString& field : fields) quoted << CsvField(field);
    lines << quoted.join(u',');
  }
  // Every row, the last one included, ends in CR LF; with no entries the result is the header row
  // alone.
  return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open, a
// short write or a failed commit leaves any existing file at path as it was.
std::optional<QString> WriteJournalFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return QStringLiteral("The file \"%1\" could not be written: %2").arg(path, file.errorString());
  }
  return std::nullopt;
}

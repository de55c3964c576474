// Checks the database the build generates from data/: every card has its texts, the texts
// keep to the character rules, and the spreads hold together on the table.
#include "components/Cp1252.h"
#include "components/Database.h"
#include "components/Messages.h"
#include "draw/PicDraw.h"
#include "interp/CategoryList.h"
#include "reading/TableView.h"
#include "shell/ProgramState.h"
#include "support/QtPrint.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>
#include <set>

namespace {

class ShippedDatabaseTest : public ::testing::Test {
 protected:
  // Each test program reads its own copy: tests run side by side and a session locks its file.
  static void SetUpTestSuite() {
    copy_ = new QTemporaryDir;
    const QString copy = copy_->filePath(QStringLiteral("RIdara.db"));
    QFile::copy(DatabaseFilePath(QStringLiteral(KESWIN_APP_DIR)), copy);
    session_ = new DatabaseSession(copy);
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
    delete copy_;
    copy_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(session_->IsOpen()) << session_->errorText().toStdString(); }

  static QSqlQuery Select(const QString& sql) {
    QSqlQuery query = session_->Prepare(sql);
    EXPECT_TRUE(query.exec()) << sql.toStdString();
    return query;
  }

  // Every text by card and category; a card's reversed meaning stands under category 0.
  static std::map<std::pair<int, int>, QString> Texts() {
    std::map<std::pair<int, int>, QString> texts;
    QSqlQuery query = Select(QStringLiteral("SELECT DeckIx, CategoryIx, Text FROM Interp"));
    while (query.next()) texts[{query.value(0).toInt(), query.value(1).toInt()}] = query.value(2).toString();
    QSqlQuery reversed = Select(QStringLiteral("SELECT DeckIx, Text FROM Reversed"));
    while (reversed.next()) texts[{reversed.value(0).toInt(), 0}] = reversed.value(1).toString();
    return texts;
  }

  static QTemporaryDir* copy_;
  static DatabaseSession* session_;
};

QTemporaryDir* ShippedDatabaseTest::copy_ = nullptr;
DatabaseSession* ShippedDatabaseTest::session_ = nullptr;

const char* const kCategories[] = {
    "Focus",        "Love",         "Relationships",   "Career",           "Money",   "Health",
    "Home & Family", "Friends",     "Spiritual",       "Personal Growth",  "Creativity", "Advice",
    "Obstacles",    "Past",         "Present",         "Future",           "Outcome", "Hopes & Fears",
    "Hidden Influences", "Self",    "Others",          "Decisions",        "Travel",  "Study",
    "Communication", "Partnership", "Conflict",        "Healing",          "Timing",  "Strengths",
    "Lessons",      "Daily Guidance"};

// A file beside this test in the source tree.
QString DataTestFile(const char* name) {
  return QString::fromUtf8(KESWIN_DATA_TEST_DIR) + u'/' + QString::fromUtf8(name);
}

}  // namespace

TEST_F(ShippedDatabaseTest, CategoriesAreTheThirtyTwoInTheirOrder) {
  QSqlQuery query = Select(QStringLiteral("SELECT CategoryIx, CategoryNm FROM Category ORDER BY CategoryIx"));
  int expected = 1;
  while (query.next()) {
    ASSERT_LE(expected, 32);
    EXPECT_EQ(query.value(0).toInt(), expected);
    EXPECT_EQ(query.value(1).toString(), QString::fromLatin1(kCategories[expected - 1]));
    ++expected;
  }
  EXPECT_EQ(expected, 33);
}

TEST_F(ShippedDatabaseTest, EveryCardHasAReversedMeaningAndATextForEveryCategory) {
  const auto texts = Texts();
  for (int card = 1; card <= 78; ++card) {
    for (int category = 0; category <= 32; ++category) {
      EXPECT_TRUE(texts.count({card, category})) << "card " << card << " category " << category;
    }
  }
  EXPECT_EQ(texts.size(), 78u * 33u);
}

TEST_F(ShippedDatabaseTest, TextsKeepToTheCharacterAndLengthRules) {
  for (const auto& [key, text] : Texts()) {
    const std::string where = "card " + std::to_string(key.first) + " category " + std::to_string(key.second);
    const qsizetype words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
    EXPECT_GE(words, key.second == 0 ? 50 : 40) << where;
    EXPECT_LE(words, 120) << where;
    EXPECT_EQ(DecodeCp1252(EncodeCp1252(text)), text) << where;
    EXPECT_FALSE(text.contains(u'\\') || text.contains(u'{') || text.contains(u'}')) << where;
    QString withoutBreaks = text;
    withoutBreaks.remove(QStringLiteral("\r\n"));
    for (QChar c : withoutBreaks) ASSERT_TRUE(c.unicode() >= 32) << where;
    EXPECT_EQ(text.trimmed(), text) << where;
  }
}

// No sentence of any length is shared by two texts: a frame reused with only the card's name
// changed would show here too once the names are taken out.
TEST_F(ShippedDatabaseTest, TextsDoNotRepeatSentences) {
  QSqlQuery names = Select(QStringLiteral("SELECT DISTINCT DeckIx, Card FROM Interp"));
  std::map<int, QString> cardNames;
  while (names.next()) cardNames[names.value(0).toInt()] = names.value(1).toString();
  std::map<QString, std::string> seen;
  for (const auto& [key, text] : Texts()) {
    QString plain = text;
    plain.replace(cardNames[key.first], QStringLiteral("#"), Qt::CaseInsensitive);
    const QStringList sentences = plain.split(QRegularExpression(QStringLiteral("(?<=[.!?])\\s+")));
    for (const QString& sentence : sentences) {
      if (sentence.split(u' ').size() < 7) continue;
      const std::string where = std::to_string(key.first) + "/" + std::to_string(key.second);
      const auto [it, fresh] = seen.emplace(sentence.toLower(), where);
      EXPECT_TRUE(fresh) << "\"" << sentence.toStdString() << "\" in " << where << " and " << it->second;
    }
  }
}

// One spelling throughout, the British one: hunspell's en_GB dictionary plus a short list of
// tarot terms and words it lacks. hunspell comes with scripts/setup-debian.sh.
TEST_F(ShippedDatabaseTest, TextsAreSpeltTheBritishWay) {
  QString all;
  for (const auto& [key, text] : Texts()) all += text + u'\n';
  QProcess hunspell;
  hunspell.start(QStringLiteral("hunspell"),
                 {QStringLiteral("-d"), QStringLiteral("en_GB"), QStringLiteral("-i"), QStringLiteral("utf-8"),
                  QStringLiteral("-p"), DataTestFile("spelling-words.txt"), QStringLiteral("-l")});
  ASSERT_TRUE(hunspell.waitForStarted(10000)) << "hunspell is missing: run scripts/setup-debian.sh";
  hunspell.write(all.toUtf8());
  hunspell.closeWriteChannel();
  ASSERT_TRUE(hunspell.waitForFinished(60000));
  ASSERT_EQ(hunspell.exitCode(), 0) << hunspell.readAllStandardError().toStdString();
  const QStringList unknown = QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QStringLiteral(", ")).toStdString();
}

namespace {

// A word list from the data tests' folder, one word a line, "#" lines being comments.
std::set<QString> WordList(const char* name) {
  QFile file(DataTestFile(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  std::set<QString> words;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QString word = QString::fromUtf8(line).trimmed();
    if (!word.isEmpty() && !word.startsWith(u'#')) words.insert(word);
  }
  return words;
}

// A text's sentences as lower-case words.
std::vector<QStringList> SentenceWords(const QString& text) {
  static const QRegularExpression kSentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
  static const QRegularExpression kWord(QStringLiteral("[A-Za-z0-9']+"));
  std::vector<QStringList> sentences;
  for (const QString& sentence : text.split(kSentenceEnd, Qt::SkipEmptyParts)) {
    QStringList words;
    for (auto it = kWord.globalMatch(sentence); it.hasNext();) {
      QString word = it.next().captured().toLower();
      while (word.startsWith(u'\'')) word.remove(0, 1);
      while (word.endsWith(u'\'')) word.chop(1);
      if (!word.isEmpty()) words << word;
    }
    if (!words.isEmpty()) sentences.push_back(words);
  }
  return sentences;
}

// How often sentence patterns recur from card to card: the cards per opening within a
// category, and the cards per five-word run across all texts.
struct Patterns {
  std::map<std::pair<int, QString>, std::set<int>> threeWordOpenings;
  std::map<std::pair<int, QString>, std::set<int>> twoWordFormOpenings;
  std::map<QString, std::set<int>> contentRuns;
};

Patterns MeasurePatterns(const std::map<std::pair<int, int>, QString>& texts) {
  const std::set<QString> function = WordList("function-words.txt");
  const auto isFunction = [&](const QString& w) { return function.count(w) > 0; };
  Patterns patterns;
  for (const auto& [key, text] : texts) {
    const auto [card, category] = key;
    std::vector<QStringList> sentences = SentenceWords(text);
    for (const QStringList& words : sentences) {
      if (words.size() >= 3) patterns.threeWordOpenings[{category, words.mid(0, 3).join(u' ')}].insert(card);
      // "You are", "If you", "It is" are plain speech; "The fear", "Prepare by" are a form.
      if (words.size() >= 2 && !(isFunction(words[0]) && isFunction(words[1])))
        patterns.twoWordFormOpenings[{category, words.mid(0, 2).join(u' ')}].insert(card);
    }
    // A Focus text opens by describing the picture, and court cards share thrones and crowns.
    if (category == 1) {
      const auto speaksToYou = [](const QStringList& words) {
        return words.contains(QStringLiteral("you")) || words.contains(QStringLiteral("your")) ||
               words.contains(QStringLiteral("yourself"));
      };
      while (!sentences.empty() && !speaksToYou(sentences.front())) sentences.erase(sentences.begin());
    }
    QStringList words;
    for (const QStringList& sentence : sentences) words += sentence;
    for (qsizetype i = 0; i + 5 <= words.size(); ++i) {
      const QStringList run = words.mid(i, 5);
      if (std::count_if(run.begin(), run.end(), [&](const QString& w) { return !isFunction(w); }) >= 3)
        patterns.contentRuns[run.join(u' ')].insert(card);
    }
  }
  return patterns;
}

// The most cards any one pattern has, with the worst few for the failure message.
template <typename Key>
std::pair<size_t, std::string> Worst(const std::map<Key, std::set<int>>& table, size_t limit) {
  std::vector<std::pair<size_t, std::string>> ranked;
  for (const auto& [key, cards] : table) {
    if constexpr (std::is_same_v<Key, QString>) {
      ranked.emplace_back(cards.size(), key.toStdString());
    } else {
      ranked.emplace_back(cards.size(), "category " + std::to_string(key.first) + ": " + key.second.toStdString());
    }
  }
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string worst;
  for (size_t i = 0; i < ranked.size() && i < 8 && ranked[i].first > limit; ++i)
    worst += "\n  " + std::to_string(ranked[i].first) + " cards: " + ranked[i].second;
  return {ranked.empty() ? 0 : ranked.front().first, worst};
}

}  // namespace

// A reader who opens several cards should hear one reader speaking, not a form being filled in:
// within a category no three-word sentence opening on more than 12 of the 78 cards, no form-like
// two-word opening on more than 15, and across all texts no five-word run of three or more
// content words on more than two cards. scripts/content-check.py prints the same figures.
TEST_F(ShippedDatabaseTest, SentencePatternsDoNotRepeatFromCardToCard) {
  const Patterns patterns = MeasurePatterns(Texts());
  const auto [open3, worst3] = Worst(patterns.threeWordOpenings, 12);
  EXPECT_LE(open3, 12u) << "three-word openings:" << worst3;
  const auto [open2, worst2] = Worst(patterns.twoWordFormOpenings, 15);
  EXPECT_LE(open2, 15u) << "two-word openings:" << worst2;
  const auto [runs, worstRuns] = Worst(patterns.contentRuns, 2);
  EXPECT_LE(runs, 2u) << "five-word runs:" << worstRuns;
}

namespace {

struct ExpectedSpread {
  int id;
  const char* name;
  int positions;
  int deckSize;
  int large;
};

const ExpectedSpread kSpreads[] = {
    {1, "Celtic Cross", 10, 0, 0},     {2, "Three Card", 3, 0, 0},          {3, "Horseshoe", 7, 0, 0},
    {4, "Relationship", 7, 0, 0},      {5, "Five Card Cross", 5, 0, 0},     {6, "Decision", 7, 0, 0},
    {7, "Single Card", 1, 0, 0},       {8, "Tree of Life", 10, 0, 1},       {9, "Astrological Wheel", 12, 0, 1},
    {10, "Year Ahead", 13, 0, 1},      {11, "Major Arcana Journey", 5, 1, 0}, {12, "Court Card Reading", 3, 2, 0},
};

struct Box {
  double x1, y1, x2, y2;
  bool Overlaps(const Box& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

}  // namespace

TEST_F(ShippedDatabaseTest, SpreadsHoldTogether) {
  const auto texts = Texts();
  QSqlQuery header = Select(QStringLiteral("SELECT ID, Name, Card_Count, DeckSize, LargeTable FROM Layouts ORDER BY ID"));
  size_t count = 0;
  while (header.next()) {
    ASSERT_LT(count, std::size(kSpreads));
    const ExpectedSpread& expected = kSpreads[count++];
    const int id = header.value(0).toInt();
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(id, expected.id);
    EXPECT_EQ(header.value(1).toString(), QString::fromLatin1(expected.name));
    EXPECT_EQ(header.value(2).toInt(), expected.positions);
    EXPECT_EQ(header.value(3).toInt(), expected.deckSize);
    EXPECT_EQ(header.value(4).toInt(), expected.large);

    // The table of 571 x 549 pixels: cells of 80 x 135 with 64 x 112 cards, or on a large
    // table cells of 70 x 108 with 54 x 95 cards.
    const bool large = expected.large == 1;
    const double cellW = large ? 70 : 80, cellH = large ? 108 : 135;
    const double cardW = large ? 54 : 64, cardH = large ? 95 : 112;
    const int columns = large ? 8 : 7, rows = large ? 5 : 4;

    QSqlQuery positions = session_->Prepare(QStringLiteral(
        "SELECT Card_Nmbr, Row, Col, posName, Comment, Categories, Crossing FROM Cards WHERE ID = ? ORDER BY Card_Nmbr"));
    positions.addBindValue(id);
    ASSERT_TRUE(positions.exec());
    std::vector<Box> boxes;
    int number = 0;
    while (positions.next()) {
      ASSERT_EQ(positions.value(0).toInt(), number);
      const double row = positions.value(1).toDouble(), col = positions.value(2).toDouble();
      const QString label = FieldText(positions.value(3));
      const QString comment = FieldText(positions.value(4));
      const QString categories = FieldText(positions.value(5));
      if (number == 0) {
        EXPECT_EQ(col, 8.0);
        ++number;
        continue;
      }
      SCOPED_TRACE(label.toStdString());
      EXPECT_FALSE(label.isEmpty());
      EXPECT_TRUE(comment.endsWith(u'.') && comment.count(QStringLiteral(". ")) == 0) << comment.toStdString();
      EXPECT_FALSE(categories.isEmpty());
      for (const QString& token : SplitList(categories)) {
        const int category = token.toInt();
        for (int card = 1; card <= 78; ++card) ASSERT_TRUE(texts.count({card, category})) << category;
      }
      EXPECT_EQ(std::fmod(row * 2, 1.0), 0.0);
      EXPECT_EQ(std::fmod(col * 2, 1.0), 0.0);
      Box box{col * cellW + 1, row * cellH + 1, col * cellW + cardW, row * cellH + cardH};
      // Only the Celtic Cross's second card lies across another: turned a quarter over card 1.
      const bool turned = positions.value(6).toInt() != 0;
      EXPECT_EQ(turned, id == 1 && number == 2);
      if (turned) {
        const double cx = (box.x1 + box.x2) / 2, cy = (box.y1 + box.y2) / 2;
        box = Box{cx - (cardH - 1) / 2, cy - (cardW - 1) / 2, cx + (cardH - 1) / 2, cy + (cardW - 1) / 2};
      }
      EXPECT_GE(box.x1, 1);
      EXPECT_GE(box.y1, 1);
      EXPECT_LE(box.x2, columns * cellW);
      EXPECT_LE(box.y2, rows * cellH);
      for (size_t other = 0; other < boxes.size(); ++other) {
        const bool crossing = id == 1 && other == 0 && number == 2;  // the Celtic Cross's second card
        EXPECT_EQ(box.Overlaps(boxes[other]), crossing) << "positions " << other + 1 << " and " << number;
      }
      boxes.push_back(box);
      ++number;
    }
    EXPECT_EQ(number, expected.positions + 1);
  }
  EXPECT_EQ(count, std::size(kSpreads));
}

TEST_F(ShippedDatabaseTest, KnownLabels) {
  QSqlQuery query = Select(QStringLiteral(
      "SELECT ID, Card_Nmbr, posName, Categories FROM Cards WHERE (ID = 1 AND Card_Nmbr = 1) OR ID = 2 ORDER BY ID, Card_Nmbr"));
  QStringList seen;
  while (query.next()) seen << query.value(2).toString() + u'=' + FieldText(query.value(3));
  EXPECT_EQ(seen, (QStringList{"Covers You=15", "Deck=", "Past=14", "Present=15", "Future=16"}));
}

// Each label is written centred under its card in the table's font; it must not reach into the
// neighbouring cell, on the 7 x 4 table as on the 8 x 5 one.
TEST_F(ShippedDatabaseTest, LabelsFitTheirCellInTheTableFont) {
  ProgramState state;
  state.SetAppPath(QStringLiteral(KESWIN_APP_DIR));
  state.deck.DeckPath = state.AppPath + QStringLiteral("/Decks/dovra/");
  ScriptedMessages messages;
  PicDraw draw(state.scale);
  TableView view(state.Table(), draw, messages);
  QSqlQuery query = Select(QStringLiteral(
      "SELECT Layouts.Name, Layouts.LargeTable, Cards.Card_Nmbr, Cards.posName FROM Cards"
      " JOIN Layouts ON Layouts.ID = Cards.ID WHERE Cards.Card_Nmbr > 0 ORDER BY Cards.ID, Cards.Card_Nmbr"));
  int measured = 0;
  while (query.next()) {
    state.reading.LargeTable = query.value(1).toInt();
    view.ComputeTableGeometry();
    draw.pSurfacePic(&view.table);
    const QString label = query.value(2).toString() + u' ' + FieldText(query.value(3));
    EXPECT_LE(draw.pTextWd(label), state.geometry.CellW)
        << query.value(0).toString().toStdString() << ": " << label.toStdString();
    ++measured;
  }
  EXPECT_GT(measured, 80);
}

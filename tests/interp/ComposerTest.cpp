/*
 * Exercises the composer, which turns a layout position, its categories and the stored texts into
 * captions and RTF. The fixture sets up a temporary app folder with a test database and names
 * categories 1 to 8 "C1".."C8". It lays reversed card -23 at position 3, with card 40 in extra
 * slot 2. Texts stored for card 23 under categories 1, 3, 5 and 8, and for cards 40 and 41, let
 * each test check which category texts are picked and how line ends become RTF marks.
 * ScriptedMessages records shown messages, so tests can assert none appeared.
 */
#include "components/Messages.h"
#include "interp/Composer.h"
#include "shell/ProgramState.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class ComposerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.SetAppPath(app.path());
    for (int k = 1; k <= 8; ++k) state.question.CategoryNames[k] = QStringLiteral("C%1").arg(k);
    state.reading.CardCount = 3;
    // Four default entries make index 3 valid. Position 2 keeps its default, empty card, and
    // position 9 lies past the layout; a test relies on both.
    state.reading.Layout.assign(4, LayoutPos{});
    state.reading.Layout[3].posName = QStringLiteral("Past");
    // The negative number marks the card as reversed. Its texts are stored under 23, the number
    // without the sign.
    state.reading.Layout[3].Card = -23;
    state.reading.Layout[3].Extra2 = 40;
    db.AddText(23, 1, QStringLiteral("Ace one."));
    db.AddText(23, 3, QStringLiteral("Ace three."));
    db.AddText(23, 5, QStringLiteral("Ace five."));
    db.AddText(23, 8, QStringLiteral("Ace eight."));
    // Card 40 sits in extra slot 2. Its CR LF pairs, a blank line included, become separate
    // paragraph marks.
    db.AddText(40, 1, QStringLiteral("First.\r\n\r\nSecond.\r\n"));
    // Lone LF and lone CR line ends, which must each break the line as CR LF does.
    db.AddText(41, 1, QStringLiteral("Lone\nfeed, lone\rreturn.\n"));
  }
  TempApp app;
  // Members are built in declaration order, so app exists before db takes its path; moving db
  // above app would pass a path from an unbuilt object.
  TestDatabase db{app.path()};
  ProgramState state;
  ScriptedMessages messages;
};

}  // namespace

// A position caption is "Card #n: name", with "    (Extra #k)" added for extra slots. The astro
// key is found by looking the card's name up in CardKey.ini and that name up in AstroKey.ini. Card
// 2 has no entry, so its brackets are empty. "(Reversed)" is added only for a negative card with
// the option on, so card 1 stays plain.
TEST_F(ComposerTest, Captions) {
  EXPECT_EQ(PositionCaption(state.reading, 3, 0), QStringLiteral("Card #3: Past"));
  EXPECT_EQ(PositionCaption(state.reading, 3, 2), QStringLiteral("Card #3: Past    (Extra #2)"));
  EXPECT_EQ(CardCaption(state.Sources(), 1), QStringLiteral("The Fool"));
  app.write("CardKey.ini", "[Card Names]\r\n01=Fool\r\n");
  app.write("AstroKey.ini", "[AstroKey]\r\nFool=Uranus\r\n");
  state.options.AstroKeysOn = true;
  EXPECT_EQ(CardCaption(state.Sources(), -1), QStringLiteral("The Fool    (Uranus)"));
  EXPECT_EQ(CardCaption(state.Sources(), 2), QStringLiteral("The Magician I    ()"));
  state.options.AstroKeysOn = false;
  EXPECT_EQ(CardCaption(state.Sources(), -1), QStringLiteral("The Fool"));
  state.options.ReversedMeaningsOn = true;
  EXPECT_EQ(CardCaption(state.Sources(), -1), QStringLiteral("The Fool    (Reversed)"));
  EXPECT_EQ(CardCaption(state.Sources(), 1), QStringLiteral("The Fool"));
}

// The reversed meaning is looked up by the card without its sign and is shown only when
// ReversedMeaningsOn is set.
TEST_F(ComposerTest, AReversedCardShowsItsReversedMeaningFirstOnlyWhenTheOptionIsOn) {
  db.AddReversed(23, QStringLiteral("Fire turned inward."));
  const QString off = PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 0).value_or(QString());
  EXPECT_FALSE(off.contains(QStringLiteral("Reversed"))) << off.toStdString();
  state.options.ReversedMeaningsOn = true;
  const QString on = PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 0).value_or(QString());
  // With the option on, the reversed section comes first. Then the joining line leads into the
  // upright category texts, here C1 from position 3's default category.
  EXPECT_TRUE(on.startsWith(QStringLiteral("{\\b Reversed:\\b0 \\par Fire turned inward.\\par "
                                           "Upright, this card would say:\\par \\b C1:"))) << on.toStdString();
  // The upright extra on the same position has no reversed section.
  const QString extra = PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 2).value_or(QString());
  EXPECT_FALSE(extra.contains(QStringLiteral("Reversed"))) << extra.toStdString();
  EXPECT_FALSE(extra.contains(UprightJoiningLine())) << extra.toStdString();
  EXPECT_FALSE(off.contains(UprightJoiningLine())) << off.toStdString();
  // Without a category text below, the meaning stands alone: no line leads into nothing.
  state.reading.Layout[3].Categories = QStringLiteral("2");
  const QString alone = PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 0).value_or(QString());
  EXPECT_EQ(alone, QStringLiteral("{\\b Reversed:\\b0 \\par Fire turned inward.\\par }"));
  EXPECT_TRUE(messages.shown().empty());
}

// Trailing line ends are trimmed from the meaning. The joining line follows after one CR LF only
// when the second argument is true. A meaning that is empty, or only a line end, gives an empty
// result whatever that argument is.
TEST(ReversedMeaningTextTest, TheJoiningLineFollowsOnALineOfItsOwn) {
  const struct {
    const char* meaning;
    bool follows;
    const char* shown;
  } cases[] = {
      {"Dimmed.", true, "Dimmed.\r\nUpright, this card would say:"},
      {"Dimmed.\r\n\r\n", true, "Dimmed.\r\nUpright, this card would say:"},
      {"Dimmed.\n", false, "Dimmed."},
      // A card without a reversed meaning has no section and so no joining line.
      {"", true, ""},
      {"\r\n", true, ""},
      // A plain text ending in a backslash and "par " keeps it.
      {"a \\par ", true, "a \\par \r\nUpright, this card would say:"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReversedMeaningText(QString::fromLatin1(c.meaning), c.follows), QString::fromLatin1(c.shown)) << c.meaning;
  }
}

// With both lists empty the position's list is "1". Otherwise the question's missing categories
// are merged onto a copy, and the layout's stored list is left unchanged.
TEST_F(ComposerTest, CategoryListOfAPosition) {
  EXPECT_EQ(PositionCategoryList(state.reading, state.question.QuestionCategories, 3), QStringLiteral("1"));
  state.reading.Layout[3].Categories = QStringLiteral("3,5");
  state.question.QuestionCategories = QStringLiteral("5,8");
  EXPECT_EQ(PositionCategoryList(state.reading, state.question.QuestionCategories, 3), QStringLiteral("3,5,8"));
  EXPECT_EQ(state.reading.Layout[3].Categories, QStringLiteral("3,5"));
}

// Texts follow the merged list 3,5,4,8. Category 4 has no text for card 23, so it gets no heading
// at all.
TEST_F(ComposerTest, TextsOfThePositionsAndQuestionsCategoriesInOrder) {
  state.reading.Layout[3].Categories = QStringLiteral("3,5,4");
  state.question.QuestionCategories = QStringLiteral("5,8");
  EXPECT_EQ(PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 0).value_or("<none>"),
            QStringLiteral("{\\b C3:\\b0 \\par Ace three.\\par \\b C5:\\b0 \\par Ace five.\\par "
                           "\\b C8:\\b0 \\par Ace eight.\\par }"));
  EXPECT_TRUE(messages.shown().empty());
}

// The extra takes its position's categories, here the default 1. The stored text's trailing line
// end adds no mark beyond the single closing \par.
TEST_F(ComposerTest, ExtrasUseTheirPositionsCategoriesAndParagraphsBecomeMarks) {
  EXPECT_EQ(PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 2).value_or("<none>"),
            QStringLiteral("{\\b C1:\\b0 \\par First.\\par \\par Second.\\par }"));
}

// Slot 3 holds card 41, whose LF and CR each become a \par mark of their own.
TEST_F(ComposerTest, ALoneLineEndInAStoredTextBreaksTheLine) {
  state.reading.Layout[3].Extra3 = 41;
  EXPECT_EQ(PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 3).value_or("<none>"),
            QStringLiteral("{\\b C1:\\b0 \\par Lone\\par feed, lone\\par return.\\par }"));
}

// An empty slot or position gives no value at all. A card whose chosen categories all lack texts
// still gives a group holding one \par.
TEST_F(ComposerTest, EmptySlotsGiveNothingAndMissingTextsGiveAnEmptyBody) {
  EXPECT_FALSE(PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 1).has_value());
  EXPECT_FALSE(PositionInterpretationRtf(state.Sources(), state.reading, messages, 2, 0).has_value());
  EXPECT_FALSE(PositionInterpretationRtf(state.Sources(), state.reading, messages, 9, 0).has_value());
  state.reading.Layout[3].Categories = QStringLiteral("2,6");
  EXPECT_EQ(PositionInterpretationRtf(state.Sources(), state.reading, messages, 3, 0).value_or("<none>"), QStringLiteral("{\\par }"));
}

// With Strength and Justice swapped, card 9 reads the texts stored under 12.
TEST_F(ComposerTest, SwappedDecksReadTheOtherCardsTexts) {
  db.AddText(12, 1, QStringLiteral("Justice."));
  state.deck.Cards.StrengthJusticeSwapped = true;
  EXPECT_EQ(CardInterpretationsRtf(state.Sources(), messages, 9, QStringLiteral("1")),
            QStringLiteral("\\b C1:\\b0 \\par Justice.\\par "));
}

// Braces and backslashes get a backslash before them, and characters past ASCII become \' hex
// escapes. This holds in category names as well as in texts.
TEST_F(ComposerTest, NamesAndTextsAreEscapedForRtf) {
  state.question.CategoryNames[2] = QStringLiteral("Home {and} \\ Family");
  db.AddText(23, 2, QString::fromUtf8("Caf\u00e9 {x} \\y \u2014 z"));
  EXPECT_EQ(CardInterpretationsRtf(state.Sources(), messages, 23, QStringLiteral("2")),
            QStringLiteral("\\b Home \\{and\\} \\\\ Family:\\b0 \\par Caf\\'e9 \\{x\\} \\\\y \\'97 z\\par "));
}

// For each input, ToRtfParagraphs output is fed to both EndRtfParagraph and EndTextLine.
// EndRtfParagraph adds a closing mark only when one is not already there, and turns empty text
// into a lone \par. EndTextLine replaces a final mark with CR LF, or appends CR LF.
TEST(RtfTextHelpers, ParagraphsAndTrailingBreaks) {
  const struct {
    const char* in;
    const char* paragraphs;
    const char* endParagraph;
    const char* endLine;
  } cases[] = {
      {"a\r\n\r\nb", "a\\par \\par b", "a\\par \\par b\\par ", "a\\par \\par b\r\n"},
      {"a\r\n", "a\\par ", "a\\par ", "a\r\n"},
      {"", "", "\\par ", "\r\n"},
      // Any line end breaks the line, not only CR LF: a lone LF or CR does not glue the words.
      {"a\nb", "a\\par b", "a\\par b\\par ", "a\\par b\r\n"},
      {"a\rb\r\n\nc", "a\\par b\\par \\par c", "a\\par b\\par \\par c\\par ", "a\\par b\\par \\par c\r\n"},
      {"a\n\rb", "a\\par \\par b", "a\\par \\par b\\par ", "a\\par \\par b\r\n"},
      {"a\n", "a\\par ", "a\\par ", "a\r\n"},
  };
  for (const auto& c : cases) {
    QString text = QString::fromLatin1(c.in);
    ToRtfParagraphs(text);
    EXPECT_EQ(text, QString::fromLatin1(c.paragraphs));
    QString ended = text;
    EndRtfParagraph(ended);
    EXPECT_EQ(ended, QString::fromLatin1(c.endParagraph));
    QString line = text;
    EndTextLine(line);
    EXPECT_EQ(line, QString::fromLatin1(c.endLine));
  }
  // The two trims run once each, in order: a line break before a final mark stays.
  QString text = QStringLiteral("x\r\n\\par \r\n");
  // Trailing CR LFs are cut first, then trailing marks, and the CR LF trim is not revisited. So
  // "x\r\n\par \r\n" loses its last CR LF and then its mark, keeping the earlier CR LF.
  TrimTrailingBreaks(text);
  EXPECT_EQ(text, QStringLiteral("x\r\n"));
  text = QStringLiteral("x\\par \\par ");
  // Every trailing mark goes, not only the last one.
  TrimTrailingBreaks(text);
  EXPECT_EQ(text, QStringLiteral("x"));
  // Plain text (the HTML and printed reports) loses a trailing lone LF or CR as well.
  for (const char* ending : {"x\n", "x\r", "x\r\n\n", "x\n\r\n"}) {
    text = QString::fromLatin1(ending);
    EndTextLine(text);
    EXPECT_EQ(text, QStringLiteral("x\r\n")) << ending;
  }
}

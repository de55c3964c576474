/*
 * Tests FieldReader, which splits comma-separated text into fields, one per Next() call, until
 * AtEnd() is true. AllFields drains a reader into a list, and the parameterised cases compare that
 * list against each rule of the format: trimming, quoting, line ends, blank lines and the
 * end-of-file marker.
 */
#include "components/FieldReader.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Collecting only until AtEnd means an empty text gives no fields at all.
QStringList AllFields(const QString& text) {
  FieldReader reader(text);
  QStringList fields;
  while (!reader.AtEnd()) fields.append(reader.Next());
  return fields;
}

struct FieldCase {
  const char* name;
  const char* text;
  QStringList fields;
};

// Each FieldCase name becomes the test's name through the lambda given to
// INSTANTIATE_TEST_SUITE_P.
class FieldReaderCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldReaderCases, SplitsAsTheFileFormatSays) {
  EXPECT_EQ(AllFields(QString::fromLatin1(GetParam().text)), GetParam().fields);
}

// Every line end counts as a field end, so a blank line yields one empty field and a lone CR or LF
// splits fields. Text after a closing quote or after the 0x1A marker is dropped.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldReaderCases,
    ::testing::Values(
        FieldCase{"CommasAndLineEnds", "a,b\r\nc,d\r\n", {"a", "b", "c", "d"}},
        FieldCase{"UnquotedFieldsAreTrimmed", "  The Fool  ,  x \n", {"The Fool", "x"}},
        FieldCase{"QuotedFieldsAreVerbatim", "\" Ace of \",\"a, b\"\r\n", {" Ace of ", "a, b"}},
        FieldCase{"TextAfterAClosingQuoteIsDropped", "\"abc\"def,g", {"abc", "g"}},
        FieldCase{"BlankLinesAreEmptyFields", "a,b\r\n\r\nc,d", {"a", "b", "", "c", "d"}},
        FieldCase{"LoneLineFeedsAndCarriageReturns", "a\nb\rc", {"a", "b", "c"}},
        FieldCase{"NoFinalLineEnd", "a,b", {"a", "b"}},
        FieldCase{"TrailingCommaGivesAnEmptyField", "a,\r\nb", {"a", "", "b"}},
        FieldCase{"UnclosedQuoteRunsToTheEnd", "\"abc, def", {"abc, def"}},
        FieldCase{"EndOfFileMarkerEndsTheData", "a,b\x1A junk", {"a", "b"}},
        FieldCase{"EmptyText", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Calling Next past the end is allowed and returns an empty string rather than failing.
TEST(FieldReader, NextAtTheEndGivesEmptyFields) {
  FieldReader reader(QStringLiteral("only"));
  EXPECT_EQ(reader.Next(), QStringLiteral("only"));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Next(), QString());
}

/*
 * Checks the number helpers: lenient parsing of leading digits and &H or &O prefixes, narrowing
 * that clamps rather than wraps, and rounding halves to even.
 */
#include "components/NumberText.h"

#include <gtest/gtest.h>

// Parsing stops at the first character that cannot continue the number, so "1.9" gives 1.
// "&HFFFFFFFF" gives -1 as a 32-bit pattern, and a decimal too large for qint64 clamps to its
// maximum.
TEST(LenientNumber, ReadsTheLeadingNumericPart) {
  const struct {
    const char* text;
    qint64 value;
  } cases[] = {
      {"12", 12},          {"12abc", 12},        {"abc", 0},           {"", 0},
      {"  -7", -7},        {"+3", 3},            {"1.9", 1},           {"&H0C0FFFF", 0xC0FFFF},
      {"&hff", 255},       {"&H808080", 0x808080}, {"&O17", 15},        {"&Hzz", 0},
      {"&HFFFFFFFF", -1},  {"99999999999999999999999", std::numeric_limits<qint64>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(LenientNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(LenientNumber, NarrowingClampsInsteadOfWrapping) {
  EXPECT_EQ(ClampToInt16(40000), 32767);
  EXPECT_EQ(ClampToInt16(-40000), -32768);
  EXPECT_EQ(ClampToInt32(5000000000LL), 2147483647);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  // 2.5000001 is not an exact half, so it rounds up to 3 rather than to the even 2.
  EXPECT_EQ(RoundHalfEven(2.5000001), 3);
  EXPECT_EQ(RoundHalfEven(-1.5), -2);
}

/*
 * Tests the file-name helpers. ProposedReadingFileName either picks the first free "Tarot" name or
 * builds one from the querent, date and spread, adding " (2)" on a clash. WithBinExtension adds
 * ".bin" unless the name already ends in it in any case.
 */
#include "readingfiles/ReadingFileNames.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

TEST(ReadingFileNames, ProposesTheFirstFreeName) {
  QStringList thousand = {QStringLiteral("Tarot.bin")};
  // Tarot.bin plus Tarot001 to Tarot999: the number then grows to four digits rather than
  // wrapping.
  for (int i = 1; i <= 999; ++i) thousand << QStringLiteral("Tarot%1.bin").arg(i, 3, 10, QLatin1Char('0'));
  // A bare "Tarot" without an extension blocks nothing. Names match regardless of case. A gap is
  // filled first, so with 001 and 003 taken the answer is 002.
  const std::vector<std::pair<QStringList, QString>> cases = {
      {{}, QStringLiteral("Tarot.bin")},
      {{QStringLiteral("Other.bin"), QStringLiteral("Tarot")}, QStringLiteral("Tarot.bin")},
      {{QStringLiteral("Tarot.bin")}, QStringLiteral("Tarot001.bin")},
      {{QStringLiteral("Tarot.bin"), QStringLiteral("Tarot001.bin")}, QStringLiteral("Tarot002.bin")},
      {{QStringLiteral("TAROT.BIN"), QStringLiteral("tarot001.Bin"), QStringLiteral("Tarot003.bin")},
       QStringLiteral("Tarot002.bin")},
      {thousand, QStringLiteral("Tarot1000.bin")},
  };
  for (const auto& [names, proposed] : cases) EXPECT_EQ(ProposedReadingFileName(names), proposed) << names.join(u',').toStdString();
}

TEST(ReadingFileNames, AddsBinUnlessPresentInAnyCase) {
  const std::vector<std::pair<QString, QString>> cases = {
      {QStringLiteral("mine"), QStringLiteral("mine.bin")},
      {QStringLiteral("MINE.BIN"), QStringLiteral("MINE.BIN")},
      {QStringLiteral("mine.Bin"), QStringLiteral("mine.Bin")},
      {QStringLiteral("mine.bin.txt"), QStringLiteral("mine.bin.txt.bin")},
      {QStringLiteral("bin"), QStringLiteral("bin.bin")},
      {QStringLiteral(".bin"), QStringLiteral(".bin")},
  };
  // Only the ending counts: "mine.bin.txt" gains ".bin", and ".bin" alone already has it.
  for (const auto& [typed, name] : cases) EXPECT_EQ(WithBinExtension(typed), name);
}

TEST(ReadingFileNames, SaveReadingProposesNameDateAndSpreadNumberedWhenInUse) {
  const QDate date(2026, 12, 14);
  EXPECT_EQ(ProposedReadingFileName({}, QStringLiteral("Ann"), date, QStringLiteral("Celtic Cross")),
            QStringLiteral("Ann 2026-12-14 Celtic Cross.bin"));
  EXPECT_EQ(ProposedReadingFileName({QStringLiteral("ANN 2026-12-14 CELTIC CROSS.BIN")}, QStringLiteral("Ann"), date,
                                    QStringLiteral("Celtic Cross")),
            QStringLiteral("Ann 2026-12-14 Celtic Cross (2).bin"));
  // With no querent the name starts with "Tarot". The slash is dropped from the spread name, since
  // it would split the path.
  EXPECT_EQ(ProposedReadingFileName({}, QString(), date, QStringLiteral("Past/Future")),
            QStringLiteral("Tarot 2026-12-14 PastFuture.bin"));
}

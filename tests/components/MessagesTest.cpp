#include "components/Messages.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

TEST(ScriptedMessages, AnswersFromItsQueueThenWithTheFirstButton) {
  ScriptedMessages messages;
  Messages& asked = messages;
  messages.SetNextAnswer(MessageAnswer::No);
  EXPECT_EQ(asked.Show("Replace?", {}, MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(asked.Show("Replace again?", {}, MessageButtons::YesNo), MessageAnswer::Yes);
  EXPECT_EQ(asked.Show("Done.", "Title"), MessageAnswer::Ok);
  ASSERT_EQ(messages.shown().size(), 3u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Keswin Tarot"));
  EXPECT_EQ(messages.shown()[2].title, QStringLiteral("Title"));
}

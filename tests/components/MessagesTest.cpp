/*
 * Checks the two message front ends behind the Messages interface. ScriptedMessages answers from a
 * queue of set answers, falls back to the first button when the queue is empty, and records every
 * message shown. WidgetMessages shows a real QMessageBox and must display its text literally, with
 * no markup interpreted.
 */
#include "components/Messages.h"
#include "support/Labels.h"
#include "support/QtPrint.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ScriptedMessages, AnswersFromItsQueueThenWithTheFirstButton) {
  ScriptedMessages messages;
  Messages& asked = messages;
  // The queued No is used only once. The next YesNo question gets Yes, its first button, and a
  // plain Show gets Ok.
  messages.SetNextAnswer(MessageAnswer::No);
  EXPECT_EQ(asked.Show("Replace?", {}, MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(asked.Show("Replace again?", {}, MessageButtons::YesNo), MessageAnswer::Yes);
  EXPECT_EQ(asked.Show("Done.", "Title"), MessageAnswer::Ok);
  ASSERT_EQ(messages.shown().size(), 3u);
  // A message shown without a title gets the program's default title.
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Keswin Tarot"));
  EXPECT_EQ(messages.shown()[2].title, QStringLiteral("Title"));
}

TEST(WidgetMessages, ShowTheirTextAsItIs) {
  // Message texts carry file names and the database's own words.
  WidgetMessages messages;
  // The list starts as "<no box>", so the check fails if the timer never finds a box.
  QStringList markup{QStringLiteral("<no box>")};
  // A zero-delay timer runs once Show has entered the box's modal loop. It inspects the labels,
  // then accepts the box so that Show returns.
  QTimer::singleShot(0, [&markup] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    markup = LabelsTakingMarkup(box);
    box->accept();
  });
  messages.Show(QStringLiteral("<b>The file</b> <img src=\"/tmp/x.png\"> could not be read."), {}, MessageButtons::Ok,
                MessageIcon::Warning);
  // An empty list means no label of the box takes rich text, so the tags and the image path appear
  // as plain characters.
  EXPECT_EQ(markup, QStringList());
}

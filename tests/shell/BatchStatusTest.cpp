/*
 * Checks the batch status window: once centred and shown, it has a fixed title, no close button
 * and a size given in twips, and it shows the name as plain text. WaitForOk returns, with done()
 * set, only after its OK button is shown and clicked; the button starts hidden.
 */
#include "shell/BatchStatusF.h"
#include "support/TempApp.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

TEST(BatchStatusF, ShowsTheNameCentredAndWaitsOnlyForOk) {
  TempApp app;
  BatchStatusF status(app.path(), QStringLiteral("Ann <b>Example</b>"));
  status.CenterOnScreen();
  status.show();
  EXPECT_EQ(status.windowTitle(), QStringLiteral("Tarot"));
  EXPECT_FALSE(status.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // There are 1440 twips to the inch, so at 96 logical dpi this gives 15 twips per pixel and an
  // expected size of 189 by 250 pixels.
  const double twipsPerPixel = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInch();
  EXPECT_EQ(status.size(), QSize(qRound(2835 / twipsPerPixel), qRound(3750 / twipsPerPixel)));
  // Centred, give or take the platform's frame.
  EXPECT_LE((status.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(),
            4);
  EXPECT_EQ(status.nameLabel()->text(), QStringLiteral("Ann <b>Example</b>"));
  // Plain text makes the label show the tags in the name literally instead of rendering them as
  // bold.
  EXPECT_EQ(status.nameLabel()->textFormat(), Qt::PlainText);
  EXPECT_FALSE(status.okButton()->isVisible());

  // Queued before WaitForOk, so it runs during that call's wait. Parenting the timer to the button
  // ties it to the button's life. By then the button must be visible, and the click is what lets
  // the wait end.
  QTimer::singleShot(50, status.okButton(), [&status] {
    EXPECT_TRUE(status.okButton()->isVisible());
    status.okButton()->click();
  });
  status.WaitForOk();
  EXPECT_TRUE(status.done());
}

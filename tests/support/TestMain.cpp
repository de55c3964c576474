#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Widgets are tested without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The parts the program loads on first use are in the build tree, not beside the test program.
  if (qEnvironmentVariableIsEmpty("KESWIN_PARTS_DIR")) qputenv("KESWIN_PARTS_DIR", KESWIN_TEST_PARTS_DIR);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

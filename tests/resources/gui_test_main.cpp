// Entry point of the resource tests: fonts need a QGuiApplication, here on the offscreen platform.
// Defining main here keeps the core tests' entry point (a QCoreApplication) out of this program's link.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

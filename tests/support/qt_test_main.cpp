// The test runner of the window, tool and frame tests: one QApplication for all of them, on the
// offscreen platform unless another one is asked for; a failure at the core boundary fails the
// test that caused it.
#include <gtest/gtest.h>

#include <QApplication>

#include "core_failures.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  veltrano::test::FailOnCoreFailure();
  return RUN_ALL_TESTS();
}

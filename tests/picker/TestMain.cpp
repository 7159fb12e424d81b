// The picker's window tests run with the application initialised, as the program block does.
// The main window installs its own exception handler when it is made; the fixture wraps it, so
// that what escapes a handler fails the test unless the test expects it.
#include "platform/Application.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::App().Initialize();
  return RUN_ALL_TESTS();
}

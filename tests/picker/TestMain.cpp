// The picker's window tests run with the application initialised, as the program block does.
#include "platform/Application.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::App().Initialize();
  return RUN_ALL_TESTS();
}

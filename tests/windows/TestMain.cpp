// The companion windows need a running application with a main window: their owner, and the
// parent of the shell's "open".
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "tests/ExceptionText.h"
#include <exception>
#include <gtest/gtest.h>
#include <string>

namespace {

class TestMainForm : public platform::Form {
public:
  explicit TestMainForm(platform::Form* owner) : Form(owner, Layout()) {}

private:
  static const platform::LayoutSpec& Layout() {
    static const platform::LayoutSpec layout{.Caption = "companion tests",
                                             .Left = 0,
                                             .Top = 0,
                                             .ClientWidth = 200,
                                             .ClientHeight = 100,
                                             .Controls = {},
                                             .Timers = {},
                                             .MenuItems = {}};
    return layout;
  }
};

TestMainForm* MainForm = nullptr;

} // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  auto& app = platform::App();
  app.Initialize();
  // The program drops what escapes a handler; here it must not pass unseen.
  app.OnException = [](std::exception_ptr e) {
    ADD_FAILURE() << "escaped a handler: " << test_support::ExceptionText(e);
  };
  app.CreateForm(MainForm);
  const int rc = RUN_ALL_TESTS();
  app.DestroyForms();
  return rc;
}

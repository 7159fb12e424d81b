// The promotion tests run with the application initialised (OLE for the browser control) and a
// main window, whose handle the exit page hands to the shell.
#include "TestCodePage.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "tests/ExceptionText.h"
#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace promo::testing {
unsigned ExpectedCodePage = 936;
} // namespace promo::testing

namespace {

class TestMainForm : public platform::Form {
public:
  explicit TestMainForm(platform::Form* owner) : Form(owner, Layout()) {}

private:
  static const platform::LayoutSpec& Layout() {
    static const platform::LayoutSpec layout{.Caption = "promotion tests",
                                             .Left = -3000,
                                             .Top = -3000,
                                             .ClientWidth = 640,
                                             .ClientHeight = 200,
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
  for (int i = 1; i < argc; ++i) {
    constexpr std::string_view flag = "--code-page=";
    const std::string_view arg = argv[i];
    if (arg.starts_with(flag))
      promo::testing::ExpectedCodePage = std::stoul(std::string(arg.substr(flag.size())));
  }
  auto& app = platform::App();
  app.Initialize();
  // The program drops what escapes a handler; here it must not pass unseen.
  app.OnException = [](std::exception_ptr e) {
    ADD_FAILURE() << "escaped a handler: " << test_support::ExceptionText(e);
  };
  app.CreateForm(MainForm);
  return RUN_ALL_TESTS();
}

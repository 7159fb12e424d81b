// A window program whose program block fails in the way its command line names, for the tests
// of how the program ends then: "normal", "throw", "window" (the main window cannot be made),
// "terminate", "abort".
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "program/ProgramBlock.h"
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <windows.h>

namespace {

class BrokenMainForm : public platform::Form {
public:
  explicit BrokenMainForm(platform::Form* owner) : Form(owner, Layout()) {
    Find<platform::Label>("LblMissing"); // throws, as a layout without a control the window binds
  }

private:
  static const platform::LayoutSpec& Layout() {
    static const platform::LayoutSpec layout{.Caption = "probe", .ClientWidth = 100, .ClientHeight = 50};
    return layout;
  }
};

BrokenMainForm* MainForm = nullptr;

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  program::SilenceFailureDialogs();
  const std::string how = commandLine;
  return program::RunProgramBlock([&] {
    platform::App().Initialize();
    if (how == "throw") throw std::runtime_error("start-up failed");
    if (how == "window") platform::App().CreateForm(MainForm);
    if (how == "terminate") std::terminate();
    if (how == "abort") std::abort();
  });
}

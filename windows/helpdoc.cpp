#include "windows/helpdoc.h"
#include "platform/Screen.h"
#include <utility>

namespace companion {

TFrmHelp* FrmHelp = nullptr;

TFrmHelp::TFrmHelp(platform::Form* owner, std::string promotionHost)
    : Form(owner, FrmHelpLayout()), Panel1(Find<platform::Panel>("Panel1")),
      SpeedButton1(Find<platform::SpeedButton>("SpeedButton1")),
      ScrollBox1(Find<platform::ScrollBox>("ScrollBox1")),
      WebBrowser1(Find<platform::WebBrowser>("WebBrowser1")), PageBrowser(&WebBrowser1),
      promotionHost_(std::move(promotionHost)) {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
}

void TFrmHelp::FormCreate() {
  // Set once: a move or resize by the user lasts until the program ends.
  try {
    SetLeft(10);
    SetTop(20);
    SetWidth(1000);
    SetHeight(platform::ScreenHeight() - 60);
  } catch (...) {
  }
}

void TFrmHelp::FormShow() {
  try {
    PageBrowser->Navigate(promotionHost_ + HelpPagePath);
  } catch (...) {
  }
}

void TFrmHelp::SpeedButton1Click() {
  Close();
}

} // namespace companion

#pragma once
// The help window: the help page of the promotion server in a browser control, loaded again
// at every showing.
#include "platform/Browser.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/WebBrowser.h"
#include <string>

namespace companion {

const platform::LayoutSpec& FrmHelpLayout();

class TFrmHelp : public platform::Form {
public:
  // promotionHost: scheme and host of the server, without a path or a final "/".
  TFrmHelp(platform::Form* owner, std::string promotionHost);

  platform::Panel& Panel1;
  platform::SpeedButton& SpeedButton1;
  platform::ScrollBox& ScrollBox1;
  platform::WebBrowser& WebBrowser1;
  // Where the show handler loads the page: WebBrowser1, or a stand-in that tests put here.
  platform::Browser* PageBrowser;

  void FormCreate();
  void FormShow();
  void SpeedButton1Click();

private:
  std::string promotionHost_;
};

inline constexpr const char* HelpPagePath = "/demo/tinzora/";

extern TFrmHelp* FrmHelp;

} // namespace companion

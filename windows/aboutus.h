#pragma once
// The about window: the about picture in a frame; a press on the picture or on the line under
// its home-page address opens the server's home page in the default browser.
#include "platform/Controls.h"
#include "platform/Form.h"
#include <string>

namespace companion {

const platform::LayoutSpec& FrmVersionLayout();

class TFrmVersion : public platform::Form {
public:
  // promotionHost: scheme and host of the server, which is also its home page.
  TFrmVersion(platform::Form* owner, std::string promotionHost);

  platform::Image& Image1;
  platform::SpeedButton& SpeedButton1;
  platform::Label& Label1;

  // Button, shift state and position do not matter: every press opens the page.
  void Image1MouseDown(platform::MouseButton Button, platform::ShiftState Shift, int X, int Y);
  void Label1MouseDown(platform::MouseButton Button, platform::ShiftState Shift, int X, int Y);
  void SpeedButton1Click();

private:
  std::string promotionHost_;
};

extern TFrmVersion* FrmVersion;

} // namespace companion

#include "windows/aboutus.h"
#include "windows/OpenUrl.h"
#include <utility>

namespace companion {

TFrmVersion* FrmVersion = nullptr;

TFrmVersion::TFrmVersion(platform::Form* owner, std::string promotionHost)
    : Form(owner, FrmVersionLayout()), Image1(Find<platform::Image>("Image1")),
      SpeedButton1(Find<platform::SpeedButton>("SpeedButton1")), Label1(Find<platform::Label>("Label1")),
      promotionHost_(std::move(promotionHost)) {
  Image1.OnMouseDown = [this](platform::MouseButton b, platform::ShiftState s, int x, int y) {
    Image1MouseDown(b, s, x, y);
  };
  Label1.OnMouseDown = [this](platform::MouseButton b, platform::ShiftState s, int x, int y) {
    Label1MouseDown(b, s, x, y);
  };
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
}

void TFrmVersion::Image1MouseDown(platform::MouseButton, platform::ShiftState, int, int) {
  try {
    OpenUrl(promotionHost_);
  } catch (...) {
  }
}

void TFrmVersion::Label1MouseDown(platform::MouseButton, platform::ShiftState, int, int) {
  try {
    OpenUrl(promotionHost_);
  } catch (...) {
  }
}

void TFrmVersion::SpeedButton1Click() {
  Close();
}

} // namespace companion

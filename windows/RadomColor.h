#pragma once
// The random colours window: 65 bars in random 24-bit colours; pointing at a bar previews its
// colour, clicking one hands it back to the opener, which reads FChosen and LblColor's colour.
#include "platform/Controls.h"
#include "platform/Form.h"
#include <array>
#include <random>

namespace companion {

const platform::LayoutSpec& RndLabColFormLayout();

class TRndLabColForm : public platform::Form {
public:
  explicit TRndLabColForm(platform::Form* owner);

  platform::Label& LblColor;
  platform::SpeedButton& BtnClose;
  platform::SpeedButton& BtnChangeColor;
  platform::Label& Label1;
  // True when the current showing ended with a click on a colour bar.
  bool FChosen = false;

  void FormCreate();
  void ColorLabelMouseEnter(platform::Label& Sender);
  void ColorLabelClick();
  void BtnChangeColorClick();
  void BtnCloseClick();

private:
  platform::TColor RandomColor();
  std::mt19937 random_;
  bool hoverRunning_ = false;
  platform::Label* enteredBar_ = nullptr; // the last bar the pointer entered
};

inline constexpr int ColorBarCount = 65;
// The colour bars of the window, indexed 1 to 65 (index 0 unused); the window owns them.
extern std::array<platform::Label*, ColorBarCount + 1> ColorLabels;

extern TRndLabColForm* RndLabColForm;

} // namespace companion

#include "windows/RadomColor.h"
#include "platform/Application.h"
#include "platform/RunningMark.h"
#include <chrono>

namespace companion {

std::array<platform::Label*, ColorBarCount + 1> ColorLabels{};
TRndLabColForm* RndLabColForm = nullptr;

TRndLabColForm::TRndLabColForm(platform::Form* owner)
    : Form(owner, RndLabColFormLayout()), LblColor(Find<platform::Label>("LblColor")),
      BtnClose(Find<platform::SpeedButton>("BtnClose")),
      BtnChangeColor(Find<platform::SpeedButton>("BtnChangeColor")), Label1(Find<platform::Label>("Label1")) {
  OnCreate = [this] { FormCreate(); };
  BtnChangeColor.OnClick = [this] { BtnChangeColorClick(); };
  BtnClose.OnClick = [this] { BtnCloseClick(); };
}

platform::TColor TRndLabColForm::RandomColor() {
  std::uniform_int_distribution<platform::TColor> draw(0, 0xFFFFFF);
  return draw(random_);
}

void TRndLabColForm::FormCreate() {
  // The only seeding this window does; later draws continue the sequence.
  random_.seed(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  ColorLabels.fill(nullptr); // only this window's bars, also when making them fails part of the way
  for (int i = 1; i <= ColorBarCount; ++i) {
    auto& bar = Make<platform::Label>("");
    ColorLabels[i] = &bar;
    bar.SetParent(this);
    bar.AutoSize = false;
    bar.Transparent = false;
    // A new label is 65 by 17; the constraints make it a 10 by 50 bar.
    bar.Constraints = {.MinWidth = 10, .MaxWidth = 10, .MinHeight = 50};
    bar.SetBounds(8 + 11 * (i - 1), 48, 65, 17);
    bar.SetColor(RandomColor());
    bar.OnMouseEnter = [this, &bar] { ColorLabelMouseEnter(bar); };
    bar.OnClick = [this] { ColorLabelClick(); };
  }
}

void TRndLabColForm::ColorLabelMouseEnter(platform::Label& Sender) {
  enteredBar_ = &Sender;
  // A bar entered while another hover pumps leaves the preview to that one, which then shows
  // the last bar entered.
  const platform::RunningMark mark(hoverRunning_);
  if (mark.Nested()) return;
  // Pending messages first: a click on this bar may be handled here, and the preview is still
  // set before the modal showing ends, so the colour handed back is the bar's.
  platform::App().ProcessMessages();
  LblColor.Transparent = false;
  LblColor.SetColor(enteredBar_->Color());
  LblColor.Invalidate();
}

void TRndLabColForm::ColorLabelClick() {
  try {
    FChosen = true;
    Close();
  } catch (...) {
  }
}

void TRndLabColForm::BtnChangeColorClick() {
  // A creation that failed part of the way left bars missing: then nothing changes.
  for (int i = 1; i <= ColorBarCount; ++i)
    if (!ColorLabels[i]) return;
  for (int i = 1; i <= ColorBarCount; ++i)
    ColorLabels[i]->SetColor(RandomColor());
}

void TRndLabColForm::BtnCloseClick() {
  FChosen = false;
  Close();
}

} // namespace companion

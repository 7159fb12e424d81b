#pragma once
// The containers and painted controls of the layouts.
#include "platform/Bitmap.h"
#include "platform/Control.h"
#include <string>

namespace platform {

// Container with an optional one-pixel raised bevel (children start inside it).
class Panel : public WinControl {
public:
  using WinControl::WinControl;
  bool Bevel = false;
  Rect AlignRect() const override;

protected:
  void PaintBackground(Canvas& canvas, const Rect& client) override;
};

// Borderless container without automatic scroll bars.
class ScrollBox : public WinControl {
public:
  using WinControl::WinControl;
};

class GroupBox : public WinControl {
public:
  using WinControl::WinControl;
  std::string Caption;
  Rect AlignRect() const override;

protected:
  void PaintBackground(Canvas& canvas, const Rect& client) override;
};

class Label : public Control {
public:
  explicit Label(std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& utf8);
  bool Transparent = false;
  bool WordWrap = false;
  bool AutoSize = true; // size to the caption when the caption or the font changes
  TextAlign Alignment = TextAlign::Left;
  void Paint(Canvas& canvas) override;
  void SetFont(const platform::Font& f) override;

private:
  void AdjustSize();
  std::string caption_;
};

class Image : public Control {
public:
  using Control::Control;
  Bitmap Picture; // drawn at natural size from the top-left corner, clipped
  // Makes a white picture of the control's size when there is none; the image is repainted
  // after the caller has drawn (the repaint is only scheduled here).
  Canvas& GetCanvas();
  void Paint(Canvas& canvas) override;
};

class SpeedButton : public Control {
public:
  using Control::Control;
  bool Flat = true;
  Bitmap Glyph; // drawn centred; the colour of its lower-left pixel is transparent
  std::string Caption;
  void Paint(Canvas& canvas) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
  void MouseUp(MouseButton b, ShiftState s, int x, int y) override;
  void CancelPress() override;

private:
  bool hot_ = false, down_ = false;
};

} // namespace platform

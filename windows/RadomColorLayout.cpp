// Layout of the random colours window; the colour bars are made at run time.
#include "platform/Layout.h"
#include "windows/RadomColor.h"

namespace companion {

const platform::LayoutSpec& RndLabColFormLayout() {
  using namespace platform;
  constexpr TColor WindowColor = 16710389; // $FEFAF5
  constexpr TColor Red = 0x0000FF;
  static const Font PreviewFont{.Name = "宋体", .Height = 15, .Color = clBlack, .Charset = 134};
  static const Font NoticeFont{.Name = "宋体", .Height = 12, .Color = Red, .Charset = 134};
  // No colour of its own until the pointer first enters a bar: it shows the window colour.
  static const Props Preview{
      .Color = WindowColor, .TextFont = PreviewFont, .Text = "__________", .Transparent = true};
  static const Props Notice{
      .TextFont = NoticeFont, .Text = "鼠标点击下面任一颜色，可取色并退回主窗体", .Transparent = true};
  // name, kind, parent, alignment, left, top, width, height, properties
  static const ControlSpec controls[] = {
      {"LblColor", Kind::Label, "", Align::None, 16, 13, 80, 15, Preview},
      {"BtnClose", Kind::SpeedButton, "", Align::None, 203, 9, 55, 25, {.Picture = "CLOSE"}},
      {"BtnChangeColor", Kind::SpeedButton, "", Align::None, 106, 8, 92, 26, {.Picture = "RND_CHANGE"}},
      {"Label1", Kind::Label, "", Align::None, 266, 21, 240, 12, Notice},
  };
  static const LayoutSpec layout{
      .Caption = "随机提取颜色",
      .Left = 192,
      .Top = 133,
      .ClientWidth = 729,
      .ClientHeight = 108,
      .Color = WindowColor,
      .FormFont = Font{.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText, .Charset = 1},
      .Sizeable = false,
      .MaximizeBox = false,
      .StayOnTop = true,
      .CenterOnFirstShow = true,
      .Controls = controls,
      .Timers = {},
      .MenuItems = {},
  };
  return layout;
}

} // namespace companion

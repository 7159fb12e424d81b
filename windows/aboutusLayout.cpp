// Layout of the about window: a frame of pictures around the about picture, the close button
// over the picture and the underline label over its home-page line, in that stacking order.
#include "platform/Layout.h"
#include "windows/aboutus.h"

namespace companion {

const platform::LayoutSpec& FrmVersionLayout() {
  using namespace platform;
  constexpr TColor WindowColor = 16710389; // $FEFAF5
  constexpr TColor FrameColor = 16449269;  // $FAFEF5
  static const Font AboutFont{.Name = "黑体", .Height = 21, .Color = clWindowText, .Charset = 134};
  static const Font UnderlineFont{
      .Name = "黑体", .Height = 21, .Color = clWindowText, .Underline = true, .Charset = 134};
  // Its underscores draw the line under the picture's home-page address.
  static const Props Underline{
      .TextFont = UnderlineFont, .Text = "____________________", .Transparent = true, .AutoSize = false};
  // name, kind, parent, alignment, left, top, width, height, properties
  static const ControlSpec controls[] = {
      // Top edge of the frame.
      {"PnlTop", Kind::Panel, "", Align::Top, 0, 0, 380, 15, {.Color = FrameColor, .Bevel = false}},
      {"Image4", Kind::Image, "PnlTop", Align::Left, 0, 0, 14, 15, {.Picture = "FRAME_TL"}},
      {"ImgCenter", Kind::Image, "PnlTop", Align::Client, 14, 0, 352, 15, {.Picture = "FRAME_TOP"}},
      {"ImgTopRight", Kind::Image, "PnlTop", Align::Right, 366, 0, 14, 15, {.Picture = "FRAME_TR"}},
      // Bottom edge of the frame.
      {"PnlBottom", Kind::Panel, "", Align::Bottom, 0, 236, 380, 11, {.Color = FrameColor, .Bevel = false}},
      {"ImgBottomLeft2", Kind::Image, "PnlBottom", Align::Left, 0, 0, 14, 11, {.Picture = "FRAME_BL"}},
      {"ImgBottomLeft", Kind::Image, "PnlBottom", Align::Client, 14, 0, 352, 11, {.Picture = "FRAME_BOTTOM"}},
      {"bot", Kind::Image, "PnlBottom", Align::Right, 366, 0, 14, 11, {.Picture = "FRAME_BR"}},
      // Sides, then the picture between them.
      {"ImgLeft", Kind::Image, "", Align::Left, 0, 15, 10, 221, {.Picture = "FRAME_LEFT"}},
      {"ImgRight", Kind::Image, "", Align::Right, 366, 15, 14, 221, {.Picture = "FRAME_RIGHT"}},
      {"Image1", Kind::Image, "", Align::Client, 10, 15, 356, 221, {.Picture = "ABOUT"}},
      {"SpeedButton1", Kind::SpeedButton, "", Align::None, 252, 205, 57, 26, {.Picture = "CLOSE"}},
      {"Label1", Kind::Label, "", Align::None, 137, 135, 205, 21, Underline},
  };
  static const LayoutSpec layout{
      .Caption = "关于...",
      .Left = 256,
      .Top = 197,
      .ClientWidth = 380,
      .ClientHeight = 247,
      .Color = WindowColor,
      .FormFont = AboutFont,
      .Sizeable = true,
      .MaximizeBox = true,
      .StayOnTop = true,
      .Controls = controls,
      .Timers = {},
      .MenuItems = {},
  };
  return layout;
}

} // namespace companion

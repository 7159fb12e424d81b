// Layout of the help window; its bounds are replaced when it is created.
#include "platform/Layout.h"
#include "windows/helpdoc.h"

namespace companion {

const platform::LayoutSpec& FrmHelpLayout() {
  using namespace platform;
  constexpr TColor WindowColor = 16710389; // $FEFAF5
  // name, kind, parent, alignment, left, top, width, height, properties
  static const ControlSpec controls[] = {
      {"Panel1", Kind::Panel, "", Align::Bottom, 0, 638, 851, 41, {.Color = WindowColor, .Bevel = false}},
      // Keeps its place at the left when the window is widened.
      {"SpeedButton1", Kind::SpeedButton, "Panel1", Align::None, 664, 8, 57, 26, {.Picture = "CLOSE"}},
      {"ScrollBox1", Kind::ScrollBox, "", Align::Client, 0, 0, 851, 638, {}},
      {"WebBrowser1", Kind::WebBrowser, "ScrollBox1", Align::Client, 0, 0, 851, 638, {}},
  };
  static const LayoutSpec layout{
      .Caption = "ZEV取色助手",
      .Left = 30,
      .Top = 14,
      .ClientWidth = 851,
      .ClientHeight = 679,
      .Color = WindowColor,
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

#pragma once
// A window's layout as data: the form's own settings, then its controls by name, kind, parent,
// alignment, bounds and properties, in stacking order (bottom first within each parent), then
// timers and popup menus. BuildLayout makes them; the form then binds its handlers.
#include "platform/Types.h"
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

enum class Kind {
  Panel,
  ScrollBox,
  GroupBox,
  Label,
  Image,
  SpeedButton,
  ListBox,
  ComboBox,
  Edit,
  ScrollBar,
  TrackBar,
  WebBrowser
};

struct Props {
  std::optional<TColor> Color{};            // background
  std::optional<platform::Font> TextFont{}; // whole font
  std::optional<TColor> FontColor{};        // only the font's colour
  std::string_view Text{};                  // caption (label, group box, speed button) or text (edit, combo)
  std::string_view Picture{};               // resource name: image picture or speed-button glyph
  std::string_view Hint{};
  std::vector<std::string_view> Items{}; // list and combo items
  bool Hidden = false;
  bool Bevel = false;       // panel: one-pixel raised bevel
  bool Border = false;      // list box / edit: sunken border
  bool Flat = true;         // speed button
  bool Transparent = false; // label
  bool WordWrap = false;    // label
  bool AutoSize = true;     // label
  TextAlign Alignment = TextAlign::Left;
  bool MultiSelect = false; // list box, extended selection
  bool OwnerDrawFixed = false;
  int ItemHeight = 0;                 // 0: the control's default
  int Min = 0, Max = 0, Position = 0; // scroll bar, track bar (used when Max > Min)
  std::string_view Popup{};           // popup menu name
};

struct ControlSpec {
  std::string_view Name{};
  Kind Type = Kind::Panel;
  std::string_view Parent{}; // "" = the form
  Align Alignment = Align::None;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  Props P = {};
};

struct TimerSpec {
  std::string_view Name{};
  unsigned Interval = 0;
  bool Enabled = false;
};

struct MenuItemSpec {
  std::string_view Menu{}, Name{}, Caption{};
};

struct LayoutSpec {
  std::string_view Caption{};
  int Left = 0, Top = 0;
  int ClientWidth = 0, ClientHeight = 0;
  TColor Color = clBtnFace;
  Font FormFont = {};
  bool Sizeable = true; // false: single fixed border
  bool MaximizeBox = true;
  bool StayOnTop = false;
  bool CenterOnFirstShow = false;
  std::span<const ControlSpec> Controls{};
  std::span<const TimerSpec> Timers{};
  std::span<const MenuItemSpec> MenuItems{};
};

class Form;
void BuildLayout(Form& form, const LayoutSpec& layout); // called by Form's constructor

} // namespace platform

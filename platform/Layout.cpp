#include "platform/Layout.h"
#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/ScrollBar.h"
#include "platform/WebBrowser.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {

std::string Str(std::string_view s) {
  return std::string(s);
}

Control& MakeControl(Form& form, const ControlSpec& spec) {
  const std::string name = Str(spec.Name);
  const Props& p = spec.P;
  switch (spec.Type) {
  case Kind::Panel: {
    auto& c = form.Make<Panel>(name);
    c.Bevel = p.Bevel;
    return c;
  }
  case Kind::ScrollBox:
    return form.Make<ScrollBox>(name);
  case Kind::GroupBox: {
    auto& c = form.Make<GroupBox>(name);
    c.Caption = Str(p.Text);
    return c;
  }
  case Kind::Label: {
    auto& c = form.Make<Label>(name);
    c.Transparent = p.Transparent;
    c.WordWrap = p.WordWrap;
    c.AutoSize = p.AutoSize;
    c.Alignment = p.Alignment;
    return c;
  }
  case Kind::Image:
    return form.Make<Image>(name);
  case Kind::SpeedButton: {
    auto& c = form.Make<SpeedButton>(name);
    c.Flat = p.Flat;
    c.Caption = Str(p.Text);
    return c;
  }
  case Kind::ListBox: {
    auto& c = form.Make<ListBox>(name);
    c.MultiSelect = p.MultiSelect;
    c.OwnerDrawFixed = p.OwnerDrawFixed;
    c.Border = p.Border;
    if (p.ItemHeight > 0) c.ItemHeight = p.ItemHeight;
    return c;
  }
  case Kind::ComboBox: {
    auto& c = form.Make<ComboBox>(name);
    if (p.ItemHeight > 0) c.ItemHeight = p.ItemHeight;
    return c;
  }
  case Kind::Edit: {
    auto& c = form.Make<Edit>(name);
    c.Border = p.Border;
    return c;
  }
  case Kind::ScrollBar: {
    auto& c = form.Make<ScrollBar>(name);
    if (p.Max > p.Min) {
      c.Min = p.Min;
      c.Max = p.Max;
      c.SetPosition(p.Position);
    }
    return c;
  }
  case Kind::TrackBar: {
    auto& c = form.Make<TrackBar>(name);
    if (p.Max > p.Min) {
      c.Min = p.Min;
      c.Max = p.Max;
      c.SetPosition(p.Position);
    }
    return c;
  }
  case Kind::WebBrowser:
    return form.Make<WebBrowser>(name);
  }
  throw std::logic_error("unknown control kind for " + name);
}

// What needs the control's window or its inherited font.
void SetContents(Form& form, Control& c, const ControlSpec& spec) {
  const Props& p = spec.P;
  switch (spec.Type) {
  case Kind::Label:
    static_cast<Label&>(c).SetCaption(Str(p.Text));
    break;
  case Kind::Image:
    if (!p.Picture.empty()) LoadPicture(static_cast<Image&>(c).Picture, Str(p.Picture));
    break;
  case Kind::SpeedButton:
    if (!p.Picture.empty()) LoadPicture(static_cast<SpeedButton&>(c).Glyph, Str(p.Picture));
    break;
  case Kind::ListBox: {
    auto& l = static_cast<ListBox&>(c);
    for (auto item : p.Items)
      l.Items().Add(Str(item));
    if (!p.Popup.empty()) l.Popup = &form.FindMenu(Str(p.Popup));
    break;
  }
  case Kind::ComboBox: {
    auto& b = static_cast<ComboBox&>(c);
    for (auto item : p.Items)
      b.Items().Add(Str(item));
    if (!p.Text.empty()) b.SetText(Str(p.Text));
    break;
  }
  case Kind::Edit:
    if (!p.Text.empty()) static_cast<Edit&>(c).SetText(Str(p.Text));
    break;
  default:
    break;
  }
  if (!p.Popup.empty() && c.IsWindowed() && spec.Type != Kind::ListBox)
    static_cast<WinControl&>(c).Popup = &form.FindMenu(Str(p.Popup));
  c.Invalidate();
}

void RealignAll(WinControl& w) {
  w.Realign();
  for (Control* c : w.Children())
    if (c->IsWindowed()) RealignAll(static_cast<WinControl&>(*c));
}

} // namespace

void BuildLayout(Form& form, const LayoutSpec& layout) {
  // Window settings that the window is created with.
  form.border_ = layout.Sizeable ? BorderStyle::Sizeable : BorderStyle::Single;
  form.maximizeBox_ = layout.MaximizeBox;
  form.StayOnTop = layout.StayOnTop;
  form.CenterOnFirstShow = layout.CenterOnFirstShow;
  form.SetColor(layout.Color);
  form.SetFont(layout.FormFont);
  form.ParentColor = form.ParentFont = false;
  form.bounds_ = Rect{layout.Left, layout.Top, layout.Left, layout.Top};
  if (!form.Handle()) form.CreateHandle(form.Owner() ? form.Owner()->Handle() : nullptr);
  form.SetCaption(Str(layout.Caption));
  form.SetClientSize(layout.ClientWidth, layout.ClientHeight);

  // Menus first: controls name them as their popups.
  for (const auto& item : layout.MenuItems) {
    const std::string menu = Str(item.Menu);
    PopupMenu* m = nullptr;
    try {
      m = &form.FindMenu(menu);
    } catch (const std::logic_error&) {
      m = &form.MakeMenu(menu);
    }
    m->Add(Str(item.Name), Str(item.Caption));
  }

  for (const ControlSpec& spec : layout.Controls) {
    WinControl* parent = &form;
    if (!spec.Parent.empty()) {
      parent = dynamic_cast<WinControl*>(form.FindControl(Str(spec.Parent)));
      if (!parent) throw std::logic_error("no container " + Str(spec.Parent) + " for " + Str(spec.Name));
    }
    Control& c = MakeControl(form, spec);
    const Props& p = spec.P;
    c.SetBounds(spec.Left, spec.Top, spec.Width, spec.Height);
    c.SetAlign(spec.Alignment);
    if (p.Color) c.SetColor(*p.Color);
    // Unless it has a font of its own, a control takes its parent's.
    if (p.TextFont || p.FontColor) {
      Font f = p.TextFont ? *p.TextFont : parent->GetFont();
      if (p.FontColor) f.Color = *p.FontColor;
      c.SetFont(f);
    }
    c.Hint = Str(p.Hint);
    if (p.Hidden) c.Hide();
    c.SetParent(parent);
    SetContents(form, c, spec);
  }

  for (const auto& t : layout.Timers)
    form.MakeTimer(Str(t.Name), t.Interval, t.Enabled);

  RealignAll(form);
}

} // namespace platform

#include "platform/Controls.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"
#include "platform/WindowDc.h"

#include <algorithm>

namespace platform {

namespace {

constexpr TColor clBtnFaceColour = clBtnFace;

// Selects a control's kept font into a DC for the life of the object.
class SelectedFont {
public:
  SelectedFont(HDC dc, HFONT font) : dc_(dc), old_(SelectObject(dc, font)) {}
  ~SelectedFont() { SelectObject(dc_, old_); }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

private:
  HDC dc_;
  HGDIOBJ old_;
};

UINT TextFlags(TextAlign a) {
  switch (a) {
  case TextAlign::Right:
    return DT_RIGHT;
  case TextAlign::Center:
    return DT_CENTER;
  default:
    return DT_LEFT;
  }
}

} // namespace

// ---------------------------------------------------------------------------------------------

Rect Panel::AlignRect() const {
  Rect r = WinControl::AlignRect();
  if (Bevel) {
    r.Left += 1;
    r.Top += 1;
    r.Right = std::max(r.Left, r.Right - 1);
    r.Bottom = std::max(r.Top, r.Bottom - 1);
  }
  return r;
}

void Panel::PaintBackground(Canvas& canvas, const Rect& client) {
  WinControl::PaintBackground(canvas, client);
  if (!Bevel) return;
  RECT r{client.Left, client.Top, client.Right, client.Bottom};
  DrawEdge(canvas.Handle(), &r, BDR_RAISEDINNER, BF_RECT);
}

Rect GroupBox::AlignRect() const {
  Rect r = WinControl::AlignRect();
  r.Left += 2;
  r.Top += std::max(2, GetFont().Height);
  r.Right = std::max(r.Left, r.Right - 2);
  r.Bottom = std::max(r.Top, r.Bottom - 2);
  return r;
}

void GroupBox::PaintBackground(Canvas& canvas, const Rect& client) {
  WinControl::PaintBackground(canvas, client);
  HDC dc = canvas.Handle();
  const int half = GetFont().Height / 2;
  RECT frame{client.Left, client.Top + half, client.Right, client.Bottom};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (Caption.empty()) return;
  SelectedFont font(dc, FontHandle());
  SetTextColor(dc, ResolveColor(GetFont().Color));
  SetBkColor(dc, ResolveColor(Color()));
  SetBkMode(dc, OPAQUE);
  const std::wstring text = Widen(Caption);
  TextOutW(dc, client.Left + 8, client.Top, text.c_str(), static_cast<int>(text.size()));
}

// ---------------------------------------------------------------------------------------------

Label::Label(std::string name) : Control(std::move(name)) {
  bounds_ = Rect{0, 0, 65, 17};
}

void Label::SetCaption(const std::string& utf8) {
  if (utf8 == caption_) return;
  caption_ = utf8;
  AdjustSize();
  Invalidate();
}

void Label::SetFont(const platform::Font& f) {
  Control::SetFont(f);
  AdjustSize();
}

void Label::AdjustSize() {
  const Align a = Control::Alignment();
  if (!AutoSize || a == Align::Client) return;
  std::wstring text = Widen(caption_);
  if (text.empty()) text = L" "; // an empty caption is as high as one line
  RECT r{0, 0, WordWrap ? Width() : 0, 0};
  {
    const WindowDc dc(nullptr); // the screen's
    SelectedFont font(dc.Get(), FontHandle());
    DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (WordWrap ? DT_WORDBREAK : 0));
  }
  int w = r.right - r.left, h = r.bottom - r.top;
  if (a == Align::Top || a == Align::Bottom) w = Width();
  if (a == Align::Left || a == Align::Right) h = Height();
  // Right-aligned text keeps its right edge where it was.
  const int left = Alignment == TextAlign::Right ? Left() + Width() - w : Left();
  SetBounds(left, Top(), w, h);
}

void Label::Paint(Canvas& canvas) {
  HDC dc = canvas.Handle();
  RECT r{0, 0, Width(), Height()};
  if (!Transparent) FillSolid(dc, r, Color());
  if (caption_.empty()) return;
  const std::wstring text = Widen(caption_);
  SelectedFont font(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ResolveColor(GetFont().Color));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            TextFlags(Alignment) | DT_NOPREFIX | DT_EXPANDTABS | (WordWrap ? DT_WORDBREAK : 0));
}

// ---------------------------------------------------------------------------------------------

Canvas& Image::GetCanvas() {
  if (Picture.Empty()) Picture.SetSize(std::max(Width(), 1), std::max(Height(), 1));
  Invalidate();
  return Picture.GetCanvas();
}

void Image::Paint(Canvas& canvas) {
  if (!Picture.Empty()) Picture.Draw(canvas.Handle(), 0, 0);
}

// ---------------------------------------------------------------------------------------------

void SpeedButton::Paint(Canvas& canvas) {
  HDC dc = canvas.Handle();
  RECT r{0, 0, Width(), Height()};
  const bool pressed = down_ && hot_;
  if (!Flat) FillSolid(dc, r, clBtnFaceColour);
  const int shift = pressed ? 1 : 0;
  if (!Glyph.Empty()) {
    Glyph.Draw(dc, (Width() - Glyph.Width()) / 2 + shift, (Height() - Glyph.Height()) / 2 + shift, true);
  } else if (!Caption.empty()) {
    const std::wstring text = Widen(Caption);
    SelectedFont font(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ResolveColor(GetFont().Color));
    RECT t = r;
    OffsetRect(&t, shift, shift);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &t,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // A flat button shows its frame only while the pointer is over it.
  if (pressed)
    DrawEdge(dc, &r, Flat ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
  else if (!Flat)
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
  else if (hot_)
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
}

void SpeedButton::MouseEnter() {
  hot_ = true;
  Invalidate();
  Control::MouseEnter();
}

void SpeedButton::MouseLeave() {
  hot_ = false;
  Invalidate();
  Control::MouseLeave();
}

void SpeedButton::MouseDown(MouseButton b, ShiftState s, int x, int y) {
  if (b == MouseButton::Left) {
    down_ = true;
    Invalidate();
  }
  Control::MouseDown(b, s, x, y);
}

void SpeedButton::MouseUp(MouseButton b, ShiftState s, int x, int y) {
  if (b == MouseButton::Left) {
    down_ = false;
    Invalidate();
  }
  Control::MouseUp(b, s, x, y);
}

void SpeedButton::CancelPress() {
  down_ = false;
  Invalidate();
  Control::CancelPress();
}

} // namespace platform

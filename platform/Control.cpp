#include "platform/Control.h"
#include "platform/Alignment.h"
#include "platform/Application.h"
#include "platform/BackBuffer.h"
#include "platform/Encoding.h"
#include "platform/Form.h"
#include "platform/LastError.h"

#include <algorithm>
#include <commctrl.h>
#include <cwchar>
#include <unordered_map>
#include <utility>
#include <windowsx.h>

namespace platform {

namespace {

constexpr wchar_t kContainerClass[] = L"ZevContainer";

// The control object of each window of ours. Kept here rather than in a window property, which
// would cost a call to the window system for every message.
std::unordered_map<HWND, WinControl*>& ControlsByHandle() {
  static auto* controls = new std::unordered_map<HWND, WinControl*>; // windows may outlive statics
  return *controls;
}

// The native control whose window is being made: its WM_MEASUREITEM reaches the parent before
// the window is attached to the object.
WinControl* creating = nullptr;
UINT nextControlId = 1000;

RECT ToRECT(const Rect& r) {
  return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

ShiftState ShiftFrom(WPARAM keys) {
  return ShiftState{
      .Shift = (keys & MK_SHIFT) != 0, .Ctrl = (keys & MK_CONTROL) != 0, .Alt = GetKeyState(VK_MENU) < 0};
}

// The child window a reflected message concerns, or null.
HWND ReflectedChild(HWND self, UINT msg, WPARAM, LPARAM lp) {
  switch (msg) {
  case WM_COMMAND:
  case WM_HSCROLL:
  case WM_VSCROLL:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORSCROLLBAR:
  case WM_CTLCOLORSTATIC:
    return reinterpret_cast<HWND>(lp);
  case WM_NOTIFY:
    return lp ? reinterpret_cast<const NMHDR*>(lp)->hwndFrom : nullptr;
  case WM_DRAWITEM: {
    auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
    return d && d->CtlType != ODT_MENU ? d->hwndItem : nullptr;
  }
  case WM_MEASUREITEM: {
    auto* m = reinterpret_cast<const MEASUREITEMSTRUCT*>(lp);
    return m && m->CtlType != ODT_MENU ? GetDlgItem(self, static_cast<int>(m->CtlID)) : nullptr;
  }
  default:
    return nullptr;
  }
}

// BeginPaint and EndPaint around a window's painting, however the painting ends.
class PaintScope {
public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &ps_)) {}
  ~PaintScope() { EndPaint(window_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Dc() const { return dc_; }
  const RECT& Dirty() const { return ps_.rcPaint; }

private:
  HWND window_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() {
  if (parent_) parent_->RemoveChild(this);
  if (paintFont_) DeleteObject(paintFont_);
}

void Control::SetParent(WinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (!parent) return;
  if (ParentFont) {
    SetFont(parent->GetFont());
    ParentFont = true;
  }
  if (ParentColor) {
    SetColor(parent->Color());
    ParentColor = true;
  }
  parent->AddChild(this);
  Invalidate();
  if (align_ != Align::None) parent->Realign();
}

Form* Control::ParentForm() const {
  const Control* c = this;
  while (c->parent_)
    c = c->parent_;
  return dynamic_cast<Form*>(const_cast<Control*>(c));
}

void Control::SetBounds(int left, int top, int width, int height) {
  if (Constraints.MinWidth > 0 && width < Constraints.MinWidth) width = Constraints.MinWidth;
  if (Constraints.MaxWidth > 0 && width > Constraints.MaxWidth) width = Constraints.MaxWidth;
  if (Constraints.MinHeight > 0 && height < Constraints.MinHeight) height = Constraints.MinHeight;
  if (Constraints.MaxHeight > 0 && height > Constraints.MaxHeight) height = Constraints.MaxHeight;
  width = std::max(width, 0);
  height = std::max(height, 0);
  const Rect next{left, top, left + width, top + height};
  if (next == bounds_) return;
  if (!IsWindowed()) Invalidate(); // the area it leaves
  bounds_ = next;
  if (IsWindowed()) {
    auto* self = static_cast<WinControl*>(this);
    if (self->hwnd_)
      SetWindowPos(self->hwnd_, nullptr, left, top, width, self->NativeHeight(height),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    Invalidate();
  }
  if (parent_) parent_->tipsDirty_ = true;
  BoundsChanged();
  if (parent_ && align_ != Align::None && !parent_->aligning_) parent_->Realign();
}

void Control::SetAlign(Align a) {
  if (a == align_) return;
  align_ = a;
  if (parent_) parent_->Realign();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (!IsWindowed()) Invalidate();
  if (parent_) {
    parent_->tipsDirty_ = true;
    if (!v && parent_->hover_ == this) parent_->hover_ = nullptr;
    if (align_ != Align::None) parent_->Realign();
  }
}

void Control::SetColor(TColor c) {
  ParentColor = false;
  if (c == color_) return;
  color_ = c;
  Invalidate();
}

void Control::SetFont(const platform::Font& f) {
  ParentFont = false;
  if (f == font_) return;
  font_ = f;
  if (paintFont_) {
    DeleteObject(paintFont_);
    paintFont_ = nullptr;
  }
  Invalidate();
}

HFONT Control::FontHandle() {
  if (!paintFont_) paintFont_ = CreateFontFor(font_);
  return paintFont_;
}

void Control::SetFontColor(TColor c) {
  platform::Font f = font_;
  f.Color = c;
  SetFont(f);
}

void Control::Click() {
  if (OnClick) OnClick();
}

void Control::Paint(Canvas&) {}

void Control::Invalidate() {
  if (IsWindowed()) {
    if (HWND h = static_cast<WinControl*>(this)->hwnd_) InvalidateRect(h, nullptr, TRUE);
    return;
  }
  if (parent_ && parent_->hwnd_) {
    const RECT r = ToRECT(bounds_);
    InvalidateRect(parent_->hwnd_, &r, FALSE);
  }
}

void Control::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}

void Control::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}

void Control::MouseDown(MouseButton b, ShiftState s, int x, int y) {
  if (b == MouseButton::Left) pressed_ = true;
  if (OnMouseDown) OnMouseDown(b, s, x, y);
}

void Control::MouseUp(MouseButton b, ShiftState, int x, int y) {
  if (b != MouseButton::Left || !pressed_) return;
  pressed_ = false;
  if (x >= 0 && y >= 0 && x < Width() && y < Height()) Click();
}

void Control::CancelPress() {
  pressed_ = false;
}

// ---------------------------------------------------------------------------------------------
// WinControl

WinControl::WinControl(std::string name) : Control(std::move(name)) {}

WinControl::~WinControl() {
  // Children outlive their parent here only while the form takes them down.
  while (!children_.empty())
    children_.back()->SetParent(nullptr);
  hover_ = captured_ = nullptr;
  if (hwnd_) DestroyWindow(hwnd_);
  if (hfont_) DeleteObject(hfont_);
  if (brush_) DeleteObject(brush_);
}

WinControl* WinControl::FromHandle(HWND h) {
  if (!h) return nullptr;
  const auto& controls = ControlsByHandle();
  const auto it = controls.find(h);
  return it == controls.end() ? nullptr : it->second;
}

void WinControl::SetParent(WinControl* parent) {
  Control::SetParent(parent);
  if (!parent || !parent->hwnd_) return;
  if (!hwnd_) {
    CreateHandle(parent->hwnd_);
  } else if (GetParent(hwnd_) != parent->hwnd_) {
    ::SetParent(hwnd_, parent->hwnd_);
    SetWindowPos(hwnd_, HWND_TOP, Left(), Top(), Width(), NativeHeight(Height()), SWP_NOACTIVATE);
  }
}

const wchar_t* WinControl::WindowClass() const {
  return kContainerClass;
}
DWORD WinControl::Style() const {
  return WS_CLIPCHILDREN;
}
DWORD WinControl::ExStyle() const {
  return WS_EX_CONTROLPARENT;
}

void WinControl::CreateHandle(HWND parent) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW; // painted children may be aligned to any edge
    wc.lpfnWndProc = ContainerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.lpszClassName = kContainerClass;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
      ThrowLastError("RegisterClassEx");
    registered = true;
  }
  const wchar_t* cls = WindowClass();
  const bool ours = std::wcscmp(cls, kContainerClass) == 0;
  const bool child = Parent() != nullptr;
  DWORD style = Style() | (Visible() ? WS_VISIBLE : 0);
  if (child) style |= WS_CHILD | WS_CLIPSIBLINGS;
  const UINT id = child ? nextControlId++ : 0;
  WinControl* outer = creating;
  creating = this;
  HWND h = CreateWindowExW(ExStyle(), cls, L"", style, Left(), Top(), Width(), NativeHeight(Height()), parent,
                           child ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr,
                           GetModuleHandleW(nullptr), ours ? this : nullptr);
  creating = outer;
  if (!h) ThrowLastError("CreateWindowEx");
  if (!ours) AttachHandle(h);
  // Made in stacking order, so each new window goes above its siblings.
  if (child) SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ApplyFont();
  for (Control* c : children_)
    if (c->IsWindowed()) {
      auto* w = static_cast<WinControl*>(c);
      if (!w->hwnd_) w->CreateHandle(hwnd_);
    }
}

void WinControl::AttachHandle(HWND h) {
  hwnd_ = h;
  ControlsByHandle()[h] = this;
  nativeProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WinControl::SubclassProc)));
}

void WinControl::ApplyFont() {
  if (!hwnd_) return;
  HFONT old = hfont_;
  hfont_ = CreateFontFor(font_);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_), TRUE);
  if (old) DeleteObject(old);
}

HBRUSH WinControl::Brush() {
  if (!brush_) {
    brush_ = CreateSolidBrush(ResolveColor(color_));
    if (!brush_) ThrowLastError("CreateSolidBrush");
  }
  return brush_;
}

void WinControl::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
}

void WinControl::SetVisible(bool v) {
  if (v == Visible()) return;
  Control::SetVisible(v);
  if (!hwnd_) return;
  // A window keeps the keys while hidden: the form takes the focus from it and from what it holds.
  if (!v) {
    HWND focus = GetFocus();
    Form* form = ParentForm();
    if (focus && form && form != this && form->Handle() && (focus == hwnd_ || IsChild(hwnd_, focus)))
      ::SetFocus(form->Handle());
  }
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                   (v ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void WinControl::SetColor(TColor c) {
  const bool changed = c != color_;
  Control::SetColor(c);
  if (changed && brush_) {
    DeleteObject(brush_);
    brush_ = nullptr;
  }
  for (Control* child : children_)
    if (child->ParentColor) {
      child->SetColor(c);
      child->ParentColor = true;
    }
}

void WinControl::SetFont(const platform::Font& f) {
  const bool changed = !(f == font_);
  Control::SetFont(f);
  if (changed) ApplyFont();
  for (Control* child : children_)
    if (child->ParentFont) {
      child->SetFont(f);
      child->ParentFont = true;
    }
}

Rect WinControl::AlignRect() const {
  if (hwnd_) {
    RECT r{};
    GetClientRect(hwnd_, &r);
    return Rect{r.left, r.top, r.right, r.bottom};
  }
  return Rect{0, 0, Width(), Height()};
}

void WinControl::Realign() {
  if (children_.empty() || aligning_) return;
  std::vector<AlignItem> items;
  items.reserve(children_.size());
  bool any = false;
  for (const Control* c : children_) {
    items.push_back(AlignItem{c->Alignment(), c->BoundsRect(), c->Visible()});
    any = any || c->Alignment() != Align::None;
  }
  if (!any) return;
  const std::vector<Rect> placed = ComputeAlignment(AlignRect(), items);
  // Placing a child may add or remove children (handlers); work on a copy.
  const std::vector<Control*> children = children_;
  aligning_ = true;
  try {
    for (std::size_t i = 0; i < children.size() && i < placed.size(); ++i) {
      const Rect& r = placed[i];
      if (!(r == children[i]->BoundsRect())) children[i]->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
  } catch (...) {
    aligning_ = false;
    throw;
  }
  aligning_ = false;
  tipsDirty_ = true;
}

void WinControl::SetFocus() {
  if (hwnd_) ::SetFocus(hwnd_);
}

void WinControl::AddChild(Control* c) {
  children_.push_back(c);
  tipsDirty_ = true;
}

void WinControl::RemoveChild(Control* c) {
  auto it = std::find(children_.begin(), children_.end(), c);
  if (it == children_.end()) return;
  children_.erase(it);
  if (hover_ == c) hover_ = nullptr;
  if (captured_ == c) captured_ = nullptr;
  tipsDirty_ = true;
  if (!c->IsWindowed() && hwnd_) {
    const RECT r = ToRECT(c->BoundsRect());
    InvalidateRect(hwnd_, &r, FALSE);
  }
}

void WinControl::PaintBackground(Canvas& canvas, const Rect& client) {
  FillSolid(canvas.Handle(), ToRECT(client), color_);
}

void WinControl::PaintContents(HDC dc, const RECT& dirty) {
  RECT client{};
  GetClientRect(hwnd_, &client);
  {
    Canvas canvas(dc);
    App().Guard([&] { PaintBackground(canvas, Rect{0, 0, client.right, client.bottom}); });
  }
  const std::vector<Control*> children = children_;
  for (Control* c : children) {
    if (c->IsWindowed() || !c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    const RECT b = ToRECT(c->BoundsRect());
    RECT overlap{};
    if (!IntersectRect(&overlap, &b, &dirty)) continue;
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
    IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
    {
      Canvas canvas(dc);
      App().Guard([&] { c->Paint(canvas); });
    }
    RestoreDC(dc, saved);
  }
}

Control* WinControl::PaintedAt(int x, int y) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    if (c->IsWindowed() || !c->Visible()) continue;
    const Rect b = c->BoundsRect();
    if (x >= b.Left && x < b.Right && y >= b.Top && y < b.Bottom) return c;
  }
  return nullptr;
}

void WinControl::HandleMouse(UINT msg, WPARAM wp, LPARAM lp) {
  const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  const ShiftState shift = ShiftFrom(wp);
  auto local = [&](Control* c, int& lx, int& ly) {
    lx = c == this ? x : x - c->Left();
    ly = c == this ? y : y - c->Top();
  };

  if (msg == WM_MOUSEMOVE) {
    if (tipsDirty_) SyncTips();
    if (!tracking_) {
      TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, hwnd_, 0};
      tracking_ = TrackMouseEvent(&t) != FALSE;
    }
    Control* over = PaintedAt(x, y);
    if (over != hover_) {
      Control* left = hover_;
      hover_ = over;
      if (left) App().Guard([&] { left->MouseLeave(); });
      // A handler run above may have pumped messages and moved on already.
      if (over && hover_ == over) App().Guard([&] { over->MouseEnter(); });
    }
    return;
  }
  if (msg == WM_MOUSELEAVE) {
    tracking_ = false;
    if (hover_ && !captured_) {
      Control* left = hover_;
      hover_ = nullptr;
      App().Guard([&] { left->MouseLeave(); });
    }
    return;
  }

  MouseButton button = MouseButton::Left;
  bool down = false;
  switch (msg) {
  case WM_LBUTTONDOWN:
    down = true;
    [[fallthrough]];
  case WM_LBUTTONUP:
    button = MouseButton::Left;
    break;
  case WM_RBUTTONDOWN:
    down = true;
    [[fallthrough]];
  case WM_RBUTTONUP:
    button = MouseButton::Right;
    break;
  case WM_MBUTTONDOWN:
    down = true;
    [[fallthrough]];
  case WM_MBUTTONUP:
    button = MouseButton::Middle;
    break;
  default:
    return;
  }
  int lx = 0, ly = 0;
  if (down) {
    Control* target = PaintedAt(x, y);
    if (!target) target = this;
    captured_ = target;
    SetCapture(hwnd_);
    local(target, lx, ly);
    App().Guard([&] { target->MouseDown(button, shift, lx, ly); });
    return;
  }
  Control* target = captured_;
  if (!target) target = PaintedAt(x, y);
  if (!target) target = this;
  if ((wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
    captured_ = nullptr;
    if (GetCapture() == hwnd_) ReleaseCapture();
  }
  local(target, lx, ly);
  App().Guard([&] { target->MouseUp(button, shift, lx, ly); });
}

void WinControl::CancelCapturedPress() {
  // Cleared first: the release of the capture that a cancelled press may cause comes back here.
  if (Control* pressed = std::exchange(captured_, nullptr)) App().Guard([&] { pressed->CancelPress(); });
}

bool WinControl::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  HWND child = ReflectedChild(hwnd_, msg, wp, lp);
  if (!child && msg != WM_MEASUREITEM) return false;
  WinControl* target = FromHandle(child);
  if (!target && msg == WM_MEASUREITEM) target = creating;
  // Parts of a native control (a combo box's edit) belong to the control that holds them.
  for (HWND p = child; !target && p && p != hwnd_; p = GetParent(p))
    target = FromHandle(p);
  if (!target || target == this) return false;
  return target->HandleReflected(msg, wp, lp, result);
}

void WinControl::SyncTips() {
  tipsDirty_ = false;
  if (!hwnd_) return;
  bool any = false;
  for (const Control* c : children_)
    any = any || !c->Hint.empty();
  if (!any && !tooltip_) return;
  if (!tooltip_) {
    tooltip_ = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) return; // no hints rather than no window
  }
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  while (SendMessageW(tooltip_, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&ti))) {
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    ti = TTTOOLINFOW{};
    ti.cbSize = sizeof ti;
  }
  // Topmost first: the tooltip takes the first tool under the pointer, so a painted control
  // without a hint hides the hint of one beneath it.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    if (!c->Visible()) continue;
    ti = TTTOOLINFOW{};
    ti.cbSize = sizeof ti;
    ti.hwnd = hwnd_;
    ti.lpszText = LPSTR_TEXTCALLBACKW;
    if (c->IsWindowed()) {
      HWND h = static_cast<WinControl*>(c)->hwnd_;
      if (!h || c->Hint.empty()) continue;
      ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      ti.uId = reinterpret_cast<UINT_PTR>(h);
    } else {
      ti.uFlags = TTF_SUBCLASS;
      ti.uId = reinterpret_cast<UINT_PTR>(c);
      ti.rect = ToRECT(c->BoundsRect());
    }
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
}

bool WinControl::TipText(LPARAM lp) {
  auto* di = reinterpret_cast<NMTTDISPINFOW*>(lp);
  const Control* c = nullptr;
  if (di->uFlags & TTF_IDISHWND) {
    c = FromHandle(reinterpret_cast<HWND>(di->hdr.idFrom));
  } else {
    auto* wanted = reinterpret_cast<const Control*>(di->hdr.idFrom);
    for (const Control* child : children_)
      if (child == wanted) c = child;
  }
  static std::wstring text;
  text = c ? Widen(c->Hint) : std::wstring();
  di->lpszText = text.data();
  di->hinst = nullptr;
  return true;
}

bool WinControl::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (nativeProc_) {
    // The parent's hint tools cover this control too; a control filling its parent may be
    // the first to see the pointer.
    WinControl* parent = Parent();
    if (msg == WM_MOUSEMOVE && parent && parent->tipsDirty_) parent->SyncTips();
    return false; // native controls keep their own behaviour
  }
  switch (msg) {
  case WM_ERASEBKGND:
    result = 1;
    return true;
  case WM_PAINT: {
    const PaintScope paint(hwnd_);
    const RECT d = paint.Dirty();
    const int w = d.right - d.left, h = d.bottom - d.top;
    if (w > 0 && h > 0) {
      // Off-screen first, so overlapping pictures never flicker.
      const BackBufferLease buffer(paint.Dc(), w, h);
      if (HDC mem = buffer.Get()) {
        SetViewportOrgEx(mem, -d.left, -d.top, nullptr);
        PaintContents(mem, d);
        SetViewportOrgEx(mem, 0, 0, nullptr);
        BitBlt(paint.Dc(), d.left, d.top, w, h, mem, 0, 0, SRCCOPY);
      } else {
        PaintContents(paint.Dc(), d);
      }
    }
    result = 0;
    return true;
  }
  case WM_PRINTCLIENT: {
    RECT r{};
    GetClientRect(hwnd_, &r);
    PaintContents(reinterpret_cast<HDC>(wp), r);
    result = 0;
    return true;
  }
  case WM_SIZE:
    Realign();
    tipsDirty_ = true;
    return false;
  case WM_MOUSEMOVE:
  case WM_MOUSELEAVE:
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
  case WM_MBUTTONDOWN:
  case WM_MBUTTONUP:
    HandleMouse(msg, wp, lp);
    result = 0;
    return true;
  case WM_CAPTURECHANGED:
    if (reinterpret_cast<HWND>(lp) != hwnd_) CancelCapturedPress();
    return false;
  case WM_CANCELMODE:
    CancelCapturedPress();
    return false; // the default handling lets go of the capture
  case WM_NOTIFY: {
    auto* n = reinterpret_cast<const NMHDR*>(lp);
    if (tooltip_ && n->hwndFrom == tooltip_) {
      if (n->code == TTN_GETDISPINFOW) {
        result = 0;
        return TipText(lp);
      }
      return false;
    }
    return Reflect(msg, wp, lp, result);
  }
  case WM_COMMAND:
  case WM_DRAWITEM:
  case WM_MEASUREITEM:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORSCROLLBAR:
  case WM_CTLCOLORSTATIC:
  case WM_HSCROLL:
  case WM_VSCROLL:
    return Reflect(msg, wp, lp, result);
  case WM_DESTROY:
    if (tooltip_) {
      DestroyWindow(tooltip_);
      tooltip_ = nullptr;
    }
    return false;
  default:
    return false;
  }
}

bool WinControl::HandleReflected(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
  switch (msg) {
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN: {
    HDC dc = reinterpret_cast<HDC>(wp);
    SetTextColor(dc, ResolveColor(font_.Color));
    SetBkColor(dc, ResolveColor(color_));
    result = reinterpret_cast<LRESULT>(Brush());
    return true;
  }
  default:
    return false;
  }
}

LRESULT WinControl::Dispatch(UINT msg, WPARAM wp, LPARAM lp) {
  HWND h = hwnd_;
  WNDPROC native = nativeProc_;
  LRESULT result = 0;
  bool handled = false;
  try {
    handled = HandleMessage(msg, wp, lp, result);
  } catch (...) {
    // Nothing may cross back into the window system.
    App().HandleException(std::current_exception());
  }
  if (msg == WM_NCDESTROY) {
    ControlsByHandle().erase(h);
    hwnd_ = nullptr;
    tooltip_ = nullptr;
    hover_ = captured_ = nullptr;
    tracking_ = false;
  }
  if (handled) return result;
  return native ? CallWindowProcW(native, h, msg, wp, lp) : DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK WinControl::ContainerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  WinControl* self = nullptr;
  if (msg == WM_NCCREATE) {
    self = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    if (self) {
      self->hwnd_ = h;
      ControlsByHandle()[h] = self;
    }
  } else {
    self = FromHandle(h);
  }
  if (!self) return DefWindowProcW(h, msg, wp, lp);
  return self->Dispatch(msg, wp, lp);
}

LRESULT CALLBACK WinControl::SubclassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  WinControl* self = FromHandle(h);
  if (!self) return DefWindowProcW(h, msg, wp, lp);
  return self->Dispatch(msg, wp, lp);
}

} // namespace platform

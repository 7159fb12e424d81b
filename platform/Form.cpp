/*
 * Runs a top-level window through its life: a layout fills it while it is hidden, Show or
 * ShowModal brings it up, and the destructor takes it down in a fixed order. Window messages enter
 * at HandleMessage, which answers closing and session end itself and passes the rest on to
 * WinControl after noting moves and system loops. During a modal showing, SetVisible(false) does
 * not hide the form but sets Result; the loop in ShowModal sees that and does the hiding. The
 * create, show and destroy handlers run inside App().Guard.
 */
#include "platform/Form.h"
#include "platform/Application.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"
#include "platform/Layout.h"
#include "platform/Menu.h"
#include "platform/Screen.h"
#include "platform/Timer.h"

#include <utility>

namespace platform {

namespace {

// Holds just the windows that this modal showing disabled. One that was disabled before stays out
// of the list, so the end of a nested modal form does not enable what the outer one had disabled.
struct DisabledWindows {
  HWND keep;
  std::vector<HWND> list;
};

BOOL CALLBACK DisableOne(HWND h, LPARAM lp) {
  auto* d = reinterpret_cast<DisabledWindows*>(lp);
  if (h != d->keep && IsWindowVisible(h) && IsWindowEnabled(h)) {
    EnableWindow(h, FALSE);
    d->list.push_back(h);
  }
  return TRUE;
}

} // namespace

Form::Form(Form* owner, const LayoutSpec& layout) : WinControl(std::string()), owner_(owner) {
  Control::SetVisible(false); // made hidden; Show or the application's Run shows it
  ParentColor = false;
  ParentFont = false;
  BuildLayout(*this, layout);
}

// Timers stop first, so that no tick arrives while the destroy handler runs. A form that ends
// inside a menu or sizing loop gives up its entry in the application here; an exit message that
// comes later finds the flag false and does nothing.
Form::~Form() {
  StopTimers();
  SetInForeignLoop(inMenuLoop_, false);
  SetInForeignLoop(inSizeMove_, false);
  // The controls are all still there while the destroy handler runs.
  RunDestroyHandler();
  if (hwnd_) DestroyWindow(hwnd_);
  menus_.clear();
  timers_.clear();
  // Children before their parents: the layout makes parents first.
  while (!owned_.empty())
    owned_.pop_back();
}

DWORD Form::Style() const {
  DWORD s = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  if (border_ == BorderStyle::Sizeable) s |= WS_THICKFRAME;
  if (maximizeBox_) s |= WS_MAXIMIZEBOX;
  return s;
}

DWORD Form::ExStyle() const {
  DWORD s = WS_EX_CONTROLPARENT;
  if (StayOnTop) s |= WS_EX_TOPMOST;
  // A form without an owner gets its own taskbar button.
  if (!owner_) s |= WS_EX_APPWINDOW;
  return s;
}

void Form::CreateHandle(HWND parent) {
  WinControl::CreateHandle(parent);
}

void Form::SetCaption(const std::string& utf8) {
  // Without a window the text is dropped, not kept for later.
  if (hwnd_ && !SetWindowTextW(hwnd_, Widen(utf8).c_str())) ThrowLastError("SetWindowText");
}

std::string Form::Caption() const {
  if (!hwnd_) return {};
  const int n = GetWindowTextLengthW(hwnd_);
  std::wstring w(static_cast<std::size_t>(n) + 1, L'\0');
  const int got = GetWindowTextW(hwnd_, w.data(), n + 1);
  w.resize(static_cast<std::size_t>(got));
  return Narrow(w);
}

void Form::SetBounds(int left, int top, int width, int height) {
  WinControl::SetBounds(left, top, width, height);
  // Reads back what the window system really granted, which can differ from the size asked for.
  UpdateBounds();
}

void Form::SetClientSize(int width, int height) {
  RECT r{0, 0, width, height};
  const DWORD style = hwnd_ ? static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)) : Style();
  const DWORD ex = hwnd_ ? static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)) : ExStyle();
  AdjustWindowRectEx(&r, style, FALSE, ex);
  // The adjusted rectangle grows outwards from 0,0, so left and top turn negative: with a frame of
  // 8 and a caption of 31, a client of 300 by 200 gives -8,-31,308,208, an outer size of 316 by
  // 239.
  SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
  if (!hwnd_ || IsIconic(hwnd_)) return;
  // The frame the window system really gives may differ from the computed one.
  RECT c{};
  GetClientRect(hwnd_, &c);
  const int dw = width - c.right, dh = height - c.bottom;
  if (dw != 0 || dh != 0) SetBounds(Left(), Top(), Width() + dw, Height() + dh);
}

Rect Form::ClientRectOnScreen() const {
  RECT c{};
  if (!hwnd_ || !GetClientRect(hwnd_, &c)) return {};
  POINT tl{c.left, c.top}, br{c.right, c.bottom};
  ClientToScreen(hwnd_, &tl);
  ClientToScreen(hwnd_, &br);
  return Rect{tl.x, tl.y, br.x, br.y};
}

void Form::UpdateBounds() {
  if (!hwnd_) return;
  RECT r{};
  // A minimised window's own rectangle is that of its icon, so the restored position is taken and
  // bounds_ keeps a usable size.
  if (IsIconic(hwnd_)) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (!GetWindowPlacement(hwnd_, &wp)) return;
    r = wp.rcNormalPosition;
  } else if (!GetWindowRect(hwnd_, &r)) {
    return;
  }
  bounds_ = Rect{r.left, r.top, r.right, r.bottom};
}

void Form::Show() {
  if (!hwnd_) return;
  if (!Visible()) {
    if (CenterOnFirstShow && !shownOnce_)
      SetBounds((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2, (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2,
                Width(), Height());
    shownOnce_ = true;
    Control::SetVisible(true);
    // The handler runs before the window appears, so what it changes is there from the first
    // paint. Visible() is already true, so a Show from within the handler does not run it again.
    App().Guard([this] {
      if (OnShow) OnShow();
    });
    if (!hwnd_ || !Visible()) return; // the show handler hid or destroyed it
    ShowWindow(hwnd_, SW_SHOW);
  }
  // A minimised window is in front only once it is restored.
  if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
  BringWindowToTop(hwnd_);
  SetForegroundWindow(hwnd_);
}

void Form::SetVisible(bool v) {
  if (v) {
    Show();
    return;
  }
  if (!Visible()) return;
  if (modal_) {
    // The modal loop ends on this and hides the form once the other windows are enabled again.
    if (Result == ModalResult::None) Result = ModalResult::Cancel;
    return;
  }
  Control::SetVisible(false);
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

// Disables the thread's other visible windows and pumps messages until Result is set. Result is
// cleared before Show, so a result set by the show handler ends the loop before a message is
// fetched.
ModalResult Form::ShowModal() {
  if (modal_ || Visible()) throw std::logic_error("a visible form cannot be shown modally");
  if (!hwnd_) throw std::logic_error("the form has no window");
  HWND active = GetActiveWindow();
  if (GetCapture()) ReleaseCapture();
  DisabledWindows disabled{hwnd_, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabled));
  Result = ModalResult::None;
  modal_ = true;
  Show();
  MSG m;
  while (Result == ModalResult::None) {
    // The window can be hidden or destroyed without a result being set; without this test the loop
    // would wait on with the other windows disabled.
    if (!hwnd_ || !IsWindowVisible(hwnd_)) {
      Result = ModalResult::Cancel;
      break;
    }
    const BOOL got = GetMessageW(&m, nullptr, 0, 0);
    if (got == 0) {
      // The application is ending: leave the quit message for the main loop.
      PostQuitMessage(static_cast<int>(m.wParam));
      Result = ModalResult::Cancel;
      break;
    }
    if (got == -1) {
      Result = ModalResult::Cancel;
      break;
    }
    App().DispatchOne(m);
  }
  modal_ = false;
  // Enabled before the form hides: with every other window still disabled, the system would have
  // none of this thread's to activate and could bring another program to the front.
  for (HWND h : disabled.list)
    if (IsWindow(h)) EnableWindow(h, TRUE);
  if (Visible()) {
    Control::SetVisible(false);
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
  }
  if (active && IsWindow(active) && active != hwnd_) SetActiveWindow(active);
  return Result;
}

void Form::Close() {
  if (App().MainForm() == this) {
    App().Terminate();
    return;
  }
  if (modal_) {
    if (Result == ModalResult::None) Result = ModalResult::Cancel;
    return;
  }
  SetVisible(false);
}

void Form::DoCreate() {
  App().Guard([this] {
    if (OnCreate) OnCreate();
  });
}

// Tells the application of changes only, so a repeated enter or exit message cannot upset the
// balance of its calls. Each kind of loop has its own flag.
void Form::SetInForeignLoop(bool& inLoop, bool entering) {
  if (inLoop == entering) return;
  inLoop = entering;
  if (entering)
    App().EnterForeignLoop();
  else
    App().LeaveForeignLoop();
}

void Form::RunDestroyHandler() {
  // The handler is taken out before it runs, so a second call, even one made from inside it, finds
  // nothing.
  if (auto handler = std::exchange(OnDestroy, nullptr)) App().Guard(handler);
}

Control* Form::FindControl(const std::string& name) const {
  // Controls may have no name; an empty one would otherwise match the first of them.
  if (name.empty()) return nullptr;
  for (const auto& c : owned_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

Timer& Form::FindTimer(const std::string& name) const {
  for (const auto& t : timers_)
    if (t->Name() == name) return *t;
  throw std::logic_error("no timer " + name);
}

PopupMenu& Form::FindMenu(const std::string& name) const {
  for (const auto& m : menus_)
    if (m->Name() == name) return *m;
  throw std::logic_error("no menu " + name);
}

Timer& Form::MakeTimer(const std::string& name, unsigned interval, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(name, interval, enabled));
  // The reference outlives later growth of the vector, which moves the pointers and not the
  // timers.
  return *timers_.back();
}

void Form::StopTimers() {
  for (const auto& t : timers_)
    t->Retire();
}

PopupMenu& Form::MakeMenu(const std::string& name) {
  menus_.push_back(std::make_unique<PopupMenu>(name));
  return *menus_.back();
}

bool Form::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
  case WM_CLOSE:
    // The close box: the main form ends the application, the others hide.
    App().Guard([this] { Close(); });
    result = 0;
    return true;
  case WM_ENDSESSION:
    // The session really ends (not when a shut-down was called off): a normal end, so the
    // destroy handlers write what they keep before the process goes.
    if (wp) App().EndSession();
    result = 0;
    return true;
  case WM_ENTERMENULOOP: // the system menu, or a menu bar or popup menu owned by this window
  case WM_EXITMENULOOP:
    SetInForeignLoop(inMenuLoop_, msg == WM_ENTERMENULOOP);
    // Breaking rather than returning lets WinControl handle the message too.
    break;
  case WM_ENTERSIZEMOVE:
  case WM_EXITSIZEMOVE:
    SetInForeignLoop(inSizeMove_, msg == WM_ENTERSIZEMOVE);
    break;
  case WM_WINDOWPOSCHANGED:
    UpdateBounds();
    break;
  case WM_DISPLAYCHANGE:
    DisplayChanged();
    break;
  default:
    break;
  }
  return WinControl::HandleMessage(msg, wp, lp, result);
}

} // namespace platform

#pragma once
// What the current-colour, history, magnifier, scroll-bar and favourites tests read back from
// the system (clipboard, screen, painted rows, free handle room), a window of one known colour
// for the sampler and the magnifier to look at, and an answer for the next file dialog.
#include "PickerFixture.h"
#include "platform/Clipboard.h"
#include "platform/Encoding.h"
#include "platform/Screen.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace picker_test {

// The colour that a TColor paints with (system colours resolved), as GetPixel reports it.
inline COLORREF Painted(platform::TColor c) {
  return c < 0 ? GetSysColor(c & 0xFF) : static_cast<COLORREF>(c);
}

// ---- Clipboard -------------------------------------------------------------------------------

inline void PutClipboardText(const std::string& utf8) {
  platform::ClipboardSetText(nullptr, utf8);
}

// The clipboard's text, or nothing when it holds none.
inline std::optional<std::string> ClipboardText() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
      text = platform::Narrow(p);
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return text;
}

struct Picture {
  int Width = 0, Height = 0;
  std::vector<COLORREF> Pixels; // top row first
  COLORREF At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  bool AllOf(COLORREF c) const {
    for (COLORREF p : Pixels)
      if (p != c) return false;
    return !Pixels.empty();
  }
};

// The clipboard's device-independent bitmap (24 or 32 bits, uncompressed), if any.
inline std::optional<Picture> ClipboardPicture() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<Picture> picture;
  if (HANDLE h = GetClipboardData(CF_DIB)) {
    if (const auto* p = static_cast<const std::uint8_t*>(GlobalLock(h))) {
      BITMAPINFOHEADER info;
      std::memcpy(&info, p, sizeof info);
      const int bytes = info.biBitCount / 8;
      if (info.biCompression == BI_RGB && (bytes == 3 || bytes == 4)) {
        Picture pic;
        pic.Width = info.biWidth;
        pic.Height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
        const std::size_t stride = (static_cast<std::size_t>(pic.Width) * bytes + 3) & ~std::size_t{3};
        const std::uint8_t* bits = p + info.biSize + info.biClrUsed * 4;
        for (int y = 0; y < pic.Height; ++y) {
          const int row = info.biHeight < 0 ? y : pic.Height - 1 - y;
          for (int x = 0; x < pic.Width; ++x) {
            const std::uint8_t* px = bits + row * stride + static_cast<std::size_t>(x) * bytes;
            pic.Pixels.push_back(RGB(px[2], px[1], px[0]));
          }
        }
        picture = std::move(pic);
      }
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return picture;
}

// ---- Pictures and painted windows ---------------------------------------------------------------

inline bool AllPixels(const platform::Bitmap& b, platform::TColor c) {
  if (b.Empty()) return false;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Pixel(x, y) != c) return false;
  return true;
}

// Pixels of a window's client area as it is painted now (after its pending paint has run).
inline Picture WindowPixels(HWND window, const RECT& area) {
  UpdateWindow(window);
  Picture pic;
  pic.Width = area.right - area.left;
  pic.Height = area.bottom - area.top;
  HDC dc = GetDC(window);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      pic.Pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return pic;
}

inline bool Whitish(COLORREF c) {
  return GetRValue(c) >= 200 && GetGValue(c) >= 200 && GetBValue(c) >= 200;
}
inline bool Blackish(COLORREF c) {
  return GetRValue(c) <= 80 && GetGValue(c) <= 80 && GetBValue(c) <= 80;
}

inline int CountPixels(const Picture& p, bool (*test)(COLORREF)) {
  int n = 0;
  for (COLORREF c : p.Pixels)
    if (test(c)) ++n;
  return n;
}

// ---- A window of one colour on the screen -----------------------------------------------------

class ColourPatch {
public:
  ColourPatch(int left, int top, int width, int height, COLORREF colour) : colour_(colour) {
    static const ATOM cls = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = &ColourPatch::Proc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"ZevTestColourPatch";
      return RegisterClassW(&wc);
    }();
    (void)cls;
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"ZevTestColourPatch", L"",
                            WS_POPUP, left, top, width, height, nullptr, nullptr, GetModuleHandleW(nullptr),
                            nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    centre_ = POINT{left + width / 2, top + height / 2};
  }
  ~ColourPatch() { DestroyWindow(hwnd_); }
  ColourPatch(const ColourPatch&) = delete;
  ColourPatch& operator=(const ColourPatch&) = delete;

  POINT Centre() const { return centre_; }
  HWND Handle() const { return hwnd_; }

  // Repaints in the new colour; true once the screen shows it at the centre.
  bool SetColour(COLORREF c) {
    colour_ = c;
    InvalidateRect(hwnd_, nullptr, TRUE);
    return Shown();
  }

  // Waits (a generous while at most) until the screen shows the patch's colour.
  bool Shown() {
    for (const DWORD giveUp = GetTickCount() + 20000; static_cast<int>(giveUp - GetTickCount()) > 0;) {
      MSG m;
      while (PeekMessageW(&m, hwnd_, 0, 0, PM_REMOVE))
        DispatchMessageW(&m);
      UpdateWindow(hwnd_);
      if (platform::ReadScreenPixel(centre_.x, centre_.y) == static_cast<platform::TColor>(colour_))
        return true;
      Sleep(10);
    }
    return false;
  }

private:
  static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<ColourPatch*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (msg == WM_ERASEBKGND && self) {
      RECT r;
      GetClientRect(h, &r);
      HBRUSH b = CreateSolidBrush(self->colour_);
      FillRect(reinterpret_cast<HDC>(wp), &r, b);
      DeleteObject(b);
      return 1;
    }
    return DefWindowProcW(h, msg, wp, lp);
  }
  HWND hwnd_ = nullptr;
  COLORREF colour_;
  POINT centre_{};
};

// ---- File dialogs -----------------------------------------------------------------------------

// Answers each file dialog that this thread shows while it lives with OK or Cancel: the
// dialog keeps the name it was opened with.
class DialogAnswer {
public:
  explicit DialogAnswer(bool ok) {
    Ok() = ok;
    Answered() = 0;
    timer_ = SetTimer(nullptr, 0, 50, &DialogAnswer::Tick);
  }
  ~DialogAnswer() { KillTimer(nullptr, timer_); }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;
  static int Count() { return Answered(); }

private:
  static bool& Ok() {
    static bool ok = true;
    return ok;
  }
  static int& Answered() {
    static int n = 0;
    return n;
  }
  static HWND& Last() {
    static HWND last = nullptr;
    return last;
  }
  static BOOL CALLBACK Find(HWND h, LPARAM found) {
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    if (IsWindowVisible(h) && std::wcscmp(cls, L"#32770") == 0) {
      *reinterpret_cast<HWND*>(found) = h;
      return FALSE;
    }
    return TRUE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &DialogAnswer::Find, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || dialog == Last()) return;
    Last() = dialog;
    ++Answered();
    const int id = Ok() ? IDOK : IDCANCEL;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  UINT_PTR timer_ = 0;
};

// ---- Room left for GDI and USER objects ---------------------------------------------------------

// How many more objects of a kind the process can make now: a leak of one object per call
// shrinks it by as many objects as calls were made. Wine reports no object counts
// (GetGuiResources is not implemented there), so the room is measured by filling it.
inline int GdiRoom() {
  std::vector<HBRUSH> made;
  while (made.size() < 200000)
    if (HBRUSH b = CreateSolidBrush(0))
      made.push_back(b);
    else
      break;
  for (HBRUSH b : made)
    DeleteObject(b);
  return static_cast<int>(made.size());
}

inline int UserRoom() {
  std::vector<HMENU> made;
  while (made.size() < 200000)
    if (HMENU m = CreateMenu())
      made.push_back(m);
    else
      break;
  for (HMENU m : made)
    DestroyMenu(m);
  return static_cast<int>(made.size());
}

// The process's GDI and USER object counts where the system reports them (0 where it does not).
inline DWORD GdiCount() {
  return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}
inline DWORD UserCount() {
  return GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
}

// ---- The screen as the secure desktop leaves it ---------------------------------------------------

// Stands in for the system's pointer position and screen copies while it lives: the position
// reads fail (as while the secure desktop is shown) until Readable(true), and screen copies are
// refused until CopyAllowed(true). Each read runs a test's action first, if it has one.
class SecureDesktop {
public:
  SecureDesktop() {
    platform::SetCursorPosSourceForTests([this](platform::Point& p) {
      ++reads_;
      if (BeforeRead) BeforeRead();
      if (!readable_) return false;
      if (Position) {
        p = *Position;
        return true;
      }
      POINT pt{};
      if (!GetCursorPos(&pt)) return false;
      p = {pt.x, pt.y};
      return true;
    });
    platform::SetScreenCopyCheckForTests([this] { return copyAllowed_; });
  }
  ~SecureDesktop() {
    platform::SetCursorPosSourceForTests(nullptr);
    platform::SetScreenCopyCheckForTests(nullptr);
  }
  SecureDesktop(const SecureDesktop&) = delete;
  SecureDesktop& operator=(const SecureDesktop&) = delete;

  void Readable(bool r) { readable_ = r; }
  void CopyAllowed(bool a) { copyAllowed_ = a; }
  int Reads() const { return reads_; }
  std::function<void()> BeforeRead;
  std::optional<platform::Point> Position; // given instead of the real pointer's place

private:
  bool readable_ = false, copyAllowed_ = false;
  int reads_ = 0;
};

// ---- Ticks inside ticks ----------------------------------------------------------------------------

// Counts how deeply the runs of a timer's handler nest while it lives.
class TickDepth {
public:
  explicit TickDepth(platform::Timer& timer) : timer_(timer), handler_(timer.OnTimer) {
    timer.OnTimer = [this] {
      ++depth_;
      if (depth_ > deepest_) deepest_ = depth_;
      handler_();
      --depth_;
    };
  }
  ~TickDepth() { timer_.OnTimer = handler_; }
  TickDepth(const TickDepth&) = delete;
  TickDepth& operator=(const TickDepth&) = delete;
  int Depth() const { return depth_; }
  int Deepest() const { return deepest_; }

private:
  platform::Timer& timer_;
  std::function<void()> handler_;
  int depth_ = 0, deepest_ = 0;
};

// Waits, as a slow screen read would, until a tick of the window's timers is due: the next
// message pump then hands it out. False when none came within a generous bound.
inline bool WaitForTimerTick() {
  HWND timers = FindWindowExW(HWND_MESSAGE, nullptr, L"ZevTimers", nullptr);
  const ULONGLONG giveUp = GetTickCount64() + 10000;
  MSG m;
  while (!PeekMessageW(&m, timers, WM_TIMER, WM_TIMER, PM_NOREMOVE)) {
    if (!timers || GetTickCount64() > giveUp) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_TIMER);
  }
  return true;
}

struct Nesting {
  int DeepestRun = 0;  // how deeply the runs of the handler nested
  int DeepestRead = 0; // the deepest run that read the pointer position
};

// Runs one tick of the timer as the message loop does, with its next tick coming due during
// the tick's first position read, where messages are then pumped.
inline Nesting TickWithTheNextOneDue(platform::Timer& timer, SecureDesktop& desktop) {
  TickDepth depth(timer);
  Nesting n;
  desktop.BeforeRead = [&] {
    n.DeepestRead = std::max(n.DeepestRead, depth.Depth());
    if (desktop.Reads() > 1) return;
    EXPECT_TRUE(WaitForTimerTick()) << "the next tick never came due";
    platform::App().ProcessMessages();
  };
  timer.SetInterval(10);
  timer.SetEnabled(true);
  timer.Tick();
  timer.SetEnabled(false);
  desktop.BeforeRead = nullptr;
  n.DeepestRun = depth.Deepest();
  return n;
}

// ---- The window with its timers still ------------------------------------------------------------

// Both ticking timers switched on with an interval that never comes: a failed tick switches
// them off, a tick that gives up quietly leaves them on.
inline void ArmPickingTimers(picker::TFrmTinzora& f) {
  for (platform::Timer* t : {&f.TimerGetColor, &f.TimerShowZoom}) {
    t->SetInterval(3600000);
    t->SetEnabled(true);
  }
}

// The tests call the handlers themselves: no tick of the window's timers may come in between.
inline void StopTimers(picker::TFrmTinzora& f) {
  for (platform::Timer* t :
       {&f.TimerGetColor, &f.TimerShowZoom, &f.TimerFirstRun, &f.TimerRunAvert, &f.TimerCheckTopBrowser})
    t->SetEnabled(false);
}

// Picking switched on as the first tick does, with the timers still.
inline void StartPicking(picker::TFrmTinzora& f) {
  f.TimerGetColorTimer(); // the first tick
  StopTimers(f);
}

} // namespace picker_test

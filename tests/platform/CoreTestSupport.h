#pragma once
// Helpers for the window-layer tests: forms made from a layout, message pumping, and reading
// back what a window paints.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

#include <commctrl.h>

namespace coretest {

// A form with a layout given at run time.
class TestForm : public platform::Form {
public:
  TestForm(platform::Form* owner, const platform::LayoutSpec& layout) : Form(owner, layout) {}
};

// A form class that Application::CreateForm can make (its layout comes from a function).
template <const platform::LayoutSpec& (*L)()> class LayoutForm : public platform::Form {
public:
  explicit LayoutForm(platform::Form* owner) : Form(owner, L()) {}
};

// Ends the forms the application owns when a test is over, so the next test starts without a main form.
struct ApplicationForms {
  ~ApplicationForms() {
    platform::App().DestroyForms();
    MSG m;
    while (PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
};

inline void Pump() {
  platform::App().ProcessMessages();
}

// Runs the message loop until the condition holds; false when it did not within the limit
// (a generous bound that only stops a broken test from hanging).
inline bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 10000) {
  const ULONGLONG end = GetTickCount64() + limitMs;
  while (!done()) {
    if (GetTickCount64() > end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Pump();
  }
  return true;
}

// What a container window paints itself (background and painted children), read back pixel by pixel.
class ClientPicture {
public:
  explicit ClientPicture(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    width_ = r.right;
    height_ = r.bottom;
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bmp_ = CreateCompatibleBitmap(screen, width_, height_);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bmp_);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
  }
  ~ClientPicture() {
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
  }
  ClientPicture(const ClientPicture&) = delete;
  ClientPicture& operator=(const ClientPicture&) = delete;
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
  int width_ = 0, height_ = 0;
  HDC dc_ = nullptr;
  HBITMAP bmp_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The pixel a visible window shows on the screen at a client point.
inline COLORREF ScreenPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return c;
}

inline LPARAM Point(int x, int y) {
  return MAKELPARAM(x, y);
}

// The tooltip window of this thread that has a tool (window, id); null when there is none.
inline HWND TooltipWith(HWND window, UINT_PTR id) {
  struct Search {
    HWND window;
    UINT_PTR id;
    HWND found;
  } s{window, id, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        wchar_t cls[64] = {};
        GetClassNameW(h, cls, 64);
        if (std::wstring(cls) != L"tooltips_class32") return TRUE;
        TTTOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        ti.hwnd = s->window;
        ti.uId = s->id;
        if (SendMessageW(h, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) s->found = h;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

// The text a container gives its tooltip for a tool.
inline std::wstring TipText(HWND container, HWND tooltip, UINT_PTR id, UINT flags) {
  NMTTDISPINFOW di{};
  di.hdr.hwndFrom = tooltip;
  di.hdr.idFrom = id;
  di.hdr.code = TTN_GETDISPINFOW;
  di.uFlags = flags;
  SendMessageW(container, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&di));
  return di.lpszText ? std::wstring(di.lpszText) : std::wstring();
}

// A left click as the window system reports it to a window.
inline void Click(HWND window, int x, int y, WPARAM keys = 0) {
  SendMessageW(window, WM_MOUSEMOVE, keys, Point(x, y));
  SendMessageW(window, WM_LBUTTONDOWN, keys | MK_LBUTTON, Point(x, y));
  SendMessageW(window, WM_LBUTTONUP, keys, Point(x, y));
}

} // namespace coretest

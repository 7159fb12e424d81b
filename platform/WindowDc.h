#pragma once
// A window's device context, released on every way out: the client area's (GetDC; a null window
// gives the screen's) or the whole window's (GetWindowDC).
#include "platform/LastError.h"
#include <windows.h>

namespace platform {

class WindowDc {
public:
  enum class Area { Client, Whole };
  explicit WindowDc(HWND window, Area area = Area::Client)
      : window_(window), dc_(area == Area::Whole ? GetWindowDC(window) : GetDC(window)) {
    if (!dc_) ThrowLastError(area == Area::Whole ? "GetWindowDC" : "GetDC");
  }
  ~WindowDc() { ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

private:
  HWND window_;
  HDC dc_;
};

} // namespace platform

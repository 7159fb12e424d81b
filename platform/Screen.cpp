#include "platform/Screen.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <windows.h>

#include <optional>
#include <shellapi.h>
#include <utility>

namespace platform {

namespace {

// The desktop window's DC, released as soon as the reader is done with it.
class DesktopDc {
public:
  DesktopDc() : wnd_(GetDesktopWindow()), dc_(GetWindowDC(wnd_)) {
    if (!dc_) ThrowLastError("GetWindowDC");
  }
  ~DesktopDc() { ReleaseDC(wnd_, dc_); }
  DesktopDc(const DesktopDc&) = delete;
  DesktopDc& operator=(const DesktopDc&) = delete;
  HDC Get() const { return dc_; }

private:
  HWND wnd_;
  HDC dc_;
};

std::function<Point()> displaySizeSource;
std::optional<Point> displaySize; // width and height, while known

Point DisplaySize() {
  if (!displaySize)
    displaySize = displaySizeSource ? displaySizeSource()
                                    : Point{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return *displaySize;
}

} // namespace

int ScreenWidth() {
  return DisplaySize().X;
}
int ScreenHeight() {
  return DisplaySize().Y;
}

void DisplayChanged() {
  displaySize.reset();
}

void SetDisplaySizeSourceForTests(std::function<Point()> widthAndHeight) {
  displaySizeSource = std::move(widthAndHeight);
  displaySize.reset();
}

Point CursorPos() {
  POINT p{};
  if (!GetCursorPos(&p)) ThrowLastError("GetCursorPos");
  return Point{p.x, p.y};
}

TColor ReadScreenPixel(int x, int y) {
  DesktopDc dc;
  return static_cast<TColor>(GetPixel(dc.Get(), x, y));
}

char LocaleDecimalSeparator() {
  wchar_t buffer[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8) <= 0) return '.';
  const wchar_t c = buffer[0];
  return c > 0 && c < 0x80 ? static_cast<char>(c) : '.';
}

TColor SysColor(int index) {
  return static_cast<TColor>(GetSysColor(index));
}

void ShellOpen(void* parentHwnd, const std::string& addressUtf8) {
  const std::string address = Utf8ToAnsi(addressUtf8);
  ShellExecuteA(static_cast<HWND>(parentHwnd), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace platform

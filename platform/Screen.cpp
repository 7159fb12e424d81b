#include "platform/Screen.h"
#include "platform/Canvas.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <windows.h>

#include <shellapi.h>
#include <utility>

namespace platform {

namespace {

std::function<bool(Point&)> cursorPosSource;
std::function<bool()> screenCopyCheck;

// A DC of the desktop window (GetWindowDC or GetDC), released as soon as its user is done with it.
class DesktopDc {
public:
  explicit DesktopDc(HDC(WINAPI* get)(HWND)) : wnd_(GetDesktopWindow()), dc_(get(wnd_)) {
    if (!dc_) ThrowLastError(get == GetWindowDC ? "GetWindowDC" : "GetDC");
  }
  ~DesktopDc() { ReleaseDC(wnd_, dc_); }
  DesktopDc(const DesktopDc&) = delete;
  DesktopDc& operator=(const DesktopDc&) = delete;
  HDC Get() const { return dc_; }

private:
  HWND wnd_;
  HDC dc_;
};

} // namespace

int ScreenWidth() {
  return GetSystemMetrics(SM_CXSCREEN);
}
int ScreenHeight() {
  return GetSystemMetrics(SM_CYSCREEN);
}

std::optional<Point> TryCursorPos() {
  Point p;
  if (cursorPosSource) {
    if (!cursorPosSource(p)) return std::nullopt;
    return p;
  }
  POINT pt{};
  if (!GetCursorPos(&pt)) return std::nullopt;
  return Point{pt.x, pt.y};
}

Point CursorPos() {
  if (const std::optional<Point> p = TryCursorPos()) return *p;
  ThrowLastError("GetCursorPos");
}

TColor ReadScreenPixel(int x, int y) {
  DesktopDc dc(GetWindowDC);
  return static_cast<TColor>(GetPixel(dc.Get(), x, y));
}

bool CopyFromScreen(Canvas& canvas, const Rect& dest, const Rect& source) {
  DesktopDc dc(GetDC);
  Canvas screen(dc.Get()); // let go of before the DC is released
  if (screenCopyCheck && !screenCopyCheck()) return false;
  return canvas.TryCopyRect(dest, screen, source);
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

void SetCursorPosSourceForTests(std::function<bool(Point&)> source) {
  cursorPosSource = std::move(source);
}

void SetScreenCopyCheckForTests(std::function<bool()> allowed) {
  screenCopyCheck = std::move(allowed);
}

} // namespace platform

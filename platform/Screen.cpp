/*
 * Answers screen, pointer and locale questions through the Win32 API, with replaceable functions
 * consulted before the system for pointer, display size and screen copy. Only the display size is
 * remembered: the first question stores it, and DisplayChanged or a new size source drops it.
 * Pointer, pixel and copy calls ask afresh each time.
 */
#include "platform/Screen.h"
#include "platform/Canvas.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"
#include "platform/WindowDc.h"

#include <windows.h>

#include <optional>
#include <shellapi.h>
#include <utility>

namespace platform {

namespace {

std::function<bool(Point&)> cursorPosSource;
std::function<bool()> screenCopyCheck;

std::function<Point()> displaySizeSource;
std::optional<Point> displaySize; // width and height, while known

Point DisplaySize() {
  // Width and height are fetched as one pair, so both getters answer from the same reading until a
  // reset.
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
  // Reports the error GetCursorPos left behind, so no other system call may come between.
  ThrowLastError("GetCursorPos");
}

TColor ReadScreenPixel(int x, int y) {
  const WindowDc dc(GetDesktopWindow(), WindowDc::Area::Whole);
  return static_cast<TColor>(GetPixel(dc.Get(), x, y));
}

bool CopyFromScreen(Canvas& canvas, const Rect& dest, const Rect& source) {
  const WindowDc dc(GetDesktopWindow());
  Canvas screen(dc.Get()); // let go of before the DC is released
  // Asked after the DC is acquired, so a refusal in a test still runs the release path.
  if (screenCopyCheck && !screenCopyCheck()) return false;
  return canvas.TryCopyRect(dest, screen, source);
}

char LocaleDecimalSeparator() {
  wchar_t buffer[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8) <= 0) return '.';
  const wchar_t c = buffer[0];
  // Only a single ASCII character can be returned: a comma (0x2C) passes, while U+066B or an empty
  // setting gives the point.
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

#include "platform/Screen.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"
#include "platform/WindowDc.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {

int ScreenWidth() {
  return GetSystemMetrics(SM_CXSCREEN);
}
int ScreenHeight() {
  return GetSystemMetrics(SM_CYSCREEN);
}

Point CursorPos() {
  POINT p{};
  if (!GetCursorPos(&p)) ThrowLastError("GetCursorPos");
  return Point{p.x, p.y};
}

TColor ReadScreenPixel(int x, int y) {
  const WindowDc dc(GetDesktopWindow(), WindowDc::Area::Whole);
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

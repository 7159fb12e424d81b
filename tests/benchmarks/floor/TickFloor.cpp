// The least that a magnifier tick at rest asks of the system, with nothing of the picker around it:
// a 25 ms timer, the minimised test, the pointer, the window's rectangle, a device context of the
// screen with the copy of the first level's source (118 x 54), released at once, and the message
// pump. scripts/perf measures it beside the picker: no tick that does this work costs less.
// Its argument stops the tick early, to tell the parts apart: 0 the timer alone, 1 with the pointer,
// 2 with the screen copy as well, 3 (the default) the whole tick.
#include <cwchar>
#include <windows.h>

namespace {

HDC into = nullptr;
int calls = 3;

void CALLBACK Tick(HWND window, UINT, UINT_PTR, DWORD) {
  if (calls < 1 || IsIconic(window)) return;
  POINT p{};
  if (!GetCursorPos(&p)) return;
  RECT r{};
  GetWindowRect(window, &r);
  if (calls < 2 || PtInRect(&r, p)) return;
  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  if (!screen) return;
  StretchBlt(into, 0, 0, 118, 54, screen, p.x - 59, p.y - 27, 118, 54, SRCCOPY);
  ReleaseDC(desktop, screen);
  if (calls < 3) return;
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR arguments, int) {
  if (arguments && *arguments) calls = static_cast<int>(std::wcstol(arguments, nullptr, 10));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 118;
  info.bmiHeader.biHeight = -54;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  into = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!into || !picture) return 1;
  SelectObject(into, picture);
  HWND window = CreateWindowExW(0, L"STATIC", L"tick floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 10, 578,
                                560, nullptr, nullptr, nullptr, nullptr);
  if (!window || !SetTimer(window, 1, 25, Tick)) return 1;
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return 0;
}

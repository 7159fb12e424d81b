#pragma once
// The screen: primary display size, pointer position, one pixel.
#include "platform/Types.h"
#include <functional>
#include <string>

namespace platform {

// The primary display's size in pixels, asked of the system once and again after the display
// settings change (each question costs a call to the window system).
int ScreenWidth();
int ScreenHeight();
void DisplayChanged(); // WM_DISPLAYCHANGE reached a form: the size is asked again next time
Point CursorPos();     // throws when the system cannot tell
// The pixel at a screen point, read on the desktop window's DC, which is released at once;
// a point that cannot be read gives CLR_INVALID (-1).
TColor ReadScreenPixel(int x, int y);
// The decimal symbol of the user's locale settings, "." when it cannot be read.
char LocaleDecimalSeparator();
TColor SysColor(int index); // GetSysColor: 0 for a number the system does not define

// Shell "open" of an address (ANSI code page text) with the given parent window; result ignored.
void ShellOpen(void* parentHwnd, const std::string& addressUtf8);

// A stand-in for the system's display size in tests (the test display cannot change its size);
// an empty function gives the system back. Either way the size is asked again next time.
void SetDisplaySizeSourceForTests(std::function<Point()> widthAndHeight);

} // namespace platform

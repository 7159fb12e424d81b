#pragma once
// The screen: primary display size, pointer position, one pixel.
#include "platform/Types.h"
#include <string>

namespace platform {

int ScreenWidth();   // primary display, pixels
int ScreenHeight();
Point CursorPos();   // throws when the system cannot tell
// The pixel at a screen point, read on the desktop window's DC, which is released at once;
// a point that cannot be read gives CLR_INVALID (-1).
TColor ReadScreenPixel(int x, int y);
// The decimal symbol of the user's locale settings, "." when it cannot be read.
char LocaleDecimalSeparator();
TColor SysColor(int index); // GetSysColor: 0 for a number the system does not define

// Shell "open" of an address (ANSI code page text) with the given parent window; result ignored.
void ShellOpen(void* parentHwnd, const std::string& addressUtf8);

} // namespace platform

#pragma once
// The screen: primary display size, pointer position, one pixel, a stretched copy.
#include "platform/Types.h"
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Canvas;

// The primary display's size in pixels, asked of the system once and again after the display
// settings change (each question costs a call to the window system).
int ScreenWidth();
int ScreenHeight();
void DisplayChanged(); // WM_DISPLAYCHANGE reached a form: the size is asked again next time
// The pointer position; nothing while the system cannot tell, as while the secure desktop
// (lock screen, elevation prompt) is shown.
std::optional<Point> TryCursorPos();
Point CursorPos(); // throws when the system cannot tell
// The pixel at a screen point, read on the desktop window's DC, which is released at once;
// a point that cannot be read gives CLR_INVALID (-1).
TColor ReadScreenPixel(int x, int y);
// Stretched copy (plain source copy, pixels repeated) of a screen rectangle into dest on the
// canvas, through a DC of the whole screen that is released on every way out. False when the
// system refuses to read the screen, as on the secure desktop; throws when it gives no DC.
bool CopyFromScreen(Canvas& canvas, const Rect& dest, const Rect& source);
// The decimal symbol of the user's locale settings, "." when it cannot be read.
char LocaleDecimalSeparator();
TColor SysColor(int index); // GetSysColor: 0 for a number the system does not define

// Shell "open" of an address (ANSI code page text) with the given parent window; result ignored.
void ShellOpen(void* parentHwnd, const std::string& addressUtf8);

// Stand-ins for the system in tests (there is no secure desktop to switch to): where the pointer
// is (false: the system cannot tell), and whether a screen copy is allowed (false: refused).
// Empty functions give the system back.
void SetCursorPosSourceForTests(std::function<bool(Point&)> source);
void SetScreenCopyCheckForTests(std::function<bool()> allowed);
// A stand-in for the system's display size in tests (the test display cannot change its size);
// an empty function gives the system back. Either way the size is asked again next time.
void SetDisplaySizeSourceForTests(std::function<Point()> widthAndHeight);

} // namespace platform

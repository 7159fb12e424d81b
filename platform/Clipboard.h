#pragma once
// Each call replaces the whole clipboard content; both throw when the clipboard cannot be
// opened (another program holds it for longer than about 100 ms), leaving it as it was.
#include <string>
#include <windows.h>

namespace platform {

class Bitmap;

void ClipboardSetText(HWND owner, const std::string& utf8); // CF_UNICODETEXT; Windows derives CF_TEXT
// CF_DIB of the bitmap; an empty bitmap clears the clipboard and puts nothing on it.
void ClipboardSetBitmap(HWND owner, const Bitmap& bitmap);

} // namespace platform

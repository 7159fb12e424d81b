#include "platform/Clipboard.h"
#include "platform/Bitmap.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <cstring>

namespace platform {

namespace {

// Clipboard history and remote desktop open the clipboard for a moment right after each change:
// it is asked for again a few times, within about 100 ms, before a copy is given up.
constexpr int OpenAttempts = 10;
constexpr DWORD WaitBetweenAttempts = 10; // ms

// Holds the clipboard open; closes it however the holder's scope ends.
class OpenClipboardScope {
public:
  explicit OpenClipboardScope(HWND owner) {
    for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
      if (attempt == OpenAttempts) ThrowLastError("OpenClipboard");
      Sleep(WaitBetweenAttempts);
    }
  }
  ~OpenClipboardScope() { CloseClipboard(); }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

// Copies bytes into movable global memory and hands it to the clipboard, which then owns it.
void Put(UINT format, const void* data, std::size_t size) {
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!mem) ThrowLastError("GlobalAlloc");
  void* p = GlobalLock(mem);
  if (!p) {
    GlobalFree(mem);
    ThrowLastError("GlobalLock");
  }
  std::memcpy(p, data, size);
  GlobalUnlock(mem);
  if (!SetClipboardData(format, mem)) {
    GlobalFree(mem);
    ThrowLastError("SetClipboardData");
  }
}

} // namespace

void ClipboardSetText(HWND owner, const std::string& utf8) {
  const std::wstring text = Widen(utf8); // converted first: a failure leaves the clipboard alone
  OpenClipboardScope open(owner);
  if (!EmptyClipboard()) ThrowLastError("EmptyClipboard");
  Put(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void ClipboardSetBitmap(HWND owner, const Bitmap& bitmap) {
  const std::string dib = bitmap.ToPackedDib();
  OpenClipboardScope open(owner);
  if (!EmptyClipboard()) ThrowLastError("EmptyClipboard");
  if (!dib.empty()) Put(CF_DIB, dib.data(), dib.size());
}

} // namespace platform

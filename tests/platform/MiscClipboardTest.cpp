/*
 * Copies text and bitmaps to the real system clipboard and reads them back with plain Win32 calls,
 * so the check does not depend on the code under test. Owner supplies the window that the copies
 * are made for, and Holder keeps the clipboard open from a second thread to make a copy fail or
 * wait. The clipboard is shared by the whole desktop session and outlives a test, so each test
 * puts its own content there first.
 */
#include "platform/Bitmap.h"
#include "platform/Clipboard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

using namespace platform;

namespace {

// A plain window to own the clipboard, as the main window does.
class Owner {
public:
  Owner() {
    // STATIC is a system window class and needs no registration. Without WS_VISIBLE the window
    // stays hidden.
    hwnd_ =
        CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }
  ~Owner() { DestroyWindow(hwnd_); }
  HWND Get() const { return hwnd_; }

private:
  HWND hwnd_;
};

std::wstring ClipboardUnicode() {
  std::wstring text = L"<none>";
  if (!OpenClipboard(nullptr)) return L"<cannot open>";
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
    // The handle stays the clipboard's property: the text is copied out while it is locked, and
    // the memory is not freed here.
    text = static_cast<const wchar_t*>(GlobalLock(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return text;
}

std::string ClipboardAnsi() {
  std::string text = "<none>";
  if (!OpenClipboard(nullptr)) return "<cannot open>";
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return text;
}

// Returns the header and pixels as raw bytes, or an empty string if there is no DIB or the
// clipboard cannot be opened. GlobalSize may be larger than the size asked for, so callers should
// check for a minimum.
std::string ClipboardDib() {
  std::string dib;
  if (!OpenClipboard(nullptr)) return dib;
  if (HANDLE h = GetClipboardData(CF_DIB)) {
    dib.assign(static_cast<const char*>(GlobalLock(h)), GlobalSize(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return dib;
}

void PutCustom(HWND owner, UINT format) {
  ASSERT_TRUE(OpenClipboard(owner));
  // Emptying also makes the window the clipboard's owner, which SetClipboardData needs.
  EmptyClipboard();
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 4);
  // On success the system owns the memory, so it is not freed. Its bytes are left unset because
  // just the presence of the format is tested.
  SetClipboardData(format, mem);
  CloseClipboard();
}

TEST(MiscClipboard, TextIsReadBackAsUnicodeAndAsAnsi) {
  Owner owner;
  ClipboardSetText(owner.Get(), "#FF0000 颜色");
  EXPECT_EQ(ClipboardUnicode(), L"#FF0000 \x989c\x8272");
  EXPECT_EQ(ClipboardAnsi(), "#FF0000 \xD1\xD5\xC9\xAB");
}

TEST(MiscClipboard, EachCallReplacesTheWholeContent) {
  Owner owner;
  const UINT custom = RegisterClipboardFormatW(L"ZevMiscTestFormat");
  PutCustom(owner.Get(), custom);
  ClipboardSetText(owner.Get(), "255,0,0");
  // The private format goes too, which shows that the clipboard is emptied first and not merely
  // given a new text.
  EXPECT_FALSE(IsClipboardFormatAvailable(custom));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));

  Bitmap swatch;
  swatch.SetSize(51, 25);
  ClipboardSetBitmap(owner.Get(), swatch);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
}

TEST(MiscClipboard, EmptyTextStillPutsAText) {
  Owner owner;
  ClipboardSetText(owner.Get(), "");
  EXPECT_EQ(ClipboardUnicode(), L"");
}

TEST(MiscClipboard, BitmapGivesADibOfItsSizeAndPixels) {
  Owner owner;
  Bitmap swatch;
  swatch.SetSize(51, 25);
  swatch.GetCanvas().BrushColor = 0x336699;
  swatch.GetCanvas().FillRect({0, 0, 51, 25});
  swatch.GetCanvas().BrushColor = 0x0000FF; // a red mark at the top-left shows the row order
  swatch.GetCanvas().FillRect({0, 0, 3, 2});
  ClipboardSetBitmap(owner.Get(), swatch);

  const std::string dib = ClipboardDib();
  ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
  BITMAPINFOHEADER h;
  memcpy(&h, dib.data(), sizeof h);
  EXPECT_EQ(h.biWidth, 51);
  EXPECT_EQ(h.biHeight, 25); // bottom-up
  EXPECT_EQ(h.biBitCount, 24);
  EXPECT_EQ(h.biCompression, static_cast<DWORD>(BI_RGB));
  const std::size_t stride = 156; // 51 * 3 rounded up to a multiple of 4
  ASSERT_GE(dib.size(), h.biSize + stride * 25);
  auto pixel = [&](int x, int y) {
    // Rows are stored from the bottom up: row 0 is the last one, 24 * 156 = 3744 bytes after the
    // header. A 24-bit pixel is held as blue, green, red, so 0x336699 lies in memory as 33 66 99.
    const auto* p = reinterpret_cast<const unsigned char*>(dib.data()) + h.biSize + stride * (24 - y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
  };
  EXPECT_EQ(pixel(0, 0), 0x0000FFu);
  // The last pixel inside the 3 by 2 mark; the next two checks are just outside it, to the right
  // and below.
  EXPECT_EQ(pixel(2, 1), 0x0000FFu);
  EXPECT_EQ(pixel(3, 0), 0x336699u);
  EXPECT_EQ(pixel(0, 2), 0x336699u);
  EXPECT_EQ(pixel(50, 24), 0x336699u);
}

TEST(MiscClipboard, EmptyBitmapLeavesTheClipboardEmpty) {
  Owner owner;
  // Put there first, so that a call which did nothing would be noticed.
  ClipboardSetText(owner.Get(), "old");
  ClipboardSetBitmap(owner.Get(), Bitmap());
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(CountClipboardFormats(), 0);
  CloseClipboard();
}

// Another program's window holds the clipboard open until told to let go, or for a moment only.
class Holder {
public:
  // Returns once the thread has tried to open the clipboard. By default it is held until the
  // destructor; otherwise for holdMs at most.
  explicit Holder(DWORD holdMs = INFINITE) {
    thread_ = std::thread([this, holdMs] {
      HWND w = CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                               nullptr);
      opened_ = OpenClipboard(w) != 0;
      // Signalled after opened_ is written, so Opened() reads a finished value.
      SetEvent(ready_);
      WaitForSingleObject(release_, holdMs);
      if (opened_) CloseClipboard();
      // A window can be destroyed only by the thread that made it.
      DestroyWindow(w);
    });
    WaitForSingleObject(ready_, INFINITE);
  }
  // The thread must have ended before the events are closed, since it may still be waiting on
  // release_.
  ~Holder() {
    SetEvent(release_);
    thread_.join();
    CloseHandle(ready_);
    CloseHandle(release_);
  }
  bool Opened() const { return opened_; }

private:
  // Manual-reset events stay signalled, so a release sent before the thread starts to wait is not
  // lost.
  HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  bool opened_ = false;
  std::thread thread_;
};

TEST(MiscClipboard, ClipboardHeldByAnotherWindowThrowsAndKeepsTheOldContent) {
  Owner owner;
  ClipboardSetText(owner.Get(), "old");
  {
    Holder holder;
    ASSERT_TRUE(holder.Opened());
    EXPECT_THROW(ClipboardSetText(owner.Get(), "new"), std::runtime_error);
    Bitmap swatch;
    swatch.SetSize(51, 25);
    EXPECT_THROW(ClipboardSetBitmap(owner.Get(), swatch), std::runtime_error);
  }
  // Read after the holder is gone; while it held the clipboard, this would give "<cannot open>".
  EXPECT_EQ(ClipboardUnicode(), L"old");
  ClipboardSetText(owner.Get(), "new"); // free again: the next copy works
  EXPECT_EQ(ClipboardUnicode(), L"new");
}

// As clipboard history does right after each change: the copy waits and then lands.
TEST(MiscClipboard, ClipboardHeldForAMomentIsWaitedFor) {
  Owner owner;
  ClipboardSetText(owner.Get(), "old");
  {
    Holder holder(30);
    ASSERT_TRUE(holder.Opened());
    // The holder's destructor runs after this call returns, so the copy can succeed only by
    // waiting until the 30 ms are over.
    ClipboardSetText(owner.Get(), "new");
  }
  EXPECT_EQ(ClipboardUnicode(), L"new");
  Bitmap swatch;
  swatch.SetSize(51, 25);
  {
    Holder holder(30);
    ASSERT_TRUE(holder.Opened());
    ClipboardSetBitmap(owner.Get(), swatch);
  }
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
}

} // namespace

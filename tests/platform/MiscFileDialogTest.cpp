#include "MiscTestSupport.h"
#include "platform/FileDialog.h"

#include <dlgs.h>
#include <functional>
#include <gtest/gtest.h>

using misctest::TempFolder;
using platform::FileDialog;

namespace {

// Plays the user: once the dialog is up, `act` runs on it (inside the dialog's own loop).
class DialogUser {
public:
  explicit DialogUser(std::function<void(HWND)> act) {
    current_ = this;
    act_ = std::move(act);
    timer_ = SetTimer(nullptr, 0, 50, &DialogUser::Tick);
  }
  ~DialogUser() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  bool Acted() const { return acted_; }
  // What the dialog showed when `act` ran.
  std::wstring FilterText;
  int FilterCount = -1;
  bool ReadOnlyBoxVisible = true;
  bool AskedSomething = false;

private:
  // The first visible dialog window of this thread other than `*out` (in: the one to skip).
  static BOOL CALLBACK Find(HWND w, LPARAM io) {
    auto* found = reinterpret_cast<HWND*>(io);
    wchar_t cls[32];
    GetClassNameW(w, cls, 32);
    if (w != found[0] && IsWindowVisible(w) && std::wstring(cls) == L"#32770") {
      found[1] = w;
      return FALSE;
    }
    return TRUE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogUser* self = current_;
    if (!self) return;
    HWND io[2] = {self->dialog_, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &DialogUser::Find, reinterpret_cast<LPARAM>(io));
    HWND dlg = io[1];
    if (!dlg) return;
    if (self->acted_) {
      // A second dialog (a question, an error) answered "no", then the file dialog is cancelled.
      self->AskedSomething = true;
      PostMessageW(dlg, WM_COMMAND, IDNO, 0);
      PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
      PostMessageW(self->dialog_, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    self->acted_ = true;
    self->dialog_ = dlg;
    HWND filter = GetDlgItem(dlg, cmb1);
    self->FilterCount = static_cast<int>(SendMessageW(filter, CB_GETCOUNT, 0, 0));
    wchar_t text[256] = {};
    SendMessageW(filter, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    self->FilterText = text;
    HWND readOnly = GetDlgItem(dlg, chx1);
    self->ReadOnlyBoxVisible = readOnly && IsWindowVisible(readOnly);
    self->act_(dlg);
  }
  static inline DialogUser* current_ = nullptr;
  std::function<void(HWND)> act_;
  UINT_PTR timer_ = 0;
  bool acted_ = false;
  HWND dialog_ = nullptr;
};

void TypeNameAndConfirm(HWND dlg, const std::string& name) {
  const std::wstring w = platform::Widen(name);
  // Explorer-style dialogs keep the name in a combo box (cmb13), older ones in an edit (edt1).
  if (!SetDlgItemTextW(dlg, cmb13, w.c_str())) SetDlgItemTextW(dlg, edt1, w.c_str());
  PostMessageW(dlg, WM_COMMAND, IDOK, 0);
}

const char* kFilter = "颜色列表文件(*.colors)|*.colors";

TEST(MiscFileDialog, SaveGivesTheNameAsTypedWithoutExtensionOrOverwriteQuestion) {
  TempFolder dir;
  misctest::WriteRaw(dir / "history", "old\r\n"); // already there: no question is asked
  FileDialog save(FileDialog::Kind::Save, kFilter);
  DialogUser user([&](HWND dlg) { TypeNameAndConfirm(dlg, dir / "history"); });
  ASSERT_TRUE(save.Execute(nullptr));
  EXPECT_TRUE(user.Acted());
  EXPECT_FALSE(user.AskedSomething);
  EXPECT_EQ(save.FileName, dir / "history");
  EXPECT_EQ(user.FilterText, L"\x989c\x8272\x5217\x8868\x6587\x4ef6(*.colors)");
  EXPECT_EQ(user.FilterCount, 1);
  EXPECT_FALSE(user.ReadOnlyBoxVisible);
}

TEST(MiscFileDialog, OpenGivesTheChosenFileAndLeavesTheCurrentFolder) {
  TempFolder dir;
  misctest::WriteRaw(dir / "my.colors", "#FF0000\r\n");
  wchar_t before[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, before);
  FileDialog open(FileDialog::Kind::Open, kFilter);
  DialogUser user([&](HWND dlg) { TypeNameAndConfirm(dlg, dir / "my.colors"); });
  ASSERT_TRUE(open.Execute(nullptr));
  EXPECT_FALSE(user.AskedSomething);
  EXPECT_EQ(open.FileName, dir / "my.colors");
  EXPECT_FALSE(user.ReadOnlyBoxVisible);
  wchar_t after[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, after);
  EXPECT_EQ(std::wstring(after), std::wstring(before));
}

TEST(MiscFileDialog, CancelGivesFalseAndKeepsTheName) {
  FileDialog open(FileDialog::Kind::Open, kFilter);
  open.FileName = "before";
  DialogUser user([](HWND dlg) { PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_FALSE(open.Execute(nullptr));
  EXPECT_TRUE(user.Acted());
  EXPECT_EQ(open.FileName, "before");
}

} // namespace

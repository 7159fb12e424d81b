// Modal loops that the layer does not run (its popup menu, its file dialogs, the system menu and
// the system's move loop) are known while they run: a message pump inside one dispatches
// nothing, and pumps again once it has ended.
#include "CoreTestSupport.h"
#include "platform/FileDialog.h"
#include "platform/Menu.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace platform;
using coretest::TestForm;

namespace {

const LayoutSpec& Layout() {
  static const LayoutSpec l{
      .Caption = "loops", .Left = 40, .Top = 30, .ClientWidth = 300, .ClientHeight = 200};
  return l;
}

// A window that notes each message posted to it.
class Probe {
public:
  Probe() {
    static const ATOM cls = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
        if (msg == WM_APP) ++*reinterpret_cast<int*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        return DefWindowProcW(h, msg, wp, lp);
      };
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"ZevTestLoopProbe";
      return RegisterClassW(&wc);
    }();
    (void)cls;
    hwnd_ = CreateWindowExW(0, L"ZevTestLoopProbe", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen_));
  }
  ~Probe() { DestroyWindow(hwnd_); }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  // Whether a pump right now dispatches a message posted just before it.
  bool PumpDispatches() {
    const int before = seen_;
    PostMessageW(hwnd_, WM_APP, 0, 0);
    App().ProcessMessages();
    const bool dispatched = seen_ > before;
    MSG m;
    while (PeekMessageW(&m, hwnd_, WM_APP, WM_APP, PM_REMOVE)) {
    }
    return dispatched;
  }

private:
  HWND hwnd_ = nullptr;
  int seen_ = 0;
};

enum class Loop { PopupMenu, FileDialog, SystemMenu, MoveLoop };

struct LoopCase {
  const char* Name;
  Loop What;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << c.Name;
}

// Runs `inside` from a timer of the test while the loop runs, once, then ends the loop with `end`.
struct InsideLoop {
  static inline std::function<void()> Inside, End;
  static inline bool Ran = false;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    if (Ran) return;
    Ran = true;
    KillTimer(nullptr, id);
    Inside();
    End();
  }
};

class CoreModalLoop : public testing::TestWithParam<LoopCase> {};

TEST_P(CoreModalLoop, APumpInsideALoopOfTheSystemsDispatchesNothing) {
  TestForm form(nullptr, Layout());
  form.Show();
  SetForegroundWindow(form.Handle());
  Probe probe;
  ASSERT_TRUE(probe.PumpDispatches()) << "no loop runs yet";
  bool known = false, dispatched = true;
  InsideLoop::Ran = false;
  InsideLoop::Inside = [&] {
    known = App().InForeignLoop();
    dispatched = probe.PumpDispatches();
  };
  HWND h = form.Handle();
  switch (GetParam().What) {
  case Loop::PopupMenu:
  case Loop::SystemMenu:
    InsideLoop::End = [] { EndMenu(); };
    break;
  case Loop::FileDialog:
    InsideLoop::End = [] {
      HWND dlg = FindWindowW(L"#32770", nullptr);
      PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    };
    break;
  case Loop::MoveLoop:
    // The keyboard move loop ends on Esc, with the window back where it was.
    InsideLoop::End = [h] { PostMessageW(h, WM_KEYDOWN, VK_ESCAPE, 0); };
    break;
  }
  const UINT_PTR timer = SetTimer(nullptr, 0, 200, &InsideLoop::Tick);
  switch (GetParam().What) {
  case Loop::PopupMenu: {
    // Owned by a control, as a list box's menu is: the form hears nothing of its loop.
    HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, h, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    PopupMenu menu("Pm");
    menu.Add("N1", "一");
    menu.Popup(child, 100, 100);
    DestroyWindow(child);
    break;
  }
  case Loop::FileDialog: {
    FileDialog dialog(FileDialog::Kind::Open, "颜色列表文件(*.colors)|*.colors");
    EXPECT_FALSE(dialog.Execute(h));
    break;
  }
  case Loop::SystemMenu:
    SendMessageW(h, WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
    break;
  case Loop::MoveLoop:
    SendMessageW(h, WM_SYSCOMMAND, SC_MOVE, 0);
    break;
  }
  KillTimer(nullptr, timer);
  EXPECT_TRUE(InsideLoop::Ran) << "the loop never ran the test's timer";
  EXPECT_TRUE(known) << "the layer did not know the loop ran";
  EXPECT_FALSE(dispatched) << "a pump inside the loop dispatched a message";
  EXPECT_FALSE(App().InForeignLoop()) << "the loop is still marked after it ended";
  EXPECT_TRUE(probe.PumpDispatches());
}

INSTANTIATE_TEST_SUITE_P(Loops, CoreModalLoop,
                         testing::Values(LoopCase{"PopupMenu", Loop::PopupMenu},
                                         LoopCase{"FileDialog", Loop::FileDialog},
                                         LoopCase{"SystemMenu", Loop::SystemMenu},
                                         LoopCase{"MoveLoop", Loop::MoveLoop}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CoreModalLoopEnd, AFormDestroyedInsideASystemLoopLeavesNoMarkBehind) {
  auto form = std::make_unique<TestForm>(nullptr, Layout());
  SendMessageW(form->Handle(), WM_ENTERSIZEMOVE, 0, 0);
  SendMessageW(form->Handle(), WM_ENTERMENULOOP, FALSE, 0);
  EXPECT_TRUE(App().InForeignLoop());
  form.reset();
  EXPECT_FALSE(App().InForeignLoop());
}

} // namespace

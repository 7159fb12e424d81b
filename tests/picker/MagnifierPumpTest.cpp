// Keys and clicks that reach a modal loop while a magnifier tick runs inside it are that loop's:
// the favourites' popup menu, the save and open dialogs. Each row sends its input from inside a
// tick, and once from a plain timer while no tick runs, and must give the same result both ways.
// And a menu opened from inside a tick's own pump still sees the position line follow the pointer.
#include "WindowProbes.h"
#include "tests/Keys.h"
#include <dlgs.h>
#include <ostream>
#include <string>
#include <vector>

namespace picker_test {
namespace {

using Lines = std::vector<std::string>;

// The first visible window of this thread of a window class ("#32768" menus, "#32770" dialogs).
HWND ThreadWindowOfClass(const wchar_t* cls) {
  struct Search {
    const wchar_t* cls;
    HWND found;
  } s{cls, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        wchar_t name[16] = {};
        GetClassNameW(h, name, 16);
        if (!IsWindowVisible(h) || std::wcscmp(name, s->cls) != 0) return TRUE;
        s->found = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&s));
  if (!s.found) s.found = FindWindowW(cls, nullptr); // menus may not be listed with the thread's windows
  return s.found && IsWindowVisible(s.found) ? s.found : nullptr;
}

HWND OpenMenu() {
  return ThreadWindowOfClass(L"#32768");
}
HWND OpenDialog() {
  return ThreadWindowOfClass(L"#32770");
}

using test_support::PressKeys;

// A left click on the first item of the open menu.
void ClickFirstMenuItem() {
  HMENU menu = reinterpret_cast<HMENU>(SendMessageW(OpenMenu(), MN_GETHMENU, 0, 0));
  RECT r{};
  ASSERT_TRUE(GetMenuItemRect(nullptr, menu, 0, &r)) << "no item rectangle";
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

// Plays the user inside a modal loop: once `ready` holds (after `prepare` ran once), `send` gives
// the loop its input, either from the next magnifier tick's position read (through the position
// seam) or from a timer of its own. Should the loop still run a long while later, it is ended
// (`end`) and that is noted.
class UserInLoop {
public:
  struct Acts {
    std::function<bool()> Ready;
    std::function<void()> Prepare, Send, End;
  };
  UserInLoop(Acts acts, bool duringTick) : acts_(std::move(acts)), duringTick_(duringTick) {
    current_ = this;
    if (duringTick_)
      platform::SetCursorPosSourceForTests([this](platform::Point& p) {
        if (prepared_ && !sent_ && acts_.Ready()) {
          sent_ = true;
          ++sentInTick_;
          acts_.Send();
        }
        POINT pt{};
        if (!GetCursorPos(&pt)) return false;
        p = {pt.x, pt.y};
        return true;
      });
    timer_ = SetTimer(nullptr, 0, 20, &UserInLoop::Tick);
  }
  ~UserInLoop() {
    KillTimer(nullptr, timer_);
    if (duringTick_) platform::SetCursorPosSourceForTests(nullptr);
    current_ = nullptr;
  }
  UserInLoop(const UserInLoop&) = delete;
  UserInLoop& operator=(const UserInLoop&) = delete;

  bool Sent() const { return sent_; }
  bool SentInATick() const { return sentInTick_ > 0; }
  bool EndedByTheTest() const { return ended_; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    UserInLoop* self = current_;
    if (!self) return;
    if (!self->prepared_) {
      if (!self->acts_.Ready()) return;
      if (self->acts_.Prepare) self->acts_.Prepare();
      self->prepared_ = true;
      self->giveUp_ = GetTickCount64() + 8000;
      return;
    }
    if (!self->sent_) {
      if (self->duringTick_) return; // the tick sends it
      self->sent_ = true;
      self->acts_.Send();
      return;
    }
    if (!self->ended_ && GetTickCount64() > self->giveUp_ && self->acts_.Ready()) {
      self->ended_ = true;
      self->acts_.End();
    }
  }
  static inline UserInLoop* current_ = nullptr;
  Acts acts_;
  bool duringTick_;
  bool prepared_ = false, sent_ = false, ended_ = false;
  int sentInTick_ = 0;
  ULONGLONG giveUp_ = 0;
  UINT_PTR timer_ = 0;
};

enum class Row { MenuClick, MenuKeys, SaveWithEnter, OpenWithEsc };

struct PumpCase {
  const char* Name;
  Row What;
  bool DuringTick;
};

void PrintTo(const PumpCase& c, std::ostream* os) {
  *os << c.Name;
}

class MagnifierPumpTest : public PickerFixture, public testing::WithParamInterface<PumpCase> {
protected:
  picker::TFrmTinzora& Make() {
    auto& f = Create();
    StopTimers(f);
    StartPicking(f);
    f.Show();
    SetForegroundWindow(f.Handle());
    f.LbColors.Items().Assign(Lines{"#112233", "#445566"});
    f.LbFavColor.Items().Assign(Lines{"keep", "delete me", "keep too"});
    f.FFavValues->Assign(Lines{"1", "2", "3"});
    f.LbFavColor.SetItemIndex(1);
    f.LbFavColor.SetSelected(1, true);
    return f;
  }
  // The magnifier ticking as picking has it, faster so that a tick comes soon after the input is due.
  static void Tick(picker::TFrmTinzora& f, bool on) {
    f.TimerShowZoom.SetInterval(10);
    f.TimerShowZoom.SetEnabled(on);
  }
};

TEST_P(MagnifierPumpTest, InputDuringATickReachesTheModalLoop) {
  const PumpCase& c = GetParam();
  auto& f = Make();
  const std::string saved = PathOf("saved.colors");
  UserInLoop::Acts acts;
  switch (c.What) {
  case Row::MenuClick:
  case Row::MenuKeys:
    acts.Ready = [] { return OpenMenu() != nullptr; };
    acts.Send = c.What == Row::MenuClick ? std::function<void()>(ClickFirstMenuItem) : [] {
      PressKeys({VK_DOWN, VK_RETURN});
    };
    acts.End = [] { EndMenu(); };
    break;
  case Row::SaveWithEnter:
  case Row::OpenWithEsc:
    acts.Ready = [] { return OpenDialog() != nullptr; };
    acts.Prepare = [&saved, &c] {
      HWND dlg = OpenDialog();
      SetForegroundWindow(dlg);
      HWND name = GetDlgItem(dlg, cmb13) ? GetDlgItem(dlg, cmb13) : GetDlgItem(dlg, edt1);
      if (c.What == Row::SaveWithEnter) SetWindowTextW(name, platform::Widen(saved).c_str());
      SetFocus(name);
    };
    acts.Send = [&c] { PressKeys({c.What == Row::SaveWithEnter ? WORD{VK_RETURN} : WORD{VK_ESCAPE}}); };
    acts.End = [] { PostMessageW(OpenDialog(), WM_COMMAND, IDCANCEL, 0); };
    break;
  }
  UserInLoop user(acts, c.DuringTick);
  Tick(f, c.DuringTick);
  switch (c.What) {
  case Row::MenuClick:
  case Row::MenuKeys: {
    RECT r{};
    GetWindowRect(f.LbFavColor.Handle(), &r);
    f.PmFav.Popup(f.LbFavColor.Handle(), r.left + 10, r.top + 10);
    break;
  }
  case Row::SaveWithEnter:
    f.BtnSaveAsClick();
    break;
  case Row::OpenWithEsc:
    f.BtnOpenClick();
    break;
  }
  Tick(f, false);
  ASSERT_TRUE(user.Sent()) << "the loop never came up";
  EXPECT_EQ(user.SentInATick(), c.DuringTick);
  EXPECT_FALSE(user.EndedByTheTest()) << "the loop never got its input";
  switch (c.What) {
  case Row::MenuClick:
  case Row::MenuKeys:
    EXPECT_EQ(f.LbFavColor.Items().ToVector(), (Lines{"keep", "keep too"}));
    EXPECT_EQ(f.FFavValues->ToVector(), (Lines{"1", "3"}));
    EXPECT_EQ(f.BtnStartGetColor.Tag, 1) << "a favourite was taken instead";
    break;
  case Row::SaveWithEnter:
    EXPECT_EQ(ReadFile("saved.colors"), "#112233\r\n#445566\r\n");
    break;
  case Row::OpenWithEsc:
    EXPECT_EQ(f.LbColors.Items().ToVector(), (Lines{"#112233", "#445566"}));
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, MagnifierPumpTest,
                         testing::Values(PumpCase{"MenuClickDuringATick", Row::MenuClick, true},
                                         PumpCase{"MenuClickWithNoTick", Row::MenuClick, false},
                                         PumpCase{"MenuKeysDuringATick", Row::MenuKeys, true},
                                         PumpCase{"MenuKeysWithNoTick", Row::MenuKeys, false},
                                         PumpCase{"SaveWithEnterDuringATick", Row::SaveWithEnter, true},
                                         PumpCase{"SaveWithEnterWithNoTick", Row::SaveWithEnter, false},
                                         PumpCase{"OpenWithEscDuringATick", Row::OpenWithEsc, true},
                                         PumpCase{"OpenWithEscWithNoTick", Row::OpenWithEsc, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Ticks inside ticks ----------------------------------------------------------------------------

class NestedTickTest : public PickerFixture {
protected:
  picker::TFrmTinzora& Make() {
    auto& f = Create();
    StopTimers(f);
    StartPicking(f);
    return f;
  }
  static std::string PositionText(platform::Point p) {
    return "当前位置x=" + std::to_string(p.X) + ",y=" + std::to_string(p.Y);
  }
};

TEST_F(NestedTickTest, ATickHandedOutByATicksPumpDrawsButHandsOutNoFurtherTick) {
  auto& f = Make();
  ColourPatch patch(650, 450, 300, 200, RGB(0x30, 0x90, 0xE0));
  ASSERT_TRUE(patch.Shown());
  SecureDesktop desktop;
  desktop.Readable(true);
  desktop.CopyAllowed(true);
  TickDepth depth(f.TimerShowZoom);
  int deepestRead = 0;
  desktop.BeforeRead = [&] {
    deepestRead = std::max(deepestRead, depth.Depth());
    if (desktop.Reads() > 2) {
      f.TimerShowZoom.SetEnabled(false);
      return;
    }
    // The outer tick looks at the middle of the patch, the inner one near its left edge, where
    // the left of the picture shows what lies beside the patch. Each has its next tick due.
    desktop.Position = desktop.Reads() == 1 ? platform::Point{800, 550} : platform::Point{670, 550};
    EXPECT_TRUE(WaitForTimerTick()) << "the next tick never came due";
  };
  f.TimerShowZoom.SetInterval(10);
  f.TimerShowZoom.SetEnabled(true);
  f.TimerShowZoom.Tick();
  f.TimerShowZoom.SetEnabled(false);
  EXPECT_EQ(depth.Deepest(), 2) << "2: the outer tick's pump handed out one, which itself handed out none";
  EXPECT_EQ(deepestRead, 2) << "the inner tick read no position";
  EXPECT_NE(f.ImgZoom.Picture.Pixel(10, 10), static_cast<platform::TColor>(RGB(0x30, 0x90, 0xE0)))
      << "the picture still shows the outer tick's place";
}

// Shift+F10 handled inside a tick's pump opens the favourites' menu there; the ticks that the
// menu's loop hands out keep the position line following the pointer, and the menu still gets
// its keys.
TEST_F(NestedTickTest, InAMenuOpenedInsideATicksPumpTheLineFollowsThePointer) {
  auto& f = Make();
  f.Show();
  SetForegroundWindow(f.Handle());
  f.LbFavColor.Items().Assign(Lines{"one"});
  f.FFavValues->Assign(Lines{"1"});
  f.LbFavColor.SetItemIndex(0);
  f.LbFavColor.SetFocus();
  SecureDesktop desktop;
  desktop.Readable(true);
  desktop.CopyAllowed(true);
  const platform::Point moved{987, 654};
  bool opened = false, followed = false;
  desktop.BeforeRead = [&] {
    if (desktop.Reads() == 1) PressKeys({VK_SHIFT, VK_F10});
    if (!OpenMenu()) return;
    opened = true;
    desktop.Position = moved; // the pointer moves while the menu is open
  };
  UserInLoop::Acts acts;
  acts.Ready = [] { return OpenMenu() != nullptr; };
  acts.Send = [] {};
  acts.End = [] { EndMenu(); };
  UserInLoop watch(acts, false);
  f.TimerShowZoom.SetInterval(10);
  f.TimerShowZoom.SetEnabled(true);
  // Once the line shows the new place, Esc closes the menu.
  auto original = f.TimerShowZoom.OnTimer;
  f.TimerShowZoom.OnTimer = [&] {
    original();
    if (!followed && OpenMenu() && f.LblHnit.Caption() == PositionText(moved)) {
      followed = true;
      PressKeys({VK_ESCAPE});
    }
  };
  f.TimerShowZoom.Tick();
  f.TimerShowZoom.SetEnabled(false);
  f.TimerShowZoom.OnTimer = original;
  EXPECT_TRUE(opened) << "Shift+F10 opened no menu, or no tick read the position in it";
  EXPECT_TRUE(followed) << "the line stood still while the menu was open";
  EXPECT_FALSE(watch.EndedByTheTest()) << "the menu never got its Esc";
  EXPECT_EQ(OpenMenu(), nullptr);
}

} // namespace
} // namespace picker_test

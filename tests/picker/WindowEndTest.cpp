// The end of the main window: out of sight, and with no timer left to tick into it, by the time
// the exit page is opened; at the end of the Windows session, everything written first and no
// page opened.
#include "PickerFixture.h"
#include "platform/Layout.h"
#include "platform/Timer.h"
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace picker_test {
namespace {

using WindowEnd = PickerFixture;

TEST_F(WindowEnd, HiddenWithEveryTimerStoppedWhenTheExitPageOpens) {
  auto& f = Create();
  f.Show();
  ASSERT_TRUE(IsWindowVisible(f.Handle()));
  ASSERT_TRUE(f.TimerGetColor.Running());
  bool visible = true, anyTimerRunning = true;
  promo::SetExitPageHooksForTests(
      [&](void* parent, const std::string& address) {
        visible = IsWindowVisible(static_cast<HWND>(parent)) != FALSE;
        anyTimerRunning = false;
        for (platform::Timer* t : {&f.TimerGetColor, &f.TimerShowZoom, &f.TimerFirstRun, &f.TimerRunAvert,
                                   &f.TimerCheckTopBrowser})
          anyTimerRunning = anyTimerRunning || t->Running();
        openedPages.push_back(address);
      },
      [](unsigned) {});
  Destroy();
  ASSERT_EQ(openedPages.size(), 1u);
  EXPECT_FALSE(visible);
  EXPECT_FALSE(anyTimerRunning);
}

TEST_F(WindowEnd, ABrowserCompletionDuringTheEndArmsNoCheck) {
  auto& f = Create();
  bool checkRunning = true;
  promo::SetExitPageHooksForTests(
      [&](void*, const std::string& address) {
        // The browser reports a completion while the window is taken down.
        f.WebBrowserTopNavigateComplete2();
        checkRunning = f.TimerCheckTopBrowser.Running();
        openedPages.push_back(address);
      },
      [](unsigned) {});
  Destroy();
  ASSERT_EQ(openedPages.size(), 1u);
  EXPECT_FALSE(checkRunning);
}

// The list file as one line, its line ends shown as "/".
std::string Lines(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes.compare(i, 2, "\r\n") == 0) {
      out += '/';
      ++i;
    } else {
      out += bytes[i];
    }
  return out;
}

const platform::LayoutSpec ProbeLayout{.Caption = "probe", .ClientWidth = 10, .ClientHeight = 10};

// Run in a process of its own, which the end of the session ends.
TEST_F(WindowEnd, TheEndOfTheSessionWritesEverythingFirstAndOpensNoPage) {
  EXPECT_EXIT(
      {
        auto& f = Create();
        f.Show();
        f.ShowCurrentColor(0x404040);
        f.BtnAddFavClick();
        f.BtnOther.Click(); // the help window, with its browser
        // The first window to be taken down: it tells what the teardown found already done.
        auto probe = std::make_unique<platform::Form>(nullptr, ProbeLayout);
        probe->OnDestroy = [this] {
          std::fprintf(stderr, "fav [%s] favcol [%s] default %d, pages %d;", Lines(ReadFile("fav")).c_str(),
                       Lines(ReadFile("favcol")).c_str(), Exists("default") ? 1 : 0,
                       static_cast<int>(openedPages.size()));
        };
        platform::App().AdoptForm(std::move(probe));
        SendMessageW(f.Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "fav \\[#404040/\\] favcol \\[4210752/\\] default 1, pages 0;$");
}

} // namespace
} // namespace picker_test

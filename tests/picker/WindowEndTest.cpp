// The end of the main window: out of sight, and with no timer left to tick into it, by the time
// the exit page is opened.
#include "PickerFixture.h"
#include "platform/Timer.h"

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

} // namespace
} // namespace picker_test

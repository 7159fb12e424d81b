// The main window after its creation handler, the exit button and the exception handler.
#include "PickerFixture.h"
#include "platform/Timer.h"
#include <stdexcept>

namespace picker_test {
namespace {

// The label is printed in test output and becomes the suffix of the test's name. The settings text
// is written as the "default" file before the window is created.
struct PlaceCase {
  const char* label;
  const char* settings;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.label;
}

class WindowPlace : public PickerFixture, public ::testing::WithParamInterface<PlaceCase> {};

// All three cases must end with the same rectangle, so saved positions of 300, 400 or -3000 have
// no effect. BoundsRect holds edges, not sizes: left 20 plus width 578 gives right 598, and top 10
// plus height 560 gives bottom 570.
TEST_P(WindowPlace, OpensAtTheSamePlaceWhateverTheSettingsSay) {
  auto& f = Create({{"default", GetParam().settings}});
  EXPECT_EQ(f.Caption(), "ZEV取色助手1.3");
  EXPECT_EQ(f.BoundsRect(), (platform::Rect{20, 10, 598, 570}));
  RECT r{};
  ASSERT_TRUE(GetWindowRect(f.Handle(), &r));
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right - r.left, 578);
  EXPECT_EQ(r.bottom - r.top, 560);
}

INSTANTIATE_TEST_SUITE_P(Settings, WindowPlace,
                         ::testing::Values(PlaceCase{"EmptyFile", ""},
                                           PlaceCase{"Elsewhere", "[default]\r\nleft=300\r\ntop=400\r\n"},
                                           PlaceCase{"OffTheScreen",
                                                     "[default]\r\nleft=-3000\r\ntop=-3000\r\n"}),
                         [](const auto& info) { return std::string(info.param.label); });

using WindowStart = PickerFixture;

TEST_F(WindowStart, RightAlignedColumnsKeepTheirWidthsInTheSmallerWindow) {
  auto& f = Create();
  EXPECT_EQ(f.Find<platform::Panel>("Panel3").Width(), 237);
  EXPECT_EQ(f.Find<platform::Panel>("Panel6").Width(), 286);
  RECT client{};
  ASSERT_TRUE(GetClientRect(f.Handle(), &client));
  // The box loses 7 + 13 = 20 pixels of the client width. The colour list inside it loses a
  // further 237 + 9 + 7 = 253, where 237 is the width of Panel3 checked above.
  EXPECT_EQ(f.Find<platform::ScrollBox>("SbCenter").Width(), client.right - 7 - 13);
  EXPECT_EQ(f.LbColors.Width(), client.right - 7 - 13 - 237 - 9 - 7);
}

TEST_F(WindowStart, FirstSecondStateBeforeThePickingTimerTicks) {
  auto& f = Create({{"colors", "#102030\r\n#405060\r\n"}});
  EXPECT_TRUE(f.LblCurVal.ReadOnly());
  EXPECT_TRUE(f.FFirstTick);
  EXPECT_EQ(f.LbColors.Items().Count(), 2); // until the first tick empties it
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "CSTARTGETCOLOR"));
  EXPECT_TRUE(f.PnlColorPlatte.Visible());
  EXPECT_TRUE(f.TimerRunAvert.Enabled());
  EXPECT_TRUE(f.TimerGetColor.Enabled());
  EXPECT_TRUE(f.TimerFirstRun.Enabled());
  EXPECT_FALSE(f.TimerShowZoom.Enabled());
  EXPECT_FALSE(f.TimerCheckTopBrowser.Enabled());
  EXPECT_EQ(f.LblCurVal.Color(), platform::clWindow);
}

TEST_F(WindowStart, DoubleBufferingAsSwitchedOnAtStart) {
  auto& f = Create();
  EXPECT_TRUE(f.DoubleBuffered);
  // The names are looked up as the common base WinControl, so one loop covers panels, scroll bars
  // and lists. The streamed name tells which control failed.
  for (const char* name : {"PnlTop", "PnlBottom", "SbR", "SbG", "SbB", "SbAvert", "WebBrowserTop", "SbCenter",
                           "SbMain", "Panel2", "Panel3", "Panel4", "Panel5", "Panel7", "Panel9", "Panel1",
                           "PnlZoom", "PnlColorPlatte", "LbColors"})
    EXPECT_TRUE(f.Find<platform::WinControl>(name).DoubleBuffered) << name;
  for (const char* name : {"LbFavColor", "PnlTopPan", "Panel6", "LbPasteType"})
    EXPECT_FALSE(f.Find<platform::WinControl>(name).DoubleBuffered) << name;
}

TEST_F(WindowStart, ExitButtonEndsTheMessageLoop) {
  auto& f = Create();
  f.SpeedButton9.Click();
  EXPECT_TRUE(platform::App().Terminated());
  MSG m{};
  // Peeking for WM_QUIT shows that the message loop would really end, not just that the flag was
  // set.
  EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(WindowStart, EscapingExceptionsAreDroppedAndTheWindowGoesOn) {
  auto& f = Create();
  ASSERT_TRUE(platform::App().OnException);
  // The escape is announced to the fixture before the throw, because this one is part of the test.
  // The click afterwards shows that handlers still run: the button's Tag goes to 1.
  expectEscapes = true;
  platform::App().Guard([] { throw std::runtime_error("escaped"); });
  EXPECT_EQ(escaped, 1);
  f.BtnColorPre.Click();
  EXPECT_EQ(f.BtnColorPre.Tag, 1);
}

// The click gives the settings a value to look for, CbColorPre=1. The list of opened pages is
// checked for emptiness first, so the page found later must come from the destroy handler.
TEST_F(WindowStart, DestroyHandlerSavesTheSettingsThenOpensTheHomePage) {
  auto& f = Create();
  f.BtnColorPre.Click();
  EXPECT_TRUE(openedPages.empty());
  Destroy();
  EXPECT_NE(ReadFile("default").find("CbColorPre=1"), std::string::npos);
  // No banner page was ever loaded, so the home page is opened.
  EXPECT_EQ(openedPages, std::vector<std::string>{std::string(picker::PromotionHost) + "/"});
}

TEST(PromotionHost, IsAnAddressWithoutAPath) {
  const std::string host = picker::PromotionHost;
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
  // text starts with "http". The host must not end in a slash, since the test above expects the
  // page to be the host plus "/".
  EXPECT_EQ(host.rfind("http", 0), 0u);
  EXPECT_NE(host.back(), '/');
}

} // namespace
} // namespace picker_test

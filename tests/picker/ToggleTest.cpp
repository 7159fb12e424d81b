// The three option toggles: state in the tag, face from the resources, and what each state does.
#include "PickerFixture.h"
#include "platform/Timer.h"
#include <ostream>

namespace picker_test {
namespace {

using ToggleTest = PickerFixture;

void ExpectPickingOff(picker::TFrmTinzora& f) {
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "NCSTARTGETCOLOR"));
  EXPECT_FALSE(f.TimerShowZoom.Enabled());
  EXPECT_TRUE(f.TimerGetColor.Enabled());
  EXPECT_TRUE(f.PnlColorPlatte.Visible());
  EXPECT_FALSE(f.PnlZoom.Visible());
}

void ExpectPickingOn(picker::TFrmTinzora& f) {
  EXPECT_EQ(f.BtnStartGetColor.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "CSTARTGETCOLOR"));
  EXPECT_TRUE(f.TimerShowZoom.Enabled());
  EXPECT_TRUE(f.TimerGetColor.Enabled());
  EXPECT_TRUE(f.PnlZoom.Visible());
  EXPECT_FALSE(f.PnlColorPlatte.Visible());
}

TEST_F(ToggleTest, SwitchingPickingOffWhileOffShowsTheEmptyFaceAndTheScrollBars) {
  auto& f = Create();
  // As after a failed tick: both timers stopped.
  f.TimerGetColor.SetEnabled(false);
  f.TimerShowZoom.SetEnabled(true);
  f.SwitchPicking(false);
  ExpectPickingOff(f);
}

TEST_F(ToggleTest, SwitchingPickingOnAndOffAgain) {
  auto& f = Create();
  f.SwitchPicking(false);
  f.TimerGetColor.SetEnabled(false);
  f.SwitchPicking(true);
  ExpectPickingOn(f);
  f.SwitchPicking(true);
  ExpectPickingOn(f);
  f.SwitchPicking(false);
  ExpectPickingOff(f);
}

TEST_F(ToggleTest, UserClicksAlternatePicking) {
  auto& f = Create();
  f.BtnStartGetColor.Click();
  ExpectPickingOn(f);
  f.BtnStartGetColor.Click();
  ExpectPickingOff(f);
}

// The picking timer stays enabled while picking is off, but nothing wakes the program for its
// ticks, which would do nothing; switched on again, it goes on with the same count.
TEST_F(ToggleTest, PickingOffLeavesThePickingTimerCountingUnarmed) {
  auto& f = Create();
  f.TimerGetColorTimer(); // the first tick: picking on
  ASSERT_TRUE(f.TimerGetColor.Armed());
  const auto starts = f.TimerGetColor.Starts();
  f.SwitchPicking(false);
  EXPECT_TRUE(f.TimerGetColor.Enabled());
  EXPECT_TRUE(f.TimerGetColor.Running());
  EXPECT_FALSE(f.TimerGetColor.Armed());
  f.BtnStartGetColor.Click();
  ExpectPickingOn(f);
  EXPECT_TRUE(f.TimerGetColor.Armed());
  EXPECT_EQ(f.TimerGetColor.Starts(), starts);
}

// Before the first tick, which switches picking on, its tick is still awaited with picking off.
TEST_F(ToggleTest, PickingOffBeforeTheFirstTickKeepsThePickingTimerArmed) {
  auto& f = Create();
  f.BtnStartGetColor.Click();
  f.BtnStartGetColor.Click();
  ExpectPickingOff(f);
  EXPECT_TRUE(f.TimerGetColor.Armed());
}

// Whatever the user clicked in the first second, the first tick's switch leaves picking on.
class ClicksBeforeTheFirstTick : public PickerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ClicksBeforeTheFirstTick, FirstTickSwitchesPickingOn) {
  auto& f = Create();
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "CSTARTGETCOLOR")); // ticked, though off
  for (int i = 0; i < GetParam(); ++i)
    f.BtnStartGetColor.Click();
  if (GetParam() == 1) ExpectPickingOn(f);
  f.SwitchPicking(true);
  ExpectPickingOn(f);
}

INSTANTIATE_TEST_SUITE_P(Counts, ClicksBeforeTheFirstTick, ::testing::Values(0, 1, 2, 3));

// The system refuses SetTimer from the given call on (0: every call) while the object lives.
class RefusedTimers {
public:
  explicit RefusedTimers(int granted) : granted_(granted) {
    platform::SetTimerRefusalForTests([this] { return granted_-- <= 0; });
  }
  ~RefusedTimers() { platform::SetTimerRefusalForTests(nullptr); }
  RefusedTimers(const RefusedTimers&) = delete;
  RefusedTimers& operator=(const RefusedTimers&) = delete;

private:
  int granted_;
};

struct Refusal {
  const char* name;
  bool pickingTimerStopped; // as after a failed tick
  int granted;              // SetTimer calls that succeed before the refusal
};
void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.name;
}

// A switch on that the system refuses a timer for leaves picking off as a whole, its face
// included; once the system is willing again, the next click switches it on.
class RefusedSwitchOn : public PickerFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSwitchOn, LeavesPickingOff) {
  auto& f = Create();
  f.TimerGetColorTimer(); // the first tick: picking on
  f.SwitchPicking(false);
  if (GetParam().pickingTimerStopped) f.TimerGetColor.SetEnabled(false);
  {
    RefusedTimers refused(GetParam().granted);
    f.BtnStartGetColor.Click();
  }
  ExpectPickingOff(f);
  EXPECT_FALSE(f.TimerGetColor.Armed()); // idle again, as picking off keeps it
  f.BtnStartGetColor.Click();
  ExpectPickingOn(f);
}

INSTANTIATE_TEST_SUITE_P(Timers, RefusedSwitchOn,
                         ::testing::Values(Refusal{"PickingTimer", false, 0},
                                           Refusal{"MagnifierTimer", false, 1},
                                           Refusal{"RestartedPickingTimer", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFace {
  const char* label;
  const char* name;
  const char* type;
};
void PrintTo(const BadFace& c, std::ostream* os) {
  *os << c.label;
}

class UnloadableFace : public PickerFixture, public ::testing::WithParamInterface<BadFace> {};

TEST_P(UnloadableFace, LeavesTheFaceAsItWas) {
  auto& f = Create();
  ASSERT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "CSTARTGETCOLOR"));
  picker::LoadBitmapResource(f.BtnStartGetColor.Glyph, GetParam().name, GetParam().type);
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "CSTARTGETCOLOR"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnloadableFace,
                         ::testing::Values(BadFace{"Missing", "NO_SUCH_FACE", "bmp"},
                                           BadFace{"OnlyOfAnotherType", "BANNER", "bmp"},
                                           BadFace{"NotABitmapFile", "FRAME_TL", "jpeg"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ToggleTest, FaceNamesMatchWithoutRegardToCase) {
  auto& f = Create();
  picker::LoadBitmapResource(f.BtnStartGetColor.Glyph, "ncStartGetColor", "BMP");
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "NCSTARTGETCOLOR"));
}

TEST_F(ToggleTest, ColorPrefixClicksAlternateWithoutReformattingTheValue) {
  auto& f = Create();
  f.LblCurVal.SetText("#FF0000");
  f.BtnColorPre.Click();
  EXPECT_EQ(f.BtnColorPre.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnColorPre.Glyph, "NCCOLORPRE"));
  EXPECT_EQ(f.LblCurVal.Text(), "#FF0000");
  f.BtnColorPre.Click();
  EXPECT_EQ(f.BtnColorPre.Tag, 0);
  EXPECT_TRUE(ShowsFace(f.BtnColorPre.Glyph, "CCOLORPRE"));
  EXPECT_EQ(f.LblCurVal.Text(), "#FF0000");
}

TEST_F(ToggleTest, ColorPrefixOfTwoTakesTwoClicksToTurnOn) {
  auto& f = Create({{"default", "[default]\r\nCbColorPre=2\r\n"}});
  f.BtnColorPre.Click();
  EXPECT_EQ(f.BtnColorPre.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnColorPre.Glyph, "NCCOLORPRE"));
  f.BtnColorPre.Click();
  EXPECT_EQ(f.BtnColorPre.Tag, 0);
  EXPECT_TRUE(ShowsFace(f.BtnColorPre.Glyph, "CCOLORPRE"));
}

TEST_F(ToggleTest, AlwaysOnTopSwitchesTheTopmostStateInPlace) {
  auto& f = Create();
  RECT before{};
  ASSERT_TRUE(GetWindowRect(f.Handle(), &before));
  ASSERT_TRUE(IsTopmost(f.Handle()));

  f.BtnAlwaysOnTop.Click();
  EXPECT_EQ(f.BtnAlwaysOnTop.Tag, 0);
  EXPECT_TRUE(ShowsFace(f.BtnAlwaysOnTop.Glyph, "NCALWAYSONTOP"));
  EXPECT_FALSE(IsTopmost(f.Handle()));
  RECT after{};
  ASSERT_TRUE(GetWindowRect(f.Handle(), &after));
  EXPECT_TRUE(EqualRect(&before, &after));

  f.BtnAlwaysOnTop.Click();
  EXPECT_EQ(f.BtnAlwaysOnTop.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnAlwaysOnTop.Glyph, "CALWAYSONTOP"));
  EXPECT_TRUE(IsTopmost(f.Handle()));
  ASSERT_TRUE(GetWindowRect(f.Handle(), &after));
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_EQ(f.Left(), 20);
  EXPECT_EQ(f.Width(), 578);
}

} // namespace
} // namespace picker_test

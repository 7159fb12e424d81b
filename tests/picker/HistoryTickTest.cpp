// The picking tick: the first tick only switches picking on; later ones sample the pixel under the
// pointer, test it against the focused row's stored value, add it at the top, keep at most 99 rows.
#include "WindowProbes.h"
#include <memory>
#include <ostream>
#include <vector>

namespace picker_test {
namespace {

constexpr COLORREF PatchColour = RGB(0xC0, 0x40, 0x20); // TColor 0x2040C0
constexpr COLORREF OtherColour = RGB(0x10, 0x80, 0x30);

class TickTest : public PickerFixture {
protected:
  // The window with picking on, the pointer over a patch of a known colour.
  picker::TFrmTinzora& MakePicking(Files files = {}) {
    auto& f = Create(files);
    StopTimers(f);
    StartPicking(f);
    patch_ = std::make_unique<ColourPatch>(760, 600, 160, 100, PatchColour);
    EXPECT_TRUE(patch_->Shown()) << "the patch never reached the screen";
    SetCursorPos(patch_->Centre().x, patch_->Centre().y);
    f.LbPasteType.SetItemIndex(0);
    PutClipboardText("untouched");
    f.LblHnit.SetCaption("old hint");
    return f;
  }
  // History rows with their stored values; fewer values than rows leaves the last rows without.
  static void SetHistory(picker::TFrmTinzora& f, const std::vector<std::string>& rows,
                         const std::vector<std::string>& values, int focused) {
    f.LbColors.Items().Assign(rows);
    f.FColorValues->Assign(values);
    if (focused >= 0) f.LbColors.SetItemIndex(focused);
  }
  std::unique_ptr<ColourPatch> patch_;
};

TEST_F(TickTest, TheFirstTickSwitchesPickingOnEmptiesTheHistoryAndSamplesNothing) {
  auto& f = Create({{"colors", "#111111\r\n#222222\r\n#333333\r\n"}});
  StopTimers(f);
  ASSERT_TRUE(f.FFirstTick);
  ASSERT_EQ(f.LbColors.Items().Count(), 3);
  f.TimerGetColorTimer();
  EXPECT_FALSE(f.FFirstTick);
  EXPECT_EQ(f.BtnStartGetColor.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "CSTARTGETCOLOR"));
  EXPECT_TRUE(f.PnlZoom.Visible());
  EXPECT_FALSE(f.PnlColorPlatte.Visible());
  EXPECT_TRUE(f.TimerShowZoom.Enabled());
  EXPECT_EQ(f.TimerGetColor.Interval(), 1000u);
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.FColorValues->Count(), 0);
  EXPECT_EQ(f.LblCurVal.Text(), "_____");
  EXPECT_EQ(f.LblCurVal.Color(), platform::clWindow);
  EXPECT_TRUE(f.ImgCopy.Picture.Empty());
}

TEST_F(TickTest, ATickWhilePickingIsOffDoesNothing) {
  auto& f = MakePicking();
  f.SwitchPicking(false);
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.LblCurVal.Text(), "_____");
}

TEST_F(TickTest, ASampleBecomesCurrentGoesToTheTopAndFillsTheSwatchButIsNotCopied) {
  auto& f = MakePicking();
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LblCurVal.Color(), static_cast<platform::TColor>(PatchColour));
  EXPECT_EQ(f.LblCurVal.Text(), "#C04020");
  EXPECT_EQ(f.LblCurVal.GetFont().Color, platform::clWhite);
  ASSERT_EQ(f.LbColors.Items().Count(), 1);
  EXPECT_EQ(f.LbColors.Items()[0], "#C04020");
  ASSERT_EQ(f.FColorValues->Count(), 1);
  EXPECT_EQ((*f.FColorValues)[0], std::to_string(PatchColour));
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, static_cast<platform::TColor>(PatchColour)));
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");

  // The newest row focused: the same colour is not added twice; another one and back again is.
  f.LbColors.SetItemIndex(0);
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LbColors.Items().Count(), 1);
  ASSERT_TRUE(patch_->SetColour(OtherColour));
  f.TimerGetColorTimer();
  ASSERT_EQ(f.LbColors.Items().Count(), 2);
  EXPECT_EQ(f.LbColors.Items()[0], "#108030");
  f.LbColors.SetItemIndex(0);
  ASSERT_TRUE(patch_->SetColour(PatchColour));
  f.TimerGetColorTimer();
  ASSERT_EQ(f.LbColors.Items().Count(), 3);
  EXPECT_EQ(f.LbColors.Items()[0], "#C04020");
  EXPECT_EQ(f.LbColors.Items()[2], "#C04020");
}

TEST_F(TickTest, AnEntryTakesTheNotationAndPrefixInForceWhenItIsMade) {
  auto& f = MakePicking();
  f.CbColorValType.SetItemIndex(4);
  f.BtnColorPre.Tag = 1;
  f.TimerGetColorTimer();
  ASSERT_EQ(f.LbColors.Items().Count(), 1);
  EXPECT_EQ(f.LbColors.Items()[0], "0xC04020");
  // Another notation later changes no row, and the test still finds the colour by its value.
  f.CbColorValType.SetItemIndex(1);
  f.CbColorValTypeChange();
  f.LbColors.SetItemIndex(0);
  f.TimerGetColorTimer();
  ASSERT_EQ(f.LbColors.Items().Count(), 1);
  EXPECT_EQ(f.LbColors.Items()[0], "0xC04020");
}

struct DuplicateCase {
  const char* Name;
  std::vector<std::string> Rows, Values;
  int Focused;
  bool Added;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const DuplicateCase& c, std::ostream* os) {
  *os << c.Name;
}

class DuplicateTest : public TickTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateTest, ComparesTheFocusedRowsStoredValueOnly) {
  auto& f = MakePicking();
  const auto& c = GetParam();
  SetHistory(f, c.Rows, c.Values, c.Focused);
  f.ShowCurrentColor(0x123456);
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LbColors.Items().Count(), static_cast<int>(c.Rows.size()) + (c.Added ? 1 : 0));
  EXPECT_EQ(f.FColorValues->Count(), static_cast<int>(c.Values.size()) + (c.Added ? 1 : 0));
  if (c.Added) {
    EXPECT_EQ(f.LbColors.Items()[0], "#C04020");
    EXPECT_EQ((*f.FColorValues)[0], std::to_string(PatchColour));
  } else {
    // Nothing else changes either.
    EXPECT_EQ(f.LblCurVal.Color(), 0x123456);
    EXPECT_TRUE(f.ImgCopy.Picture.Empty());
  }
}

const std::string Patch = std::to_string(PatchColour), Other = std::to_string(OtherColour);

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateTest,
    ::testing::Values(DuplicateCase{"EmptyHistory", {}, {}, -1, true},
                      DuplicateCase{"FocusedRowHoldsIt", {"a", "b"}, {Patch, Other}, 0, false},
                      DuplicateCase{"OnlyAnUnfocusedRowHoldsIt", {"a", "b"}, {Patch, Other}, 1, true},
                      DuplicateCase{"FocusedRowOtherColour", {"a"}, {Other}, 0, true},
                      // Values, not texts: hexadecimal text of the same value is the same colour.
                      DuplicateCase{"SameValueOtherText", {"#C04020"}, {"$2040C0"}, 0, false},
                      DuplicateCase{"SameTextOtherValue", {"#C04020"}, {Other}, 0, true},
                      DuplicateCase{"FocusedValueNotAnInteger", {"a", "b"}, {"abc", Other}, 0, false},
                      DuplicateCase{"FocusedValueWithTrailingBlank", {"a"}, {Patch + " "}, 0, false},
                      DuplicateCase{"FocusedRowWithoutValue", {"a", "b"}, {Patch}, 1, true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct LimitCase {
  int Rows, ValueCount, RowsAfter;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.Rows << " rows";
}

class HistoryLimitTest : public TickTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HistoryLimitTest, AHistoryAbove99RowsIsEmptied) {
  auto& f = MakePicking();
  std::vector<std::string> rows, values;
  for (int i = 0; i < GetParam().Rows; ++i)
    rows.push_back("row " + std::to_string(i));
  for (int i = 0; i < GetParam().ValueCount; ++i)
    values.push_back(Other);
  SetHistory(f, rows, values, 0);
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LbColors.Items().Count(), GetParam().RowsAfter);
  EXPECT_EQ(f.FColorValues->Count(), GetParam().RowsAfter == 0 ? 0 : GetParam().ValueCount + 1);
  // The value box and the swatch show the new colour all the same; nothing is copied.
  EXPECT_EQ(f.LblCurVal.Color(), static_cast<platform::TColor>(PatchColour));
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, static_cast<platform::TColor>(PatchColour)));
  EXPECT_EQ(ClipboardText(), "untouched");
}

INSTANTIATE_TEST_SUITE_P(Limit, HistoryLimitTest,
                         ::testing::Values(LimitCase{98, 98, 99}, LimitCase{99, 99, 0},
                                           // As after opening a long file: rows without values.
                                           LimitCase{150, 0, 0}),
                         [](const auto& info) { return "Rows" + std::to_string(info.param.Rows); });

TEST_F(TickTest, AfterTheHistoryWasEmptiedTheNextPickStartsItAgain) {
  auto& f = MakePicking();
  std::vector<std::string> rows(99, "r"), values(99, Other);
  SetHistory(f, rows, values, 0);
  f.TimerGetColorTimer();
  ASSERT_EQ(f.LbColors.Items().Count(), 0);
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LbColors.Items().Count(), 1);
}

TEST_F(TickTest, GetScreenPixelReadsThePixelAndGivesMinusOneOffTheScreen) {
  MakePicking();
  EXPECT_EQ(picker::GetScreenPixel(patch_->Centre().x, patch_->Centre().y),
            static_cast<platform::TColor>(PatchColour));
  EXPECT_EQ(picker::GetScreenPixel(-5, -5), -1);
  EXPECT_EQ(picker::GetScreenPixel(platform::ScreenWidth() + 10, 10), -1);
}

TEST_F(TickTest, APositionThatCannotBeReadSamplesNothingAndPickingGoesOn) {
  auto& f = MakePicking();
  ArmPickingTimers(f);
  SecureDesktop desktop;
  f.TimerGetColorTimer();
  EXPECT_EQ(desktop.Reads(), 1);
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.LblCurVal.Text(), "_____");
  EXPECT_TRUE(f.ImgCopy.Picture.Empty());
  EXPECT_TRUE(f.TimerGetColor.Enabled());
  EXPECT_TRUE(f.TimerShowZoom.Enabled());
  // Readable again: the next tick samples by itself.
  desktop.Readable(true);
  f.TimerGetColorTimer();
  ASSERT_EQ(f.LbColors.Items().Count(), 1);
  EXPECT_EQ(f.LbColors.Items()[0], "#C04020");
}

TEST_F(TickTest, AFailedStepSwitchesBothTimersOffWhileTheToggleStillShowsPickingOn) {
  auto& f = MakePicking();
  ArmPickingTimers(f);
  f.FColorValues.reset(); // the value list is missing: adding the sample fails
  f.TimerGetColorTimer();
  EXPECT_FALSE(f.TimerGetColor.Enabled());
  EXPECT_FALSE(f.TimerShowZoom.Enabled());
  EXPECT_EQ(f.BtnStartGetColor.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnStartGetColor.Glyph, "CSTARTGETCOLOR"));
}

TEST_F(TickTest, AnUnreadablePixelGoesThroughTheTickAsMinusOne) {
  auto& f = MakePicking();
  f.CbColorValType.SetItemIndex(1);
  SecureDesktop desktop;
  desktop.Readable(true);
  desktop.Position = platform::Point{-5, -5}; // off the screen: the pixel cannot be read
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LblCurVal.Color(), -1);
  ASSERT_EQ(f.LbColors.Items().Count(), 1);
  EXPECT_EQ(f.LbColors.Items()[0], "255,255,255");
  ASSERT_EQ(f.FColorValues->Count(), 1);
  EXPECT_EQ((*f.FColorValues)[0], "-1");
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, static_cast<platform::TColor>(Painted(-1))));
  EXPECT_EQ(ClipboardText(), "untouched");
}

TEST_F(TickTest, ATickHandedOutInsideATickReturnsAtOnce) {
  auto& f = MakePicking();
  SecureDesktop desktop;
  desktop.Readable(true);
  // A pump inside the tick once its next tick is due, as one that a slow step might run.
  const Nesting n = TickWithTheNextOneDue(f.TimerGetColor, desktop);
  EXPECT_GE(n.DeepestRun, 2) << "the pump handed out no tick";
  EXPECT_EQ(n.DeepestRead, 1) << "a tick ran inside the tick";
  EXPECT_EQ(f.LbColors.Items().Count(), 1);
}

} // namespace
} // namespace picker_test

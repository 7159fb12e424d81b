// Bringing the three bars in line with the current colour: under the guard their change handlers
// only write their labels, nothing is made current or copied, and nothing happens while picking is on.
#include "WindowProbes.h"

namespace picker_test {
namespace {

class BarUpdateTest : public PickerFixture {
protected:
  picker::TFrmTinzora& Make() {
    auto& f = Create();
    StopTimers(f);
    f.LbPasteType.SetItemIndex(0);
    PutClipboardText("untouched");
    f.LblHnit.SetCaption("old hint");
    return f;
  }
};

TEST_F(BarUpdateTest, SetsBarsAndLabelsFromTheValuesOwnBytesWithoutComposingOrCopying) {
  auto& f = Make();
  // The default window colour: composing from the bars would give the plain colour 5.
  f.UpdateRGBScrollBars();
  EXPECT_EQ(f.SbR.Position(), 5);
  EXPECT_EQ(f.SbG.Position(), 0);
  EXPECT_EQ(f.SbB.Position(), 0);
  EXPECT_EQ(f.LblR.Caption(), "5");
  EXPECT_EQ(f.LblG.Caption(), "0");
  EXPECT_EQ(f.LblB.Caption(), "0");
  EXPECT_EQ(f.LblCurVal.Color(), platform::clWindow);
  EXPECT_EQ(f.LblCurVal.Text(), "_____");
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
  EXPECT_FALSE(f.FUpdatingScrollBars);
}

TEST_F(BarUpdateTest, AllThreeBarsChangingStillMakeNothingCurrent) {
  auto& f = Make();
  f.ShowCurrentColor(0x336699);
  f.UpdateRGBScrollBars();
  EXPECT_EQ(f.SbR.Position(), 0x99);
  EXPECT_EQ(f.SbG.Position(), 0x66);
  EXPECT_EQ(f.SbB.Position(), 0x33);
  EXPECT_EQ(f.LblB.Caption(), "51");
  EXPECT_EQ(f.LblCurVal.Text(), "#996633");
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
  // The guard is down again: a move by the user composes and copies.
  f.SbB.SetPosition(0x34);
  EXPECT_EQ(f.LblCurVal.Color(), 0x346699);
  EXPECT_EQ(ClipboardText(), "#996634");
}

TEST_F(BarUpdateTest, WritesEveryLabelAlsoWhenABarKeepsItsPosition) {
  auto& f = Make();
  f.LblR.SetCaption("x");
  f.LblG.SetCaption("x");
  f.LblB.SetCaption("x");
  f.ShowCurrentColor(0x00FF00); // red and blue stay at 0: no change event for their bars
  f.UpdateRGBScrollBars();
  EXPECT_EQ(f.LblR.Caption(), "0");
  EXPECT_EQ(f.LblG.Caption(), "255");
  EXPECT_EQ(f.LblB.Caption(), "0");
}

TEST_F(BarUpdateTest, ChangesNothingWhilePickingIsOn) {
  auto& f = Make();
  f.LbPasteType.SetItemIndex(-1);
  f.SbR.SetPosition(10);
  f.SbG.SetPosition(20);
  f.SbB.SetPosition(30);
  StartPicking(f);
  ASSERT_FALSE(f.PnlColorPlatte.Visible());
  f.ShowCurrentColor(0x00FF00);
  f.UpdateRGBScrollBars();
  EXPECT_EQ(f.SbR.Position(), 10);
  EXPECT_EQ(f.SbG.Position(), 20);
  EXPECT_EQ(f.SbB.Position(), 30);
  EXPECT_EQ(f.LblG.Caption(), "20");
  EXPECT_FALSE(f.FUpdatingScrollBars);
}

TEST_F(BarUpdateTest, BarsFollowOnlyOnceThePanelShowsAgain) {
  auto& f = Make();
  StartPicking(f);
  f.ShowCurrentColor(0x010203);
  f.UpdateRGBScrollBars();
  f.SwitchPicking(false);
  // Switching picking off shows the panel without bringing the bars in line.
  EXPECT_EQ(f.SbR.Position(), 0);
  f.UpdateRGBScrollBars();
  EXPECT_EQ(f.SbR.Position(), 3);
  EXPECT_EQ(f.SbG.Position(), 2);
  EXPECT_EQ(f.SbB.Position(), 1);
}

} // namespace
} // namespace picker_test

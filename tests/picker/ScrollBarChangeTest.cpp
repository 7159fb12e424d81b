// Moving a scroll bar: the label first, the guard, the colour composed from all three bars made
// current and copied by the clipboard mode; no change event at the ends of the range; no keys for
// a bar out of sight.
#include "WindowProbes.h"
#include <ostream>

namespace picker_test {
namespace {

std::string TextHintOf(const std::string& v) {
  return "颜色值(" + v + ")已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值";
}
std::string SwatchHintOf(const std::string& v) {
  return "颜色样图(" + v + ")已放入剪贴板，打开任何图像工具，鼠标右键后，可选择粘贴颜色样图";
}

class BarChangeTest : public PickerFixture {
protected:
  picker::TFrmTinzora& Make(int mode = 0) {
    auto& f = Create();
    StopTimers(f);
    f.LbPasteType.SetItemIndex(mode);
    PutClipboardText("untouched");
    f.LblHnit.SetCaption("old hint");
    return f;
  }
};

struct Move {
  const char* Bar;
  int Position;
  platform::TColor Colour;
  const char* Html;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const Move& c, std::ostream* os) {
  *os << c.Bar << " to " << c.Position;
}

class BarMoveTest : public BarChangeTest, public ::testing::WithParamInterface<Move> {};

TEST_P(BarMoveTest, MakesTheComposedColourCurrentAndCopiesIt) {
  auto& f = Make();
  const Move& m = GetParam();
  auto& bar = f.Find<platform::ScrollBar>(m.Bar);
  bar.SetPosition(m.Position);
  EXPECT_EQ(f.LblCurVal.Color(), m.Colour);
  EXPECT_EQ(f.LblCurVal.Text(), m.Html);
  EXPECT_EQ(f.LblCurVal.GetFont().Color, platform::clWhite);
  EXPECT_EQ(ClipboardText(), m.Html);
  EXPECT_EQ(f.LblHnit.Caption(), TextHintOf(m.Html));
  const auto& label = f.Find<platform::Label>(std::string("Lbl") + (m.Bar + 2));
  EXPECT_EQ(label.Caption(), std::to_string(m.Position));
  EXPECT_TRUE(f.ImgCopy.Picture.Empty()); // a move does not fill the swatch
}

INSTANTIATE_TEST_SUITE_P(Bars, BarMoveTest,
                         ::testing::Values(Move{"SbR", 255, 0x0000FF, "#FF0000"},
                                           Move{"SbG", 128, 0x008000, "#008000"},
                                           Move{"SbG", 127, 0x007F00, "#007F00"},
                                           Move{"SbB", 1, 0x010000, "#000001"}),
                         [](const auto& info) {
                           return std::string(info.param.Bar) + "To" + std::to_string(info.param.Position);
                         });

TEST_F(BarChangeTest, UnderTheGuardOnlyTheLabelIsWritten) {
  auto& f = Make();
  f.FUpdatingScrollBars = true;
  f.SbG.SetPosition(100);
  f.FUpdatingScrollBars = false;
  EXPECT_EQ(f.LblG.Caption(), "100");
  EXPECT_EQ(f.LblCurVal.Color(), platform::clWindow);
  EXPECT_EQ(f.LblCurVal.Text(), "_____");
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
}

TEST_F(BarChangeTest, FromTheDefaultWindowColoursBytesAMoveGivesAPlainColour) {
  auto& f = Make();
  f.UpdateRGBScrollBars(); // 5, 0, 0
  f.SbG.SetPosition(1);
  EXPECT_EQ(f.LblCurVal.Color(), 0x000105);
  EXPECT_EQ(ClipboardText(), "#050100");
}

TEST_F(BarChangeTest, BarsNotMovedGiveTheirOlderPositions) {
  auto& f = Make(-1);
  f.SbR.SetPosition(10);
  f.SbG.SetPosition(20);
  StartPicking(f);
  f.ShowCurrentColor(0xFFFFFF); // as a sample would
  f.SwitchPicking(false);
  f.LbPasteType.SetItemIndex(0);
  f.SbB.SetPosition(f.SbB.Position() + 1);
  EXPECT_EQ(f.LblCurVal.Color(), color::RGBToColor(10, 20, 1));
  EXPECT_EQ(ClipboardText(), "#0A1401");
}

TEST_F(BarChangeTest, WithNoModeAMoveOnlyChangesTheCurrentColour) {
  auto& f = Make(-1);
  f.SbR.SetPosition(64);
  EXPECT_EQ(f.LblCurVal.Color(), 0x000040);
  EXPECT_EQ(f.LblCurVal.Text(), "#400000");
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
}

TEST_F(BarChangeTest, InSwatchModeAMoveCopiesTheLastFillUntilTheCopyButton) {
  auto& f = Make(1);
  f.ShowCurrentColorText("16777215");
  f.BtnCopyClick(); // white swatch, bars at 255
  f.SbR.SetPosition(0);
  EXPECT_EQ(f.LblCurVal.Color(), 0xFFFF00);
  auto picture = ClipboardPicture();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->AllOf(0xFFFFFF));
  EXPECT_EQ(f.LblHnit.Caption(), SwatchHintOf("#00FFFF"));
  f.BtnCopyClick();
  picture = ClipboardPicture();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->AllOf(0xFFFF00));
}

// A step as the native bar reports it to its parent (arrow key or arrow click, Home, End).
void Step(platform::ScrollBar& bar, WORD code) {
  SendMessageW(GetParent(bar.Handle()), WM_HSCROLL, MAKEWPARAM(code, 0),
               reinterpret_cast<LPARAM>(bar.Handle()));
}

struct EndStep {
  int Start;
  WORD Code;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const EndStep& c, std::ostream* os) {
  *os << "code " << c.Code << " at " << c.Start;
}

class RangeEndTest : public BarChangeTest, public ::testing::WithParamInterface<EndStep> {};

TEST_P(RangeEndTest, AStepBeyondTheEndRunsNoHandler) {
  auto& f = Make();
  f.SbR.SetPosition(GetParam().Start);
  f.LblR.SetCaption("x");
  PutClipboardText("untouched");
  f.LblHnit.SetCaption("old hint");
  const platform::TColor before = f.LblCurVal.Color();
  Step(f.SbR, GetParam().Code);
  EXPECT_EQ(f.SbR.Position(), GetParam().Start);
  EXPECT_EQ(f.LblR.Caption(), "x");
  EXPECT_EQ(f.LblCurVal.Color(), before);
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
}

INSTANTIATE_TEST_SUITE_P(Ends, RangeEndTest,
                         ::testing::Values(EndStep{255, SB_LINERIGHT}, EndStep{255, SB_PAGERIGHT},
                                           EndStep{255, SB_RIGHT}, EndStep{0, SB_LINELEFT},
                                           EndStep{0, SB_PAGELEFT}, EndStep{0, SB_LEFT}),
                         [](const auto& info) {
                           return "At" + std::to_string(info.param.Start) + "Code" +
                                  std::to_string(info.param.Code);
                         });

TEST_F(BarChangeTest, EachStepByTheUserRunsTheHandlerOnce) {
  auto& f = Make();
  f.SbR.SetPosition(253);
  Step(f.SbR, SB_LINERIGHT);
  EXPECT_EQ(f.SbR.Position(), 254);
  EXPECT_EQ(f.LblR.Caption(), "254");
  EXPECT_EQ(f.LblCurVal.Color(), 254);
  Step(f.SbR, SB_RIGHT);
  EXPECT_EQ(f.LblCurVal.Color(), 255);
  EXPECT_EQ(ClipboardText(), "#FF0000");
  Step(f.SbR, SB_LEFT);
  EXPECT_EQ(f.LblCurVal.Color(), 0);
  EXPECT_EQ(f.LblR.Caption(), "0");
}

// A bar that had the focus when picking went on is out of sight with its panel: the keys reach
// it no more, so neither the colour nor the clipboard changes.
TEST_F(BarChangeTest, TheKeysMoveNoBarOnceThePanelIsHidden) {
  auto& f = Make();
  f.Show();
  f.SbR.SetPosition(10);
  f.LblHnit.SetCaption("old hint");
  PutClipboardText("untouched");
  const platform::TColor current = f.LblCurVal.Color();
  SetFocus(f.SbR.Handle());
  ASSERT_EQ(GetFocus(), f.SbR.Handle());
  StartPicking(f);
  ASSERT_FALSE(f.PnlColorPlatte.Visible());
  for (WPARAM key : {VK_RIGHT, VK_NEXT, VK_END})
    SendMessageW(GetFocus(), WM_KEYDOWN, key, 0); // where the keyboard sends them
  EXPECT_EQ(f.SbR.Position(), 10);
  EXPECT_EQ(f.LblCurVal.Color(), current);
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
}

} // namespace
} // namespace picker_test

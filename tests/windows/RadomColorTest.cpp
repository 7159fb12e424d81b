// The random colours window against real windows: bars, preview, the ways a showing ends.
#include "windows/RadomColor.h"
#include "CompanionTestSupport.h"
#include "platform/Screen.h"
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace companion {
namespace {

using namespace companion::testing;
using platform::TColor;

constexpr TColor WindowColor = 16710389;

class RndLabColFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetCursorPos(0, 0); // keep the real pointer off the window
    form = MakeForm<TRndLabColForm>();
  }

  static platform::Label& Bar(int i) { return *ColorLabels[i]; }
  static std::array<TColor, ColorBarCount + 1> BarColors() {
    std::array<TColor, ColorBarCount + 1> colors{};
    for (int i = 1; i <= ColorBarCount; ++i)
      colors[i] = Bar(i).Color();
    return colors;
  }
  static int BarCentreX(int i) { return Bar(i).Left() + Bar(i).Width() / 2; }
  static int BarCentreY(int i) { return Bar(i).Top() + Bar(i).Height() / 2; }
  HWND Hwnd() const { return form->Handle(); }

  TColor ClientPixel(int x, int y) const {
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = GetDC(Hwnd());
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(Hwnd(), dc);
    return static_cast<TColor>(c);
  }

  std::unique_ptr<TRndLabColForm> form;
};

TEST_F(RndLabColFormTest, WindowIsFixedStayOnTopWithoutMaximiseBox) {
  EXPECT_EQ(WindowText(Hwnd()), "随机提取颜色");
  const RECT client = ClientRect(Hwnd());
  EXPECT_EQ(client.right, 729);
  EXPECT_EQ(client.bottom, 108);
  const LONG style = GetWindowLongW(Hwnd(), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(GetWindowLongW(Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
}

TEST_F(RndLabColFormTest, SixtyFiveBarsTenByFiftyOnePixelApart) {
  EXPECT_EQ(ColorLabels[0], nullptr);
  for (int i = 1; i <= ColorBarCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(ColorLabels[i], nullptr);
    EXPECT_EQ(Bar(i).Parent(), form.get());
    EXPECT_EQ(Bar(i).Left(), 8 + 11 * (i - 1));
    EXPECT_EQ(Bar(i).Top(), 48);
    EXPECT_EQ(Bar(i).Width(), 10);
    EXPECT_EQ(Bar(i).Height(), 50);
    EXPECT_FALSE(Bar(i).Transparent);
    EXPECT_TRUE(Bar(i).Caption().empty());
    EXPECT_TRUE(Bar(i).Visible());
  }
  EXPECT_EQ(Bar(65).Left(), 712);
}

TEST_F(RndLabColFormTest, BarColoursSpanTheWhole24BitRange) {
  // Each channel must reach both ends of its range over about 2000 draws.
  std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
  for (int round = 0; round < 31; ++round) {
    for (int i = 1; i <= ColorBarCount; ++i) {
      const TColor c = Bar(i).Color();
      ASSERT_GE(c, 0) << "bar " << i << " carries a system colour";
      ASSERT_LE(c, 0xFFFFFF) << "bar " << i;
      for (int ch = 0; ch < 3; ++ch) {
        const int v = (c >> (8 * ch)) & 0xFF;
        low[ch] = std::min(low[ch], v);
        high[ch] = std::max(high[ch], v);
      }
    }
    form->BtnChangeColor.Click();
  }
  for (int ch = 0; ch < 3; ++ch) {
    EXPECT_LT(low[ch], 16) << "channel " << ch;
    EXPECT_GT(high[ch], 239) << "channel " << ch;
  }
}

TEST_F(RndLabColFormTest, EachWindowSeedsItsOwnSequence) {
  const auto first = BarColors();
  auto second = MakeForm<TRndLabColForm>(); // the bars array now refers to the second window's bars
  EXPECT_NE(BarColors(), first);
}

TEST_F(RndLabColFormTest, NewColoursKeepPreviewAndChoice) {
  form->ColorLabelMouseEnter(Bar(5));
  const TColor preview = Bar(5).Color();
  form->FChosen = true;
  const auto before = BarColors();
  form->BtnChangeColor.Click();
  const auto after = BarColors();
  int changed = 0;
  for (int i = 1; i <= ColorBarCount; ++i)
    changed += before[i] != after[i];
  EXPECT_GE(changed, 60);
  EXPECT_EQ(form->LblColor.Color(), preview);
  EXPECT_FALSE(form->LblColor.Transparent);
  EXPECT_TRUE(form->FChosen);
}

TEST_F(RndLabColFormTest, PreviewShowsTheWindowColourUntilTheFirstHover) {
  form->Show();
  const int x = form->LblColor.Left() + 2, y = form->LblColor.Top() + 2;
  EXPECT_EQ(ClientPixel(x, y), WindowColor);
  form->ColorLabelMouseEnter(Bar(7));
  EXPECT_EQ(form->LblColor.Color(), Bar(7).Color());
  EXPECT_EQ(ClientPixel(x, y), Bar(7).Color());
}

TEST_F(RndLabColFormTest, BarsAreOpaqueWithTheWindowColourBetweenThem) {
  form->Show();
  for (int i : {1, 2, 33, 65}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ClientPixel(BarCentreX(i), BarCentreY(i)), Bar(i).Color());
  }
  EXPECT_EQ(ClientPixel(Bar(1).Left() + 10, BarCentreY(1)), WindowColor);
}

TEST_F(RndLabColFormTest, PointingAtABarSetsThePreview) {
  form->Show();
  PostMessageW(Hwnd(), WM_MOUSEMOVE, 0, Point(BarCentreX(12), BarCentreY(12)));
  Pump();
  EXPECT_EQ(form->LblColor.Color(), Bar(12).Color());
  EXPECT_FALSE(form->FChosen);
  EXPECT_TRUE(IsWindowVisible(Hwnd()));
}

TEST_F(RndLabColFormTest, BarClickChoosesAndHides) {
  form->Show();
  Bar(3).Click();
  EXPECT_TRUE(form->FChosen);
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_TRUE(IsWindow(Hwnd()));
}

TEST_F(RndLabColFormTest, ClickOnABarEndsTheModalShowingWithItsColour) {
  PostPress(Hwnd(), BarCentreX(10), BarCentreY(10));
  form->ShowModal();
  EXPECT_TRUE(form->FChosen);
  EXPECT_EQ(form->LblColor.Color(), Bar(10).Color());
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_TRUE(IsWindow(Hwnd()));
}

TEST_F(RndLabColFormTest, CloseButtonEndsTheShowingWithoutChoice) {
  form->FChosen = true;
  const auto& b = form->BtnClose;
  PostPress(Hwnd(), b.Left() + b.Width() / 2, b.Top() + b.Height() / 2);
  form->ShowModal();
  EXPECT_FALSE(form->FChosen);
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_TRUE(IsWindow(Hwnd()));
}

struct TitleBarClose {
  const char* name;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

void PrintTo(const TitleBarClose& c, std::ostream* os) {
  *os << c.name;
}

class RndLabColFormTitleBarTest : public RndLabColFormTest,
                                  public ::testing::WithParamInterface<TitleBarClose> {};

TEST_P(RndLabColFormTitleBarTest, EndsTheShowingAndLeavesTheFlag) {
  const auto& c = GetParam();
  form->ColorLabelMouseEnter(Bar(4));
  const TColor preview = form->LblColor.Color();
  form->FChosen = false;
  PostMessageW(Hwnd(), c.msg, c.wp, c.lp);
  form->ShowModal();
  EXPECT_FALSE(form->FChosen);
  EXPECT_EQ(form->LblColor.Color(), preview);
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_TRUE(IsWindow(Hwnd()));
}

INSTANTIATE_TEST_SUITE_P(Ways, RndLabColFormTitleBarTest,
                         ::testing::Values(TitleBarClose{"CloseBox", WM_CLOSE, 0, 0},
                                           TitleBarClose{"SystemMenu", WM_SYSCOMMAND, SC_CLOSE, 0},
                                           TitleBarClose{"AltF4", WM_SYSKEYDOWN, VK_F4,
                                                         static_cast<LPARAM>(1 | (1 << 29))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RndLabColFormTest, EscapeAndEnterDoNotEndTheShowing) {
  for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
    PostMessageW(Hwnd(), WM_KEYDOWN, key, 1);
    PostMessageW(Hwnd(), WM_CHAR, key == VK_ESCAPE ? 27 : 13, 1);
    PostMessageW(Hwnd(), WM_KEYUP, key, static_cast<LPARAM>(1 | (3u << 30)));
  }
  // Still showing when the click comes: only then can it choose.
  PostPress(Hwnd(), BarCentreX(20), BarCentreY(20));
  form->ShowModal();
  EXPECT_TRUE(form->FChosen);
}

TEST_F(RndLabColFormTest, SecondShowingKeepsBarsPreviewAndPlace) {
  PostPress(Hwnd(), BarCentreX(30), BarCentreY(30));
  form->ShowModal();
  ASSERT_TRUE(form->FChosen);
  const TColor preview = form->LblColor.Color();
  const auto colors = BarColors();
  const auto bars = ColorLabels;

  // Centred on the screen at the first showing.
  const RECT first = WindowRect(Hwnd());
  EXPECT_NEAR((first.left + first.right) / 2, platform::ScreenWidth() / 2, 1);
  EXPECT_NEAR((first.top + first.bottom) / 2, platform::ScreenHeight() / 2, 1);

  // The user moves it; the next showing is where it was left.
  SetWindowPos(Hwnd(), nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  form->FChosen = false;
  PostMessageW(Hwnd(), WM_CLOSE, 0, 0);
  form->ShowModal();
  EXPECT_FALSE(form->FChosen);
  EXPECT_EQ(BarColors(), colors);
  EXPECT_EQ(ColorLabels, bars);
  EXPECT_EQ(form->LblColor.Color(), preview);
  const RECT second = WindowRect(Hwnd());
  EXPECT_EQ(second.left, 50);
  EXPECT_EQ(second.top, 60);
}

TEST_F(RndLabColFormTest, ABarEnteredWhileAHoverPumpsDoesNotPumpAgainAndTheLastBarEnteredIsShown) {
  form->Show();
  // How deeply the hovers nest: each bar's enter event counts while it runs.
  int depth = 0, deepest = 0;
  for (int i = 1; i <= ColorBarCount; ++i) {
    auto& bar = Bar(i);
    auto enter = bar.OnMouseEnter;
    bar.OnMouseEnter = [&depth, &deepest, enter] {
      deepest = std::max(deepest, ++depth);
      enter();
      --depth;
    };
  }
  // The pump of the first hover hands out the pointer entering bar 8, then bar 9: each of
  // those would pump again and handle the next inside itself.
  PostMessageW(Hwnd(), WM_MOUSEMOVE, 0, Point(BarCentreX(8), BarCentreY(8)));
  PostMessageW(Hwnd(), WM_MOUSEMOVE, 0, Point(BarCentreX(9), BarCentreY(9)));
  Bar(7).OnMouseEnter();
  EXPECT_EQ(deepest, 2);
  EXPECT_EQ(form->LblColor.Color(), Bar(9).Color());
}

TEST_F(RndLabColFormTest, NewColoursDoNothingWhenBarsAreMissing) {
  // As after a creation that failed part of the way, at bar 40.
  const auto before = BarColors();
  for (int i = 40; i <= ColorBarCount; ++i)
    ColorLabels[i] = nullptr;
  form->BtnChangeColor.Click();
  for (int i = 1; i < 40; ++i)
    EXPECT_EQ(Bar(i).Color(), before[i]) << i;
}

} // namespace
} // namespace companion

// Drawing a row of either list: filled with the row's stored colour (white without one), the text
// in white or black by the raw value, a selected row looking exactly like an unselected one.
#include "WindowProbes.h"
#include <ostream>

namespace picker_test {
namespace {

class RowsTest : public PickerFixture {
protected:
  picker::TFrmTinzora& MakeShown(Files files = {}) {
    auto& f = Create(files);
    StopTimers(f);
    f.Show();
    SetFocus(f.LblCurVal.Handle()); // no focus rectangle on the lists
    return f;
  }
  static RECT RowRect(platform::ListBox& list, int i) {
    RECT r{};
    SendMessageW(list.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    return r;
  }
  static Picture Row(platform::ListBox& list, int i) { return WindowPixels(list.Handle(), RowRect(list, i)); }
};

struct RowCase {
  const char* Name;
  const char* Value; // nullptr: the row has no stored value
  COLORREF Fill;
  bool WhiteText;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.Name;
}

class RowDrawTest : public RowsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowDrawTest, HistoryRowIsFilledWithItsColourAndWrittenInWhiteOrBlack) {
  auto& f = MakeShown();
  f.LbColors.Items().Assign({"#ABCDEF 颜色"});
  if (GetParam().Value) f.FColorValues->Assign({GetParam().Value});
  const Picture row = Row(f.LbColors, 0);
  ASSERT_EQ(row.Height, 16);
  // Right of the text the row is the fill colour, up to its edges.
  EXPECT_EQ(row.At(row.Width - 2, 1), GetParam().Fill);
  EXPECT_EQ(row.At(row.Width - 2, 14), GetParam().Fill);
  EXPECT_EQ(row.At(row.Width - 1, 8), GetParam().Fill);
  if (GetParam().WhiteText)
    EXPECT_GT(CountPixels(row, Whitish), 10);
  else
    EXPECT_GT(CountPixels(row, Blackish), 10);
  // The text starts at the row's left edge, with no margin.
  int leftmost = row.Width;
  for (int y = 0; y < row.Height; ++y)
    for (int x = 0; x < row.Width; ++x)
      if (row.At(x, y) != GetParam().Fill && x < leftmost) leftmost = x;
  EXPECT_LT(leftmost, 4);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowDrawTest,
                         ::testing::Values(RowCase{"Red", "255", RGB(255, 0, 0), true},
                                           RowCase{"White", "16777215", RGB(255, 255, 255), false},
                                           RowCase{"Grey128", "8421504", RGB(128, 128, 128), false},
                                           RowCase{"Green", "32768", RGB(0, 128, 0), true},
                                           RowCase{"NotAnInteger", "abc", RGB(255, 255, 255), false},
                                           RowCase{"NoValue", nullptr, RGB(255, 255, 255), false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RowsTest, ASelectedRowLooksLikeAnUnselectedOne) {
  auto& f = MakeShown();
  f.LbColors.Items().Assign({"#FF0000", "#FF0000", "#00FF00"});
  f.FColorValues->Assign({"255", "255", "65280"});
  f.LbColors.SetSelected(1, true);
  InvalidateRect(f.LbColors.Handle(), nullptr, TRUE);
  ASSERT_TRUE(f.LbColors.Selected(1));
  const Picture unselected = Row(f.LbColors, 0), selected = Row(f.LbColors, 1);
  EXPECT_EQ(selected.Pixels, unselected.Pixels);
  EXPECT_EQ(selected.At(selected.Width - 2, 8), RGB(255, 0, 0));
}

TEST_F(RowsTest, FavouriteRowsAreDrawnByTheSameRuleFromTheirOwnValues) {
  auto& f = MakeShown({{"fav", "#FF0000\r\nno value\r\n"}, {"favcol", "255\r\n"}});
  ASSERT_EQ(f.LbFavColor.Items().Count(), 2);
  f.LbFavColor.SetSelected(0, true);
  InvalidateRect(f.LbFavColor.Handle(), nullptr, TRUE);
  const Picture red = Row(f.LbFavColor, 0), plain = Row(f.LbFavColor, 1);
  EXPECT_EQ(red.At(red.Width - 2, 8), RGB(255, 0, 0));
  EXPECT_GT(CountPixels(red, Whitish), 10);
  EXPECT_EQ(plain.At(plain.Width - 2, 8), RGB(255, 255, 255)); // beyond the end of "favcol"
  EXPECT_GT(CountPixels(plain, Blackish), 10);
  // The history's values do not colour the favourites.
  f.FColorValues->Assign({"65280", "65280"});
  InvalidateRect(f.LbFavColor.Handle(), nullptr, TRUE);
  EXPECT_EQ(Row(f.LbFavColor, 1).At(plain.Width - 2, 8), RGB(255, 255, 255));
}

// Draws one row straight onto a bitmap through the list's canvas.
platform::TColor DrawOnto(platform::Bitmap& b, picker::TFrmTinzora& f, platform::ListBox& list, int index,
                          bool favourites) {
  b.SetSize(120, 16);
  platform::Canvas& canvas = list.GetCanvas();
  canvas.SetHandle(b.GetCanvas().Handle());
  canvas.CanvasFont = list.GetFont();
  if (favourites)
    f.LbFavColorDrawItem(list, index, {0, 0, 120, 16}, 0);
  else
    f.LbColorsDrawItem(list, index, {0, 0, 120, 16}, 0);
  const platform::TColor text = canvas.CanvasFont.Color;
  canvas.SetHandle(nullptr);
  return text;
}

TEST_F(RowsTest, ADefaultWindowColourFavouriteFillsWithTheWindowColourAndTakesWhiteText) {
  auto& f = MakeShown({{"fav", "_____\r\n"}, {"favcol", "-16777211\r\n"}});
  platform::Bitmap b;
  EXPECT_EQ(DrawOnto(b, f, f.LbFavColor, 0, true), platform::clWhite);
  EXPECT_EQ(b.Pixel(118, 1), static_cast<platform::TColor>(GetSysColor(COLOR_WINDOW)));
  // And on the screen the row shows the system's window colour.
  const Picture row = Row(f.LbFavColor, 0);
  EXPECT_EQ(row.At(row.Width - 2, 8), GetSysColor(COLOR_WINDOW));
}

TEST_F(RowsTest, TextColourFollowsTheRawValue) {
  auto& f = MakeShown();
  f.LbColors.Items().Assign({"a", "b", "c"});
  // Red byte 5 of a system colour counts as dark; a light grey as light.
  f.FColorValues->Assign({"-16777211", "13421772", "8355711"});
  platform::Bitmap b;
  EXPECT_EQ(DrawOnto(b, f, f.LbColors, 0, false), platform::clWhite);
  EXPECT_EQ(DrawOnto(b, f, f.LbColors, 1, false), platform::clBlack);
  EXPECT_EQ(b.Pixel(118, 8), 13421772);
  EXPECT_EQ(DrawOnto(b, f, f.LbColors, 2, false), platform::clWhite); // 127 in every byte
}

} // namespace
} // namespace picker_test

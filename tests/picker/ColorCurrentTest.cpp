// The current colour in the value box: made current from a value or from stored text, shown in
// the chosen notation and prefix form, with white or black text; a change of notation.
#include "WindowProbes.h"
#include <cstdio>
#include <ostream>

namespace picker_test {
namespace {

std::string Html(COLORREF c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

class CurrentColourTest : public PickerFixture {
protected:
  picker::TFrmTinzora& Make() {
    auto& f = Create();
    StopTimers(f);
    return f;
  }
};

struct StoredText {
  const char* Name;
  const char* Text;
  platform::TColor Colour;
  platform::TColor FontColour;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const StoredText& c, std::ostream* os) {
  *os << c.Name;
}

class StoredTextTest : public CurrentColourTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(StoredTextTest, MakesTheColourThatTheTextReadsAsCurrent) {
  auto& f = Make();
  f.ShowCurrentColorText(GetParam().Text);
  EXPECT_EQ(f.LblCurVal.Color(), GetParam().Colour);
  EXPECT_EQ(f.LblCurVal.GetFont().Color, GetParam().FontColour);
  // The first run's notation is "HTML" with the prefix on; a system colour is shown by its value now.
  EXPECT_EQ(f.LblCurVal.Text(), Html(Painted(GetParam().Colour)));
}

constexpr platform::TColor White = 0xFFFFFF, Black = 0;

INSTANTIATE_TEST_SUITE_P(
    IntegerReader, StoredTextTest,
    ::testing::Values(
        StoredText{"Decimal", "255", 0x0000FF, White}, StoredText{"LeadingBlanks", "  255", 0x0000FF, White},
        StoredText{"PlusSign", "+65280", 0x00FF00, White}, StoredText{"White", "16777215", 0xFFFFFF, Black},
        // A favourite stored before the first colour: the rule reads the value's own bytes.
        StoredText{"DefaultWindowColour", "-16777211", platform::clWindow, White},
        StoredText{"DollarHex", "$FF", 0x0000FF, White}, StoredText{"ZeroXHex", "0x10", 0x000010, White},
        StoredText{"XHex", "x80", 0x000080, White}, StoredText{"Largest", "2147483647", 0x7FFFFFFF, Black},
        // None of these reads as a 32-bit integer: white becomes current.
        StoredText{"Letters", "abc", White, Black}, StoredText{"Empty", "", White, Black},
        StoredText{"TrailingBlank", "12 ", White, Black},
        StoredText{"TrailingLetters", "12abc", White, Black},
        StoredText{"AboveInt32", "2147483648", White, Black},
        StoredText{"BelowInt32", "-2147483649", White, Black},
        StoredText{"ElevenDigits", "99999999999", White, Black}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CurrentColourTest, ShowsAValueInTheChosenNotationWithWhiteOrBlackText) {
  auto& f = Make();
  f.ShowCurrentColor(0x0000FF);
  EXPECT_EQ(f.LblCurVal.Color(), 0x0000FF);
  EXPECT_EQ(f.LblCurVal.GetFont().Color, White);
  EXPECT_EQ(f.LblCurVal.Text(), "#FF0000");
  f.ShowCurrentColor(0xFFFFFF);
  EXPECT_EQ(f.LblCurVal.GetFont().Color, Black);
  EXPECT_EQ(f.LblCurVal.Text(), "#FFFFFF");
  f.CbColorValType.SetItemIndex(1);
  f.ShowCurrentColor(0x336699);
  EXPECT_EQ(f.LblCurVal.Text(), "153,102,51");
}

TEST_F(CurrentColourTest, ShowingCopiesNothingAndFillsNoSwatch) {
  auto& f = Make();
  PutClipboardText("untouched");
  f.LblHnit.SetCaption("old hint");
  f.ShowCurrentColor(0x0000FF);
  f.ShowCurrentColorText("65280");
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
  EXPECT_TRUE(f.ImgCopy.Picture.Empty());
}

TEST_F(CurrentColourTest, TheDefaultWindowColourGivesTheBarsFiveZeroZero) {
  auto& f = Make();
  f.ShowCurrentColorText("-16777211");
  f.UpdateRGBScrollBars();
  EXPECT_EQ(f.SbR.Position(), 5);
  EXPECT_EQ(f.SbG.Position(), 0);
  EXPECT_EQ(f.SbB.Position(), 0);
}

TEST_F(CurrentColourTest, SwitchingThePrefixLaterKeepsTheShownTextButCopiesTheNewForm) {
  auto& f = Make();
  f.LbPasteType.SetItemIndex(0);
  f.ShowCurrentColor(0x0000FF);
  ASSERT_EQ(f.LblCurVal.Text(), "#FF0000");
  f.BtnColorPre.Click(); // prefix off
  ASSERT_NE(f.BtnColorPre.Tag, 0);
  EXPECT_EQ(f.LblCurVal.Text(), "#FF0000");
  f.CopyCurrentColor();
  EXPECT_EQ(ClipboardText(), "FF0000");
  EXPECT_EQ(f.LblHnit.Caption(),
            "颜色值(FF0000)已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值");
}

TEST_F(CurrentColourTest, ANotationChangeBeforeTheFirstPickFormatsTheDefaultWindowColour) {
  auto& f = Make();
  f.LbPasteType.SetItemIndex(0);
  ASSERT_EQ(f.LblCurVal.Text(), "_____");
  f.CbColorValType.SetItemIndex(1); // "RGB "
  f.CbColorValTypeChange();
  EXPECT_EQ(f.LblCurVal.Color(), platform::clWindow);
  EXPECT_EQ(f.LblCurVal.Text(), "5,0,0");
  EXPECT_EQ(f.LblCurVal.GetFont().Color, White);
  EXPECT_EQ(ClipboardText(), "5,0,0");
  EXPECT_EQ(f.LblHnit.Caption(),
            "颜色值(5,0,0)已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值");
}

TEST_F(CurrentColourTest, ANotationChangeKeepsTheColourAndCopiesTheNewText) {
  auto& f = Make();
  f.LbPasteType.SetItemIndex(0);
  f.ShowCurrentColor(0x0000FF);
  f.CbColorValType.SetItemIndex(1);
  f.CbColorValTypeChange();
  EXPECT_EQ(f.LblCurVal.Color(), 0x0000FF);
  EXPECT_EQ(f.LblCurVal.Text(), "255,0,0");
  EXPECT_EQ(ClipboardText(), "255,0,0");
  EXPECT_EQ(f.LblHnit.Caption(),
            "颜色值(255,0,0)已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值");
  f.CbColorValType.SetItemIndex(2); // "Delphi" reads all 32 bits
  f.CbColorValTypeChange();
  EXPECT_EQ(f.LblCurVal.Text(), "clRed");
}

TEST_F(CurrentColourTest, ANotationChangeRefreshesTheTextColour) {
  auto& f = Make();
  // As the notation change finds it: a light colour whose text colour was left dark by hand.
  f.ShowCurrentColor(0x000000);
  f.LblCurVal.SetColor(0xFFFFFF);
  f.CbColorValType.SetItemIndex(4);
  f.CbColorValTypeChange();
  EXPECT_EQ(f.LblCurVal.Text(), "FFFFFF");
  EXPECT_EQ(f.LblCurVal.GetFont().Color, Black);
}

} // namespace
} // namespace picker_test

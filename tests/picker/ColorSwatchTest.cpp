// The swatch: filled with the current colour in exactly four places (the picking tick, a click on a
// history row, a click on a favourite, the copy button) and nowhere else; filled before it is copied.
#include "WindowProbes.h"
#include <functional>
#include <ostream>

namespace picker_test {
namespace {

// One action and the result expected of it. The action runs on a window that already has a current
// colour but an empty swatch, because showing a colour does not fill the swatch. A filled swatch
// afterwards can therefore only come from the action.
struct SwatchCase {
  const char* Name;
  // Returns void because ASSERT macros may be used inside. A failed one leaves only the lambda, so
  // the checks in the test body still run after it.
  std::function<void(picker::TFrmTinzora&)> Act;
  bool Fills;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const SwatchCase& c, std::ostream* os) {
  *os << c.Name;
}

class SwatchFillTest : public PickerFixture, public ::testing::WithParamInterface<SwatchCase> {};

TEST_P(SwatchFillTest, FillsOnlyWhereItShould) {
  auto& f = Create();
  // Timers are stopped first so that a tick of their own does not fill the swatch before the
  // action runs.
  StopTimers(f);
  // Index -1 selects no clipboard mode, so the fill is tested apart from text copies (0) and
  // swatch copies (1).
  f.LbPasteType.SetItemIndex(-1);
  // The bytes run blue, green, red: 0x4080C0 is red C0, green 80, blue 40. With three different
  // bytes, a swapped channel shows up in the pixel check.
  f.ShowCurrentColor(0x4080C0);
  GetParam().Act(f);
  if (GetParam().Fills) {
    ASSERT_FALSE(f.ImgCopy.Picture.Empty());
    EXPECT_EQ(f.ImgCopy.Picture.Width(), 51);
    EXPECT_EQ(f.ImgCopy.Picture.Height(), 25);
    // Compared with the colour that is current after the action, not with 0x4080C0, since a click
    // may change it: the row value "65280" gives 0x00FF00. A swatch filled before the colour
    // changed would fail here. Painted gives a system colour the value it is drawn with.
    EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, static_cast<platform::TColor>(Painted(f.LblCurVal.Color()))));
  } else {
    EXPECT_TRUE(f.ImgCopy.Picture.Empty());
  }
}

// Row text and colour value live in two lists paired by index, so both go in at 0; inserting into
// one alone would shift every later pair. The row is only selected here, and the caller runs the
// click handler.
void AddHistoryRow(picker::TFrmTinzora& f, const std::string& value) {
  f.LbColors.Items().Insert(0, "row");
  f.FColorValues->Insert(0, value);
  f.LbColors.SetItemIndex(0);
}

// The same pairing for favourites: row i of the list box belongs to entry i of FFavValues.
void AddFavourite(picker::TFrmTinzora& f, const std::string& value) {
  f.LbFavColor.Items().Insert(0, "fav");
  f.FFavValues->Insert(0, value);
  f.LbFavColor.SetItemIndex(0);
}

// The last argument turns Name into the end of the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, SwatchFillTest,
    ::testing::Values(SwatchCase{"CopyButton", [](picker::TFrmTinzora& f) { f.BtnCopyClick(); }, true},
                      SwatchCase{"PickingTick",
                                 [](picker::TFrmTinzora& f) {
                                   StartPicking(f);
                                   // One tick is run by calling its handler, without waiting for a
                                   // timer. The single history row that must follow proves the
                                   // tick really took a colour.
                                   f.TimerGetColorTimer();
                                   ASSERT_EQ(f.LbColors.Items().Count(), 1);
                                 },
                                 true},
                      SwatchCase{"HistoryClick",
                                 [](picker::TFrmTinzora& f) {
                                   AddHistoryRow(f, "65280");
                                   f.LbColorsClick();
                                 },
                                 true},
                      SwatchCase{"FavouriteClick",
                                 [](picker::TFrmTinzora& f) {
                                   AddFavourite(f, "65280");
                                   f.LbFavColorClick();
                                 },
                                 true},
                      SwatchCase{"FavouriteWithoutValue",
                                 [](picker::TFrmTinzora& f) {
                                   // A row without a value still counts as a taken favourite:
                                   // white becomes current and fills the swatch. A history row
                                   // without a value behaves differently, see
                                   // HistoryRowWithoutValue.
                                   f.LbFavColor.Items().Insert(0, "fav");
                                   f.LbFavColor.SetItemIndex(0);
                                   f.LbFavColorClick();
                                 },
                                 true},
                      // The system colour paints with its current value.
                      SwatchCase{"CopyButtonOnTheDefaultWindowColour",
                                 [](picker::TFrmTinzora& f) {
                                   // -16777211 is 0xFF000005, a system colour number and not an
                                   // RGB value, so the swatch must hold the colour it stands for
                                   // and not the bytes 5, 0, 0.
                                   f.ShowCurrentColorText("-16777211");
                                   f.BtnCopyClick();
                                 },
                                 true},
                      SwatchCase{"ScrollBar", [](picker::TFrmTinzora& f) { f.SbR.SetPosition(200); }, false},
                      SwatchCase{"Notation",
                                 [](picker::TFrmTinzora& f) {
                                   // Selecting the entry is followed by an explicit call of the
                                   // change handler, which rewrites the text of the value box but
                                   // leaves the colour as it is.
                                   f.CbColorValType.SetItemIndex(1);
                                   f.CbColorValTypeChange();
                                 },
                                 false},
                      SwatchCase{"ClipboardMode",
                                 [](picker::TFrmTinzora& f) {
                                   f.LbPasteType.SetItemIndex(0);
                                   f.LbPasteTypeClick();
                                 },
                                 false},
                      SwatchCase{"BarUpdate", [](picker::TFrmTinzora& f) { f.UpdateRGBScrollBars(); }, false},
                      SwatchCase{"ShowText", [](picker::TFrmTinzora& f) { f.ShowCurrentColorText("255"); },
                                 false},
                      SwatchCase{"HistoryRowWithoutValue",
                                 [](picker::TFrmTinzora& f) {
                                   // FColorValues stays empty, so the click finds no colour to
                                   // take and leaves the swatch alone.
                                   f.LbColors.Items().Insert(0, "opened");
                                   f.LbColors.SetItemIndex(0);
                                   f.LbColorsClick();
                                 },
                                 false},
                      SwatchCase{"AddFavourite", [](picker::TFrmTinzora& f) { f.BtnAddFavClick(); }, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each place that fills the swatch and copies it fills it first: in swatch mode, after another
// colour was copied, the clipboard's picture is all of the colour just taken.
struct SwatchCopyCase {
  const char* Name;
  std::function<void(picker::TFrmTinzora&)> Take; // makes NewColour current and copies it
};

// Names the case in test output (instead of its bytes).
void PrintTo(const SwatchCopyCase& c, std::ostream* os) {
  *os << c.Name;
}

class SwatchCopyTest : public PickerFixture, public ::testing::WithParamInterface<SwatchCopyCase> {};

constexpr platform::TColor OldColour = 0x10FF80, NewColour = 0x2040C0; // "#C04020"

TEST_P(SwatchCopyTest, CopiesTheSwatchOfTheColourJustTaken) {
  auto& f = Create();
  StopTimers(f);
  // Index 1 is the swatch mode: a copy puts the picture on the clipboard instead of text.
  f.LbPasteType.SetItemIndex(1);
  f.ShowCurrentColor(OldColour);
  // Leaves OldColour in both the swatch and the clipboard. A place that copied before it filled
  // would put OldColour there again, and the last picture check would fail.
  f.BtnCopyClick();
  const auto before = ClipboardPicture();
  ASSERT_TRUE(before && before->AllOf(static_cast<COLORREF>(OldColour)));
  GetParam().Take(f);
  // Checked before the picture, so that a colour that was never taken is not mistaken for a wrong
  // order of fill and copy.
  ASSERT_EQ(f.LblCurVal.Color(), NewColour);
  const auto picture = ClipboardPicture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width, 51);
  EXPECT_EQ(picture->Height, 25);
  // Both test colours are plain RGB values, so the cast is enough and Painted is not needed.
  EXPECT_TRUE(picture->AllOf(static_cast<COLORREF>(NewColour)));
  EXPECT_NE(f.LblHnit.Caption().find("颜色样图(#C04020)"), std::string::npos) << f.LblHnit.Caption();
}

INSTANTIATE_TEST_SUITE_P(Places, SwatchCopyTest,
                         ::testing::Values(SwatchCopyCase{"CopyButton",
                                                          [](picker::TFrmTinzora& f) {
                                                            // Makes the colour current without filling the
                                                            // swatch, which still shows OldColour until the
                                                            // button is pressed.
                                                            f.ShowCurrentColor(NewColour);
                                                            f.BtnCopyClick();
                                                          }},
                                           SwatchCopyCase{"HistoryRow",
                                                          [](picker::TFrmTinzora& f) {
                                                            // 2113728 is 0x2040C0, the decimal form of
                                                            // NewColour.
                                                            AddHistoryRow(f, "2113728");
                                                            f.LbColorsClick();
                                                          }},
                                           SwatchCopyCase{"Favourite",
                                                          [](picker::TFrmTinzora& f) {
                                                            AddFavourite(f, "2113728");
                                                            f.LbFavColorClick();
                                                          }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace picker_test

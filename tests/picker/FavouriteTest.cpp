// The favourites: adding the current colour, taking one, deleting the selected ones by button,
// popup menu item or the Delete key, with value lists that may be shorter than the rows.
#include "WindowProbes.h"
#include <ostream>
#include <string>
#include <vector>

namespace picker_test {
namespace {

using Lines = std::vector<std::string>;

// The whole hint expected after a text copy, with v in the form that was copied, such as
// "0,255,0". Captions are compared in full, so a change of the wording has to be made here too.
std::string TextHintOf(const std::string& v) {
  return "颜色值(" + v + ")已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值";
}

// Shared by the plain tests and, through derived classes, by the parameterised delete and key
// tests.
class FavouriteTest : public PickerFixture {
protected:
  // Text mode is chosen first, then known marks go into the clipboard and the hint. A test that
  // still finds "untouched" and "old hint" has shown that nothing was copied. Files passed in
  // exist before the window is made, so it loads its favourites from them.
  picker::TFrmTinzora& Make(Files files = {}) {
    auto& f = Create(files);
    StopTimers(f);
    f.LbPasteType.SetItemIndex(0);
    PutClipboardText("untouched");
    f.LblHnit.SetCaption("old hint");
    return f;
  }
  // Replaces the two lists separately and does not check their lengths, so a test can set fewer
  // values than rows.
  static void SetFavourites(picker::TFrmTinzora& f, const Lines& rows, const Lines& values) {
    f.LbFavColor.Items().Assign(rows);
    f.FFavValues->Assign(values);
  }
};

TEST_F(FavouriteTest, AddingBeforeTheFirstColourStoresTheInitialTextAndTheWindowColour) {
  auto& f = Make();
  f.BtnAddFavClick();
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), Lines{"_____"});
  // The value is stored as a signed decimal, apart from the row's text, so a system colour
  // survives although the row shows only "_____".
  EXPECT_EQ(f.FFavValues->ToVector(), Lines{"-16777211"});
  // Taking it makes the default window colour current.
  f.LbFavColor.SetItemIndex(0);
  f.LbFavColorClick();
  EXPECT_EQ(f.LblCurVal.Color(), platform::clWindow);
  EXPECT_EQ(f.LblCurVal.GetFont().Color, platform::clWhite);
  // The bars read the number's own bytes: 0xFF000005 has 5 in the lowest, the red one. The colour
  // the system paints for it plays no part.
  EXPECT_EQ(f.SbR.Position(), 5);
}

TEST_F(FavouriteTest, AddingPutsTheValueBoxAtTheTopAndChangesNothingElse) {
  auto& f = Make();
  StartPicking(f);
  // Red is added in the first notation and green, twice, in the second. Each new row goes on top,
  // so the expected lists read backwards, and the red row keeps the text it was added with.
  f.ShowCurrentColor(0x0000FF);
  f.BtnAddFavClick();
  f.CbColorValType.SetItemIndex(1);
  f.ShowCurrentColor(0x00FF00);
  f.BtnAddFavClick();
  f.BtnAddFavClick(); // no duplicate test
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), (Lines{"0,255,0", "0,255,0", "#FF0000"}));
  EXPECT_EQ(f.FFavValues->ToVector(), (Lines{"65280", "65280", "255"}));
  EXPECT_EQ(f.LblCurVal.Color(), 0x00FF00);
  EXPECT_TRUE(f.ImgCopy.Picture.Empty());
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
  // Tag is 1 while picking is on and 0 once it is off; adding must not change it.
  EXPECT_EQ(f.BtnStartGetColor.Tag, 1);
  // The new row is not selected, so a delete straight afterwards would not remove it.
  EXPECT_EQ(f.LbFavColor.SelCount(), 0);
}

TEST_F(FavouriteTest, TakingAFavouriteSwitchesPickingOffAndDoesWhatTheCopyButtonDoes) {
  auto& f = Make();
  StartPicking(f);
  SetFavourites(f, {"#FF0000", "#00FF00"}, {"255", "65280"});
  f.CbColorValType.SetItemIndex(1); // stored in "HTML", taken in "RGB "
  f.LbFavColor.SetItemIndex(1);
  // Setting the index only chooses the row; the handler does the work and is called directly.
  f.LbFavColorClick();
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_FALSE(f.TimerShowZoom.Enabled());
  EXPECT_TRUE(f.PnlColorPlatte.Visible());
  EXPECT_EQ(f.LblCurVal.Color(), 0x00FF00);
  // The text is made from the stored value 65280 in the notation chosen now, so it differs from
  // the row's own "#00FF00", which stays as it was.
  EXPECT_EQ(f.LblCurVal.Text(), "0,255,0");
  EXPECT_EQ(f.LbFavColor.Items()[1], "#00FF00");
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, 0x00FF00));
  // 65280 is 0x00FF00: the middle byte, green, is 255.
  EXPECT_EQ(f.SbG.Position(), 255);
  EXPECT_EQ(f.LblG.Caption(), "255");
  EXPECT_EQ(ClipboardText(), "0,255,0");
  EXPECT_EQ(f.LblHnit.Caption(), TextHintOf("0,255,0"));
  // Taken again while picking is off: picking stays off.
  f.LbFavColor.SetItemIndex(0);
  f.LbFavColorClick();
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_TRUE(f.PnlColorPlatte.Visible());
  EXPECT_EQ(ClipboardText(), "255,0,0");
}

TEST_F(FavouriteTest, RowsBeyondAShortValueFileAndBadValuesAreTakenAsWhite) {
  // Four rows but two values. Row 1 has "xyz", which is no integer, and row 3 has no value at all;
  // both must end as white.
  auto& f = Make({{"fav", "a\r\nb\r\nc\r\nd\r\n"}, {"favcol", "255\r\nxyz\r\n"}});
  ASSERT_EQ(f.LbFavColor.Items().Count(), 4);
  ASSERT_EQ(f.FFavValues->Count(), 2);
  for (int row : {1, 3}) {
    // Set again for each row, so that white left by row 1 cannot pass for the result of row 3.
    f.ShowCurrentColor(0x123456);
    f.LbFavColor.SetItemIndex(row);
    f.LbFavColorClick();
    EXPECT_EQ(f.LblCurVal.Color(), 0xFFFFFF) << row;
    EXPECT_EQ(f.LblCurVal.GetFont().Color, platform::clBlack) << row;
    EXPECT_EQ(ClipboardText(), "#FFFFFF") << row;
  }
}

struct DeleteCase {
  const char* Name;
  Lines Rows, Values;
  // Positions in Rows as they are before anything is deleted.
  std::vector<int> Selected;
  Lines RowsAfter, ValuesAfter;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const DeleteCase& c, std::ostream* os) {
  *os << c.Name;
}

class FavouriteDeleteTest : public FavouriteTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(FavouriteDeleteTest, DeletesTheSelectedRowsAndTheirOwnValues) {
  auto& f = Make();
  const auto& c = GetParam();
  SetFavourites(f, c.Rows, c.Values);
  // Deleting one row moves the later ones up. With 1 and 3 selected of five, removing row 1 first
  // puts r3 at 2 and r4 at 3, so a plain second delete at 3 would take r4; r0, r2 and r4 have to
  // remain.
  for (int i : c.Selected)
    f.LbFavColor.SetSelected(i, true);
  // A colour that is neither white nor one of the stored values, so an unwanted click on any row
  // would change it.
  f.ShowCurrentColor(0x123456);
  f.BtnClearFavClick();
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), c.RowsAfter);
  EXPECT_EQ(f.FFavValues->ToVector(), c.ValuesAfter);
  // Nothing else: no click follows, the current colour stays.
  EXPECT_EQ(f.LblCurVal.Color(), 0x123456);
  EXPECT_EQ(ClipboardText(), "untouched");
  // Each remaining row is taken with its own colour; one without a stored value as white.
  for (int row = 0; row < f.LbFavColor.Items().Count(); ++row) {
    f.LbFavColor.SetItemIndex(row);
    f.LbFavColorClick();
    // Shows that the pairs still match after the delete. When r0, r2 and r4 are left with the
    // single value "0", row 0 gives colour 0 and the other two give white.
    const platform::TColor own =
        row < static_cast<int>(c.ValuesAfter.size()) ? std::stoi(c.ValuesAfter[row]) : platform::clWhite;
    EXPECT_EQ(f.LblCurVal.Color(), own) << row;
  }
}

// In ValuesShorterThanRows, r1 loses its value "1" with it, while r3 lies beyond the values and
// goes alone. That leaves "0", still beside r0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FavouriteDeleteTest,
    ::testing::Values(DeleteCase{"RowsOneAndThreeOfFive",
                                 {"r0", "r1", "r2", "r3", "r4"},
                                 {"0", "1", "2", "3", "4"},
                                 {1, 3},
                                 {"r0", "r2", "r4"},
                                 {"0", "2", "4"}},
                      DeleteCase{"NoneSelected", {"r0", "r1"}, {"0", "1"}, {}, {"r0", "r1"}, {"0", "1"}},
                      DeleteCase{"All", {"r0", "r1", "r2"}, {"0", "1", "2"}, {0, 1, 2}, {}, {}},
                      // Fewer values than rows: a row without one deletes the row alone.
                      DeleteCase{"ValuesShorterThanRows",
                                 {"r0", "r1", "r2", "r3", "r4"},
                                 {"0", "1"},
                                 {1, 3},
                                 {"r0", "r2", "r4"},
                                 {"0"}},
                      DeleteCase{"OnlyRowsWithoutValues", {"r0", "r1", "r2"}, {"0"}, {1, 2}, {"r0"}, {"0"}},
                      DeleteCase{"FirstAndLast",
                                 {"r0", "r1", "r2", "r3"},
                                 {"0", "1", "2", "3"},
                                 {0, 3},
                                 {"r1", "r2"},
                                 {"1", "2"}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct KeyCase {
  const char* Name;
  WORD Key;
  platform::ShiftState Shift;
  bool Deletes;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.Name;
}

class FavouriteKeyTest : public FavouriteTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FavouriteKeyTest, TheDeleteKeyDeletesWhateverTheShiftState) {
  auto& f = Make();
  SetFavourites(f, {"r0", "r1", "r2"}, {"0", "1", "2"});
  // The middle row is selected, so a delete that took a neighbour, or the wrong value, would show
  // in the lists.
  f.LbFavColor.SetSelected(1, true);
  // A local copy, because the handler takes the key by reference and could change it.
  WORD key = GetParam().Key;
  f.LbFavColorKeyDown(key, GetParam().Shift);
  EXPECT_EQ(key, GetParam().Key); // the key is passed on as it was
  if (GetParam().Deletes) {
    EXPECT_EQ(f.LbFavColor.Items().ToVector(), (Lines{"r0", "r2"}));
    EXPECT_EQ(f.FFavValues->ToVector(), (Lines{"0", "2"}));
  } else {
    EXPECT_EQ(f.LbFavColor.Items().Count(), 3);
    EXPECT_EQ(f.FFavValues->Count(), 3);
  }
}

// The modified Delete keys must act like the plain one; the other keys must leave both lists
// whole.
INSTANTIATE_TEST_SUITE_P(Keys, FavouriteKeyTest,
                         ::testing::Values(KeyCase{"Delete", VK_DELETE, {}, true},
                                           KeyCase{"ShiftDelete", VK_DELETE, {.Shift = true}, true},
                                           KeyCase{"CtrlDelete", VK_DELETE, {.Ctrl = true}, true},
                                           KeyCase{"Backspace", VK_BACK, {}, false},
                                           KeyCase{"Insert", VK_INSERT, {}, false},
                                           KeyCase{"LetterD", 'D', {}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Goes through the events of the controls instead of calling the form's methods, so it fails if
// the list, the menu item or the button is not connected.
TEST_F(FavouriteTest, TheListsBindingsDeleteByKeyAndByTheMenuItem) {
  auto& f = Make();
  SetFavourites(f, {"r0", "r1", "r2"}, {"0", "1", "2"});
  f.LbFavColor.SetSelected(0, true);
  WORD key = VK_DELETE;
  ASSERT_TRUE(f.LbFavColor.OnKeyDown);
  f.LbFavColor.OnKeyDown(key, {.Ctrl = true});
  EXPECT_EQ(f.FFavValues->ToVector(), (Lines{"1", "2"}));
  // Row 0 is gone by now, so index 1 is r2; the menu item removes it and leaves r1 with its value
  // "1" for the button.
  f.LbFavColor.SetSelected(1, true);
  f.PmFav.Item("N2").OnClick();
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), Lines{"r1"});
  EXPECT_EQ(f.FFavValues->ToVector(), Lines{"1"});
  f.LbFavColor.SetSelected(0, true);
  f.BtnClearFav.Click();
  EXPECT_EQ(f.LbFavColor.Items().Count(), 0);
  EXPECT_EQ(f.FFavValues->Count(), 0);
}

} // namespace
} // namespace picker_test

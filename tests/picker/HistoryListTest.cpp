// The history's buttons and clicks: taking a row, emptying, saving and opening ".colors" files.
#include "WindowProbes.h"
#include <ostream>

namespace picker_test {
namespace {

// The full hint expected after a text copy; v is the text as shown in the value box, not the
// stored decimal.
std::string TextHintOf(const std::string& v) {
  return "颜色值(" + v + ")已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值";
}

class HistoryTest : public PickerFixture {
protected:
  // Unlike the favourites' setup, picking is switched on here, so each test can tell whether an
  // action ends it. The marks in the clipboard and the hint show later whether anything was
  // copied.
  picker::TFrmTinzora& Make(Files files = {}) {
    auto& f = Create(files);
    StopTimers(f);
    StartPicking(f);
    f.LbPasteType.SetItemIndex(0);
    PutClipboardText("untouched");
    f.LblHnit.SetCaption("old hint");
    return f;
  }
};

TEST_F(HistoryTest, TakingARowSwitchesPickingOffAndShowsBarsAndCopiesItsColour) {
  auto& f = Make();
  // Both lists are filled directly and must match by index: row 1 shows "0xFF0000" and has the
  // value 255, which is 0x0000FF, red in the lowest byte.
  f.LbColors.Items().Assign({"#00FF00", "0xFF0000"});
  f.FColorValues->Assign({"65280", "255"});
  f.CbColorValType.SetItemIndex(1); // shown in the notation chosen now, not the row's
  f.LbColors.SetItemIndex(1);
  f.LbColorsClick();
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_FALSE(f.TimerShowZoom.Enabled());
  EXPECT_TRUE(f.PnlColorPlatte.Visible());
  EXPECT_EQ(f.LblCurVal.Color(), 255);
  // Built from the value 255 in the chosen notation; the row's own text is not used.
  EXPECT_EQ(f.LblCurVal.Text(), "255,0,0");
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, 255));
  EXPECT_EQ(f.SbR.Position(), 255);
  EXPECT_EQ(f.LblR.Caption(), "255");
  EXPECT_EQ(ClipboardText(), "255,0,0");
  EXPECT_EQ(f.LblHnit.Caption(), TextHintOf("255,0,0"));
}

TEST_F(HistoryTest, ARowWhoseValueIsNotAnIntegerMakesWhiteCurrent) {
  auto& f = Make();
  f.LbColors.Items().Assign({"odd"});
  // The trailing blank makes the whole text unreadable as an integer. It is not read as 12.
  f.FColorValues->Assign({"12 "});
  f.LbColors.SetItemIndex(0);
  f.LbColorsClick();
  EXPECT_EQ(f.LblCurVal.Color(), 0xFFFFFF);
  EXPECT_EQ(f.LblCurVal.GetFont().Color, platform::clBlack);
  EXPECT_EQ(ClipboardText(), "#FFFFFF");
}

TEST_F(HistoryTest, ARowWithoutAValueOnlySwitchesPickingOff) {
  auto& f = Make();
  f.ShowCurrentColor(0x123456);
  f.LbColors.Items().Assign({"a", "b"});
  // One value for two rows, so row 1 has none. Picking still ends, but colour, swatch, bars,
  // clipboard and hint must stay as they are.
  f.FColorValues->Assign({"255"});
  f.LbColors.SetItemIndex(1);
  f.LbColorsClick();
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_TRUE(f.PnlColorPlatte.Visible());
  EXPECT_EQ(f.LblCurVal.Color(), 0x123456);
  EXPECT_TRUE(f.ImgCopy.Picture.Empty());
  // The red byte of 0x123456 is 0x56, so the bar would stand at 86 had the click updated it.
  EXPECT_EQ(f.SbR.Position(), 0);
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
}

TEST_F(HistoryTest, ClearingEmptiesBothListsAndLeavesTheRest) {
  auto& f = Make({{"fav", "#FF0000\r\n"}, {"favcol", "255\r\n"}});
  f.ShowCurrentColor(0x123456);
  f.LbColors.Items().Assign({"a", "b"});
  f.FColorValues->Assign({"1", "2"});
  // Empties rows and values together; values left behind would be paired with the rows added next.
  // Favourites are separate lists, and picking goes on.
  f.BtnClearClick();
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.FColorValues->Count(), 0);
  EXPECT_EQ(f.LblCurVal.Color(), 0x123456);
  EXPECT_EQ(f.LbFavColor.Items().Count(), 1);
  EXPECT_EQ(f.FFavValues->Count(), 1);
  EXPECT_EQ(f.BtnStartGetColor.Tag, 1);
}

TEST_F(HistoryTest, SavingWritesTheRowsUnderTheNameExactlyAsChosen) {
  auto& f = Make();
  f.LbColors.Items().Assign({"#FF0000", "255,0,0 红"});
  f.FColorValues->Assign({"255", "255"});
  f.SaveDialog1.FileName = PathOf("saved");
  {
    // Stands for the user confirming the dialog; a count of 1 shows that it was asked once.
    DialogAnswer ok(true);
    f.BtnSaveAsClick();
    EXPECT_EQ(DialogAnswer::Count(), 1);
  }
  ASSERT_TRUE(Exists("saved"));
  EXPECT_FALSE(Exists("saved.colors"));
  // Only the row texts are written, not the colour values. Rows are UTF-8 in memory but go to the
  // file in the ANSI code page, each ended by CR LF, the last one too.
  EXPECT_EQ(ReadFile("saved"), "#FF0000\r\n255,0,0 " + platform::Utf8ToAnsi("红") + "\r\n");
}

TEST_F(HistoryTest, SavingAnEmptyHistoryWritesAnEmptyFileOverAnOldOne) {
  auto& f = Make({{"old.colors", "#111111\r\n"}});
  f.BtnClearClick();
  f.SaveDialog1.FileName = PathOf("old.colors");
  DialogAnswer ok(true);
  f.BtnSaveAsClick();
  // No rows means no bytes at all, not even a line end, and nothing of the old content may remain.
  EXPECT_EQ(ReadFile("old.colors"), "");
}

TEST_F(HistoryTest, CancellingTheSaveWritesNothing) {
  auto& f = Make();
  f.LbColors.Items().Assign({"#FF0000"});
  f.SaveDialog1.FileName = PathOf("never.colors");
  DialogAnswer cancel(false);
  f.BtnSaveAsClick();
  // Proves that the dialog was really asked, so the missing file is the result of cancelling.
  EXPECT_EQ(DialogAnswer::Count(), 1);
  EXPECT_FALSE(Exists("never.colors"));
}

TEST_F(HistoryTest, OpeningReplacesTheRowsAndLeavesThemWithoutColours) {
  auto& f = Make({{"mine.colors", "#010203\r\n" + platform::Utf8ToAnsi("红色") + "\r\n"}});
  f.LbColors.Items().Assign({"a", "b", "c"});
  f.FColorValues->Assign({"255", "65280", "16711680"});
  f.OpenDialog1.FileName = PathOf("mine.colors");
  {
    DialogAnswer ok(true);
    f.BtnOpenClick();
  }
  // The file's ANSI bytes are back as UTF-8 in the rows.
  EXPECT_EQ(f.LbColors.Items().ToVector(), (std::vector<std::string>{"#010203", "红色"}));
  // The opened rows carry no colour of the entries they replaced.
  EXPECT_EQ(f.FColorValues->Count(), 0);
  // Taking one of them only switches picking off.
  f.ShowCurrentColor(0x123456);
  f.LbColors.SetItemIndex(0);
  f.LbColorsClick();
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_EQ(f.LblCurVal.Color(), 0x123456);
  EXPECT_EQ(ClipboardText(), "untouched");
}

// The bytes of each line are kept, but the line ends are not: the lone CR, the lone LF and the
// missing last end all come back as CR LF. Decoding and encoding again could not restore bytes the
// code page has no character for, such as the \x81 here.
TEST_F(HistoryTest, AnOpenedFileIsSavedAgainByteForByte) {
  // Lines that code page 936 cannot decode, beside ones it can, with lone CR and LF ends.
  const std::string lines = "x\x81\r\xEF\xBF\xBD\n" + platform::Utf8ToAnsi("红色") + "\r\n#010203";
  auto& f = Make({{"mine.colors", lines}});
  f.OpenDialog1.FileName = PathOf("mine.colors");
  f.SaveDialog1.FileName = PathOf("again.colors");
  {
    // One answer serves both dialogs, the open and then the save.
    DialogAnswer ok(true);
    f.BtnOpenClick();
    f.BtnSaveAsClick();
  }
  EXPECT_EQ(ReadFile("again.colors"),
            "x\x81\r\n\xEF\xBF\xBD\r\n" + platform::Utf8ToAnsi("红色") + "\r\n#010203\r\n");
}

TEST_F(HistoryTest, ALongOpenedHistoryIsEmptiedByTheNextPick) {
  std::string lines;
  // Gives 150 different rows, "#100000" to "#100149", none with a colour value.
  for (int i = 0; i < 150; ++i)
    lines += "#" + std::to_string(100000 + i) + "\r\n";
  auto& f = Make({{"long.colors", lines}});
  f.OpenDialog1.FileName = PathOf("long.colors");
  {
    DialogAnswer ok(true);
    f.BtnOpenClick();
  }
  ASSERT_EQ(f.LbColors.Items().Count(), 150);
  f.LbColors.SetItemIndex(0);
  // The first tick only empties the overlong list and adds no row; the count is 0 after it. The
  // second tick then adds the first new row.
  f.TimerGetColorTimer(); // the focused row has no value: nothing to compare
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.FColorValues->Count(), 0);
  f.TimerGetColorTimer();
  EXPECT_EQ(f.LbColors.Items().Count(), 1);
}

TEST_F(HistoryTest, OpeningAnEmptyFileEmptiesTheRows) {
  auto& f = Make({{"empty.colors", ""}});
  f.LbColors.Items().Assign({"a"});
  f.OpenDialog1.FileName = PathOf("empty.colors");
  DialogAnswer ok(true);
  f.BtnOpenClick();
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
}

// Name is also the file name given to the dialog, and Confirm is the answer to it.
struct OpenMiss {
  const char* Name;
  bool Confirm;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const OpenMiss& c, std::ostream* os) {
  *os << c.Name;
}

class OpenNothingTest : public HistoryTest, public ::testing::WithParamInterface<OpenMiss> {};

// The two cases differ in one point each: "there.colors" exists but the dialog is cancelled,
// "missing.colors" is confirmed but does not exist. Rows and values must both survive, since
// losing either would break the pairing.
TEST_P(OpenNothingTest, CancelOrAMissingFileLeavesTheHistory) {
  auto& f = Make({{"there.colors", "#FFFFFF\r\n"}});
  f.LbColors.Items().Assign({"a", "b"});
  f.FColorValues->Assign({"1", "2"});
  f.OpenDialog1.FileName = PathOf(GetParam().Name);
  DialogAnswer answer(GetParam().Confirm);
  f.BtnOpenClick();
  EXPECT_EQ(DialogAnswer::Count(), 1);
  EXPECT_EQ(f.LbColors.Items().ToVector(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(f.FColorValues->ToVector(), (std::vector<std::string>{"1", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenNothingTest,
                         ::testing::Values(OpenMiss{"there.colors", false}, OpenMiss{"missing.colors", true}),
                         [](const auto& info) {
                           // Made from Confirm and not from Name, because a file name has a dot,
                           // which a test name may not contain.
                           return std::string(info.param.Confirm ? "MissingFile" : "Cancel");
                         });

} // namespace
} // namespace picker_test

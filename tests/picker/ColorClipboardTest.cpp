// Copying the current colour: as text or as the swatch by the clipboard mode, the hint line, and
// what happens with no mode, with no swatch yet and with the clipboard held elsewhere.
#include "WindowProbes.h"
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace picker_test {
namespace {

std::string TextHintOf(const std::string& v) {
  return "颜色值(" + v + ")已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值";
}
std::string SwatchHintOf(const std::string& v) {
  return "颜色样图(" + v + ")已放入剪贴板，打开任何图像工具，鼠标右键后，可选择粘贴颜色样图";
}

class ClipboardTest : public PickerFixture {
protected:
  picker::TFrmTinzora& Make(int mode) {
    auto& f = Create();
    StopTimers(f);
    f.LbPasteType.SetItemIndex(mode);
    PutClipboardText("untouched");
    f.LblHnit.SetCaption("old hint");
    return f;
  }
};

TEST_F(ClipboardTest, TextModeCopiesTheValueText) {
  auto& f = Make(0);
  f.ShowCurrentColor(0x336699);
  f.BtnCopyClick();
  EXPECT_EQ(ClipboardText(), "#996633");
  EXPECT_EQ(f.LblHnit.Caption(), TextHintOf("#996633"));
}

TEST_F(ClipboardTest, SwatchModeCopiesTheSwatchPicture) {
  auto& f = Make(1);
  f.ShowCurrentColor(0x336699);
  f.BtnCopyClick();
  const auto picture = ClipboardPicture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width, 51);
  EXPECT_EQ(picture->Height, 25);
  EXPECT_TRUE(picture->AllOf(0x336699));
  EXPECT_FALSE(ClipboardText());
  EXPECT_EQ(f.LblHnit.Caption(), SwatchHintOf("#996633"));
}

TEST_F(ClipboardTest, SwatchModeBeforeTheFirstFillEmptiesTheClipboard) {
  auto& f = Make(-1);
  f.ShowCurrentColor(0x336699);
  f.LbPasteType.SetItemIndex(1);
  f.LbPasteTypeClick();
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_EQ(f.LblHnit.Caption(), SwatchHintOf("#996633"));
  EXPECT_TRUE(f.ImgCopy.Picture.Empty()); // still no swatch
  // The next copy button press makes the 51 by 25 swatch and copies it.
  f.BtnCopyClick();
  const auto picture = ClipboardPicture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width, 51);
  EXPECT_EQ(picture->Height, 25);
  EXPECT_TRUE(picture->AllOf(0x336699));
}

TEST_F(ClipboardTest, WithNoModeTheCopyButtonFillsAndSetsTheBarsButCopiesNothing) {
  auto& f = Make(-1);
  f.ShowCurrentColor(0x00FF00);
  f.BtnCopyClick();
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, 0x00FF00));
  EXPECT_EQ(f.SbG.Position(), 255);
  EXPECT_EQ(f.LblG.Caption(), "255");
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
  f.CopyCurrentColor();
  f.LbPasteTypeClick();
  f.CbColorValTypeChange();
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
}

TEST_F(ClipboardTest, AChangeOfModeCopiesInTheNewModeWithoutFilling) {
  auto& f = Make(0);
  f.ShowCurrentColor(0xFFFFFF);
  f.BtnCopyClick(); // white swatch
  f.ShowCurrentColor(0x000080);
  f.LbPasteType.SetItemIndex(1);
  f.LbPasteTypeClick();
  const auto picture = ClipboardPicture();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->AllOf(0xFFFFFF));
  EXPECT_EQ(f.LblHnit.Caption(), SwatchHintOf("#800000"));
  f.LbPasteType.SetItemIndex(0);
  f.LbPasteTypeClick();
  EXPECT_EQ(ClipboardText(), "#800000");
  EXPECT_EQ(f.LblHnit.Caption(), TextHintOf("#800000"));
}

TEST_F(ClipboardTest, TheCopyButtonWhilePickingIsOnLeavesTheHiddenBars) {
  auto& f = Make(0);
  StartPicking(f);
  f.ShowCurrentColor(0x0000FF);
  f.BtnCopyClick();
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, 0x0000FF));
  EXPECT_EQ(f.SbR.Position(), 0);
  EXPECT_EQ(f.LblR.Caption(), "___");
  EXPECT_EQ(ClipboardText(), "#FF0000");
}

// Holds the clipboard open from another thread, as another program would: until told to let
// go, or for a moment only.
class ClipboardHolder {
public:
  explicit ClipboardHolder(std::optional<std::chrono::milliseconds> hold = std::nullopt)
      : thread_([this, hold] {
          const BOOL opened = OpenClipboard(nullptr);
          std::unique_lock lock(m_);
          opened_ = opened != FALSE;
          ready_ = true;
          cv_.notify_all();
          if (hold)
            cv_.wait_for(lock, *hold, [this] { return release_; });
          else
            cv_.wait(lock, [this] { return release_; });
          if (opened) CloseClipboard();
        }) {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return ready_; });
  }
  ~ClipboardHolder() {
    {
      std::lock_guard lock(m_);
      release_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  bool Holding() const { return opened_; }

private:
  std::mutex m_;
  std::condition_variable cv_;
  bool ready_ = false, release_ = false, opened_ = false;
  std::thread thread_;
};

TEST_F(ClipboardTest, AHeldClipboardCopiesNothingAndKeepsTheHintThenTheNextCopyWorks) {
  auto& f = Make(0);
  f.ShowCurrentColor(0x0000FF);
  {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.Holding());
    f.BtnCopyClick();
    EXPECT_EQ(f.LblHnit.Caption(), "old hint");
    EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, 0x0000FF)); // the steps before the copy ran
  }
  EXPECT_EQ(ClipboardText(), "untouched");
  f.BtnCopyClick();
  EXPECT_EQ(ClipboardText(), "#FF0000");
  EXPECT_EQ(f.LblHnit.Caption(), TextHintOf("#FF0000"));
}

// Clipboard history opens the clipboard for a moment after each change: the copy of the next
// bar step still lands, with its hint.
TEST_F(ClipboardTest, AClipboardHeldForAMomentStillTakesTheCopy) {
  auto& f = Make(0);
  ClipboardHolder holder(std::chrono::milliseconds(30));
  ASSERT_TRUE(holder.Holding());
  f.SbR.SetPosition(255);
  EXPECT_EQ(ClipboardText(), "#FF0000");
  EXPECT_EQ(f.LblHnit.Caption(), TextHintOf("#FF0000"));
}

} // namespace
} // namespace picker_test

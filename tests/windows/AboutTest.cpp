// The about window: its frame layout, and which presses reach the picture and the underline label.
#include "CompanionTestSupport.h"
#include "windows/aboutus.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace companion {
namespace {

using namespace companion::testing;

class FrmVersionTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetCursorPos(0, 0);
    form = MakeForm<TFrmVersion>(std::string(TestHost));
  }
  HWND Hwnd() const { return form->Handle(); }

  // Counts the presses that reach the two links instead of opening the browser.
  void CountPresses() {
    form->Image1.OnMouseDown = [this](platform::MouseButton b, platform::ShiftState, int, int) {
      imagePresses.push_back(b);
    };
    form->Label1.OnMouseDown = [this](platform::MouseButton b, platform::ShiftState, int, int) {
      labelPresses.push_back(b);
    };
  }

  std::unique_ptr<TFrmVersion> form;
  std::vector<platform::MouseButton> imagePresses, labelPresses;
};

TEST_F(FrmVersionTest, WindowSettings) {
  EXPECT_EQ(WindowText(Hwnd()), "关于...");
  const RECT client = ClientRect(Hwnd());
  EXPECT_EQ(client.right, 380);
  EXPECT_EQ(client.bottom, 247);
  const RECT outer = WindowRect(Hwnd());
  EXPECT_EQ(outer.left, 256);
  EXPECT_EQ(outer.top, 197);
  EXPECT_TRUE(GetWindowLongW(Hwnd(), GWL_STYLE) & WS_THICKFRAME);
  EXPECT_TRUE(GetWindowLongW(Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

struct Placed {
  const char* name;
  const char* parent; // "" = the window
  int left, top, width, height;
  const char* picture; // "" = not a picture
};

void PrintTo(const Placed& p, std::ostream* os) {
  *os << p.name;
}

class FrmVersionLayoutTest : public FrmVersionTest, public ::testing::WithParamInterface<Placed> {};

TEST_P(FrmVersionLayoutTest, FramePiecesAroundThePicture) {
  const auto& p = GetParam();
  const platform::Control& c = form->Find<platform::Control>(p.name);
  const platform::Control* parent =
      *p.parent ? static_cast<const platform::Control*>(&form->Find<platform::Control>(p.parent))
                : form.get();
  EXPECT_EQ(c.Parent(), parent);
  EXPECT_EQ(c.Left(), p.left);
  EXPECT_EQ(c.Top(), p.top);
  EXPECT_EQ(c.Width(), p.width);
  EXPECT_EQ(c.Height(), p.height);
  if (*p.picture) {
    const auto& image = form->Find<platform::Image>(p.name);
    EXPECT_FALSE(image.Picture.Empty()) << p.picture;
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, FrmVersionLayoutTest,
                         ::testing::Values(Placed{"PnlTop", "", 0, 0, 380, 15, ""},
                                           Placed{"Image4", "PnlTop", 0, 0, 14, 15, "FRAME_TL"},
                                           Placed{"ImgCenter", "PnlTop", 14, 0, 352, 15, "FRAME_TOP"},
                                           Placed{"ImgTopRight", "PnlTop", 366, 0, 14, 15, "FRAME_TR"},
                                           Placed{"PnlBottom", "", 0, 236, 380, 11, ""},
                                           Placed{"ImgBottomLeft2", "PnlBottom", 0, 0, 14, 11, "FRAME_BL"},
                                           Placed{"ImgBottomLeft", "PnlBottom", 14, 0, 352, 11,
                                                  "FRAME_BOTTOM"},
                                           Placed{"bot", "PnlBottom", 366, 0, 14, 11, "FRAME_BR"},
                                           Placed{"ImgLeft", "", 0, 15, 10, 221, "FRAME_LEFT"},
                                           Placed{"ImgRight", "", 366, 15, 14, 221, "FRAME_RIGHT"},
                                           Placed{"Image1", "", 10, 15, 356, 221, "ABOUT"},
                                           Placed{"SpeedButton1", "", 252, 205, 57, 26, ""},
                                           Placed{"Label1", "", 137, 135, 205, 21, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrmVersionTest, PictureThenCloseButtonThenUnderline) {
  const auto& kids = form->Children();
  auto at = [&](const platform::Control& c) {
    return std::find(kids.begin(), kids.end(), &c) - kids.begin();
  };
  EXPECT_LT(at(form->Image1), at(form->SpeedButton1));
  EXPECT_LT(at(form->SpeedButton1), at(form->Label1));
  EXPECT_LT(at(form->Label1), static_cast<long>(kids.size()));
  EXPECT_EQ(form->Image1.Picture.Width(), 356);
  EXPECT_EQ(form->Image1.Picture.Height(), 221);
  EXPECT_FALSE(form->Label1.AutoSize);
  EXPECT_TRUE(form->Label1.Transparent);
  EXPECT_EQ(form->Label1.Caption(), "____________________");
  EXPECT_TRUE(form->Label1.GetFont().Underline);
  EXPECT_EQ(form->Label1.GetFont().Name, "黑体");
  EXPECT_EQ(form->Label1.GetFont().Height, 21);
}

struct Press {
  const char* name;
  UINT down;
  WPARAM keys;
  platform::MouseButton button;
};

void PrintTo(const Press& p, std::ostream* os) {
  *os << p.name;
}

class FrmVersionPressTest : public FrmVersionTest, public ::testing::WithParamInterface<Press> {};

TEST_P(FrmVersionPressTest, AnyButtonOnThePictureOrTheUnderlineCounts) {
  const auto& p = GetParam();
  CountPresses();
  form->Show();
  PostPress(Hwnd(), 40, 60, p.down, p.keys);              // the picture, away from the label and button
  PostPress(Hwnd(), 137 + 100, 135 + 10, p.down, p.keys); // the underline label
  Pump();
  EXPECT_EQ(imagePresses, std::vector<platform::MouseButton>{p.button});
  EXPECT_EQ(labelPresses, std::vector<platform::MouseButton>{p.button});
  EXPECT_TRUE(IsWindowVisible(Hwnd()));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FrmVersionPressTest,
    ::testing::Values(Press{"Left", WM_LBUTTONDOWN, MK_LBUTTON, platform::MouseButton::Left},
                      Press{"Right", WM_RBUTTONDOWN, MK_RBUTTON, platform::MouseButton::Right},
                      Press{"Middle", WM_MBUTTONDOWN, MK_MBUTTON, platform::MouseButton::Middle}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrmVersionTest, EachPressCounts) {
  CountPresses();
  form->Show();
  PostPress(Hwnd(), 40, 60);
  PostPress(Hwnd(), 40, 60);
  Pump();
  EXPECT_EQ(imagePresses.size(), 2u);
}

TEST_F(FrmVersionTest, PressOnTheCloseButtonOnlyCloses) {
  CountPresses();
  form->Show();
  PostPress(Hwnd(), 252 + 28, 205 + 13);
  Pump();
  EXPECT_TRUE(imagePresses.empty());
  EXPECT_TRUE(labelPresses.empty());
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_TRUE(IsWindow(Hwnd()));
  form->Show();
  EXPECT_TRUE(IsWindowVisible(Hwnd()));
}

// What reaches the shell: the host itself, once per press, whatever the button.
TEST_F(FrmVersionTest, PicturePressOpensTheHomePage) {
  UrlLog log;
  ASSERT_TRUE(log.Usable()) << UrlLogMissing;
  form->Image1MouseDown(platform::MouseButton::Right, {}, 5, 5);
  form->Label1MouseDown(platform::MouseButton::Middle, {.Shift = true}, 0, 0);
  const std::string home = AsLaunched(TestHost);
  EXPECT_EQ(log.WaitForLines(2), (std::vector<std::string>{home, home}));
}

} // namespace
} // namespace companion

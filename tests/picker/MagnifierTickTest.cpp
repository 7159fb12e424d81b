// The magnifier tick against the real window and screen: the enlarged picture with its cross-hair,
// the notice while the pointer is over the window's rectangle, the position line, the zoom
// buttons, and no growth of GDI or USER objects over many ticks.
#include "WindowProbes.h"
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace picker_test {
namespace {

constexpr COLORREF PatchColour = RGB(0x30, 0x90, 0xE0);
constexpr platform::TColor Marker = 0x00FF00; // what the picture holds before a tick

class MagnifierTest : public PickerFixture {
protected:
  picker::TFrmTinzora& Make() {
    auto& f = Create();
    StopTimers(f);
    StartPicking(f);
    platform::Canvas& c = f.ImgZoom.GetCanvas();
    c.BrushColor = Marker;
    c.FillRect({0, 0, f.ImgZoom.Width(), f.ImgZoom.Height()});
    c.BrushColor = platform::clWhite; // as the program leaves it
    return f;
  }
  // A patch well away from the window, with the pointer on its centre.
  void PointAtPatch() {
    patch_ = std::make_unique<ColourPatch>(650, 450, 300, 200, PatchColour);
    ASSERT_TRUE(patch_->Shown());
    SetCursorPos(patch_->Centre().x, patch_->Centre().y);
  }
  static RECT WindowRect(picker::TFrmTinzora& f) {
    RECT r{};
    GetWindowRect(f.Handle(), &r);
    return r;
  }
  static std::string PositionText(int x, int y) {
    return "当前位置x=" + std::to_string(x) + ",y=" + std::to_string(y);
  }
  static platform::TColor At(picker::TFrmTinzora& f, int x, int y) { return f.ImgZoom.Picture.Pixel(x, y); }
  std::unique_ptr<ColourPatch> patch_;
};

TEST_F(MagnifierTest, ShowsTheEnlargedScreenWithTheCrossHair) {
  auto& f = Make();
  PointAtPatch();
  f.ImgZoom.Hide();
  f.TimerShowZoomTimer();
  EXPECT_TRUE(f.ImgZoom.Visible());
  EXPECT_TRUE(f.PnlZoom.Visible());
  ASSERT_EQ(f.ImgZoom.Picture.Width(), 235);
  ASSERT_EQ(f.ImgZoom.Picture.Height(), 107);
  const auto patch = static_cast<platform::TColor>(PatchColour);
  EXPECT_EQ(At(f, 0, 0), patch);
  EXPECT_EQ(At(f, 234, 106), patch);
  EXPECT_EQ(At(f, 10, 100), patch);
  // Level 1: centre (118, 54), arms of 58 and 26, end points left out.
  for (int x = 60; x < 176; ++x)
    ASSERT_EQ(At(f, x, 54), 0) << x;
  EXPECT_EQ(At(f, 59, 54), patch);
  EXPECT_EQ(At(f, 176, 54), patch);
  for (int y = 28; y < 80; ++y)
    ASSERT_EQ(At(f, 118, y), 0) << y;
  EXPECT_EQ(At(f, 118, 27), patch);
  EXPECT_EQ(At(f, 118, 80), patch);
  EXPECT_EQ(At(f, 117, 40), patch);
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(patch_->Centre().x, patch_->Centre().y));
}

TEST_F(MagnifierTest, TheNextLevelTakesEffectAtTheNextTick) {
  auto& f = Make();
  PointAtPatch();
  f.BtnZoomIn.Click();
  ASSERT_EQ(f.Slider.Position(), 2);
  f.TimerShowZoomTimer();
  // Level 2: centre (116, 52).
  EXPECT_EQ(At(f, 58, 52), 0);
  EXPECT_EQ(At(f, 173, 52), 0);
  EXPECT_EQ(At(f, 174, 52), static_cast<platform::TColor>(PatchColour));
  EXPECT_EQ(At(f, 116, 26), 0);
  EXPECT_EQ(At(f, 116, 78 - 1), 0);
  EXPECT_EQ(At(f, 116, 78), static_cast<platform::TColor>(PatchColour));
}

TEST_F(MagnifierTest, EachScreenPixelIsRepeatedNotSmoothed) {
  auto& f = Make();
  PointAtPatch();
  // A one-pixel column of another colour right of the pointer, 10 pixels off.
  const POINT c = patch_->Centre();
  ColourPatch line(c.x + 10, c.y - 40, 1, 30, RGB(255, 0, 0));
  ASSERT_TRUE(line.Shown());
  f.TimerShowZoomTimer();
  // Source x = c.x + 10 is 69 pixels into the source; at factor 235/118 it covers about two columns.
  int red = 0;
  for (int x = 0; x < 235; ++x) {
    const platform::TColor p = At(f, x, 20);
    if (p == 0x0000FF)
      ++red;
    else
      EXPECT_EQ(p, static_cast<platform::TColor>(PatchColour)) << x;
  }
  EXPECT_GE(red, 1);
  EXPECT_LE(red, 2);
}

// Every tick reads the screen under the source, so a resting pointer shows a change of the screen
// at the next tick; a tick that would show the same leaves the picture as it is.
TEST_F(MagnifierTest, AChangeOfTheScreenUnderARestingPointerShowsAtTheNextTick) {
  auto& f = Make();
  PointAtPatch();
  f.TimerShowZoomTimer();
  ASSERT_EQ(At(f, 10, 10), static_cast<platform::TColor>(PatchColour));
  constexpr COLORREF other = RGB(0xC0, 0x40, 0x10);
  ASSERT_TRUE(patch_->SetColour(other));
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 10), static_cast<platform::TColor>(other));
  EXPECT_EQ(At(f, 118, 40), 0); // with its cross-hair
}

TEST_F(MagnifierTest, ATickThatWouldShowTheSameLeavesThePictureAlone) {
  auto& f = Make();
  PointAtPatch();
  f.TimerShowZoomTimer();
  // Something the tick would paint over, were it to draw.
  platform::Canvas& c = f.ImgZoom.GetCanvas();
  c.BrushColor = Marker;
  c.FillRect({0, 0, 20, 20});
  c.BrushColor = platform::clWhite;
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 10), Marker);
  // One pixel further is a new picture.
  SetCursorPos(patch_->Centre().x + 1, patch_->Centre().y);
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 10), static_cast<platform::TColor>(PatchColour));
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(patch_->Centre().x + 1, patch_->Centre().y));
  // The notice, drawn over itself, would change nothing either.
  const RECT r = WindowRect(f);
  SetCursorPos(r.left + 100, r.top + 100);
  f.TimerShowZoomTimer();
  ASSERT_NE(At(f, 10, 20), static_cast<platform::TColor>(PatchColour));
  c.BrushColor = Marker;
  c.FillRect({0, 0, 20, 30});
  c.BrushColor = platform::clWhite;
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 20), Marker);
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(r.left + 100, r.top + 100));
}

// Near the screen's edge the source is held inside the screen, so a pointer moving along that band
// keeps the same source and the same pixels: only the cross-hair shows that it moved.
TEST_F(MagnifierTest, AtTheScreensEdgeTheCrossHairFollowsThePointer) {
  auto& f = Make();
  const int w = platform::ScreenWidth(), h = platform::ScreenHeight();
  patch_ = std::make_unique<ColourPatch>(w - 300, h - 200, 300, 200, PatchColour);
  ASSERT_TRUE(patch_->Shown());
  const auto patch = static_cast<platform::TColor>(PatchColour);
  // Level 1: the source is 118 wide and ends at the screen's right edge for both points, so the
  // vertical line stands at 2 x (118 - 10) = 216, then at 2 x (118 - 20) = 196.
  auto verticalAt = [&](int x) {
    for (int y = 28; y < 80; ++y)
      if (At(f, x, y) != 0) return false;
    return true;
  };
  ASSERT_TRUE(SetCursorPos(w - 10, h - 40));
  f.TimerShowZoomTimer();
  ASSERT_TRUE(verticalAt(216));
  ASSERT_EQ(At(f, 196, 40), patch);
  ASSERT_TRUE(SetCursorPos(w - 20, h - 40));
  f.TimerShowZoomTimer();
  EXPECT_TRUE(verticalAt(196));
  EXPECT_EQ(At(f, 216, 40), patch);
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(w - 20, h - 40));
}

TEST_F(MagnifierTest, AZoomChangeShowsAtTheNextTick) {
  auto& f = Make();
  PointAtPatch();
  f.TimerShowZoomTimer();
  ASSERT_EQ(At(f, 60, 54), 0); // level 1: the horizontal line from (60, 54)
  f.BtnZoomIn.Click();
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 60, 54), static_cast<platform::TColor>(PatchColour));
  EXPECT_EQ(At(f, 58, 52), 0); // level 2: from (58, 52)
}

// The pointer coming into the window's rectangle, by its own move or the window's, shows the
// notice at once; going out of it, the magnified screen.
TEST_F(MagnifierTest, ThePointerEnteringOrLeavingTheWindowShowsAtTheNextTick) {
  auto& f = Make();
  PointAtPatch();
  const auto patch = static_cast<platform::TColor>(PatchColour);
  auto noticeShown = [&] { // the first line's white background
    int white = 0;
    for (int x = 7; x < 60; ++x)
      white += At(f, x, 20) == platform::clWhite ? 1 : 0;
    return white > 20;
  };
  f.TimerShowZoomTimer();
  ASSERT_EQ(At(f, 10, 20), patch);
  const RECT r = WindowRect(f);
  SetCursorPos(r.left + 100, r.top + 100);
  f.TimerShowZoomTimer();
  EXPECT_TRUE(noticeShown());
  SetCursorPos(patch_->Centre().x, patch_->Centre().y);
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 20), patch);
  // The window moved under the resting pointer, and away again.
  const int left = f.Left(), top = f.Top();
  f.SetBounds(patch_->Centre().x - 50, patch_->Centre().y - 50, f.Width(), f.Height());
  f.TimerShowZoomTimer();
  EXPECT_TRUE(noticeShown());
  f.SetBounds(left, top, f.Width(), f.Height());
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 20), patch);
}

struct EdgeCase {
  const char* Name;
  int Corner; // 0 left top, 1 right-1 bottom-1, 2 right top, 3 left bottom, 4 left-1 top
  bool Notice;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.Name;
}

class WindowRectTest : public MagnifierTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(WindowRectTest, TheNoticeShowsWhileThePointerIsInTheWindowsRectangle) {
  auto& f = Make();
  const RECT r = WindowRect(f);
  const POINT points[] = {{r.left, r.top},
                          {r.right - 1, r.bottom - 1},
                          {r.right, r.top},
                          {r.left, r.bottom},
                          {r.left - 1, r.top}};
  const POINT p = points[GetParam().Corner];
  ASSERT_TRUE(SetCursorPos(p.x, p.y));
  f.ImgZoom.Hide();
  f.TimerShowZoomTimer();
  EXPECT_EQ(f.ImgZoom.Visible(), !GetParam().Notice);
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(p.x, p.y));
}

INSTANTIATE_TEST_SUITE_P(Edges, WindowRectTest,
                         ::testing::Values(EdgeCase{"LeftTop", 0, true},
                                           EdgeCase{"InnerBottomRight", 1, true},
                                           EdgeCase{"RightEdge", 2, false}, EdgeCase{"BottomEdge", 3, false},
                                           EdgeCase{"LeftOfIt", 4, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

bool Reddish(COLORREF c) {
  return GetRValue(c) >= 160 && GetGValue(c) <= 90 && GetBValue(c) <= 90;
}

TEST_F(MagnifierTest, TheNoticeIsRedTextOnWhiteOverTheLastPicture) {
  auto& f = Make();
  const RECT r = WindowRect(f);
  SetCursorPos(r.left + 100, r.top + 100);
  f.TimerShowZoomTimer();
  // Three lines at y 15, 45 and 75, each in red on its own white background.
  for (int top : {15, 45, 75}) {
    int red = 0, white = 0, marker = 0;
    for (int y = top + 2; y < top + 16; ++y)
      for (int x = 7; x < 60; ++x) {
        const COLORREF p = static_cast<COLORREF>(At(f, x, y));
        if (Reddish(p)) ++red;
        if (p == RGB(255, 255, 255)) ++white;
        if (p == static_cast<COLORREF>(Marker)) ++marker;
      }
    EXPECT_GT(red, 20) << top;
    EXPECT_GT(white, 20) << top;
    EXPECT_EQ(marker, 0) << top;
  }
  // Left of the lines and below the last one, the last picture stays.
  EXPECT_EQ(At(f, 2, 20), Marker);
  EXPECT_EQ(At(f, 100, 104), Marker);
  EXPECT_EQ(At(f, 230, 20), Marker);
}

TEST_F(MagnifierTest, MinimisedNothingIsDrawnButThePositionIsWritten) {
  auto& f = Make();
  PointAtPatch();
  f.Show();
  ShowWindow(f.Handle(), SW_MINIMIZE);
  ASSERT_TRUE(platform::App().IsMinimized());
  f.ImgZoom.Hide();
  f.TimerShowZoomTimer();
  EXPECT_FALSE(f.ImgZoom.Visible());
  EXPECT_EQ(At(f, 10, 10), Marker);
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(patch_->Centre().x, patch_->Centre().y));
}

TEST_F(MagnifierTest, TheTickOverwritesAClipboardHint) {
  auto& f = Make();
  PointAtPatch();
  f.LbPasteType.SetItemIndex(0);
  f.BtnCopyClick();
  ASSERT_NE(f.LblHnit.Caption().find("已放入剪贴板"), std::string::npos);
  f.TimerShowZoomTimer();
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(patch_->Centre().x, patch_->Centre().y));
}

// A window whose posted message moves the pointer: a handler that the tick's pump runs.
class PointerMover {
public:
  explicit PointerMover(POINT to) : to_(to) {
    static const ATOM cls = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = &PointerMover::Proc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"ZevTestPointerMover";
      return RegisterClassW(&wc);
    }();
    (void)cls;
    hwnd_ = CreateWindowExW(0, L"ZevTestPointerMover", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~PointerMover() { DestroyWindow(hwnd_); }
  PointerMover(const PointerMover&) = delete;
  PointerMover& operator=(const PointerMover&) = delete;
  void Post() { PostMessageW(hwnd_, WM_APP, 0, 0); }

private:
  static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<PointerMover*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (msg == WM_APP && self) {
      SetCursorPos(self->to_.x, self->to_.y);
      return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
  }
  POINT to_;
  HWND hwnd_ = nullptr;
};

// The position line shows the pointer as read after the tick's pump, also on a tick that
// changes nothing in the picture.
TEST_F(MagnifierTest, ThePositionLineIsReadAfterThePump) {
  auto& f = Make();
  PointAtPatch();
  f.TimerShowZoomTimer();
  const POINT c = patch_->Centre();
  PointerMover mover({c.x + 7, c.y + 3});
  for (int i = 0; i < 3; ++i) // a first pump may also see the window system's own messages
    platform::App().ProcessMessages();
  ASSERT_EQ(f.LblHnit.Caption(), PositionText(c.x, c.y));
  SetCursorPos(c.x, c.y);
  f.TimerShowZoomTimer(); // nothing new to draw
  mover.Post();
  f.TimerShowZoomTimer();
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(c.x + 7, c.y + 3));
}

TEST_F(MagnifierTest, ZoomButtonsStepBetweenTheEnds) {
  auto& f = Make();
  ASSERT_EQ(f.Slider.Position(), 1);
  f.LblZoomBei.SetCaption("?");
  f.BtnZoomout.Click();
  EXPECT_EQ(f.Slider.Position(), 1);
  EXPECT_EQ(f.LblZoomBei.Caption(), "?");
  for (const char* factor : {"4", "6", "8"}) {
    f.BtnZoomIn.Click();
    EXPECT_EQ(f.LblZoomBei.Caption(), factor);
  }
  EXPECT_EQ(f.Slider.Position(), 4);
  f.LblZoomBei.SetCaption("?");
  f.BtnZoomIn.Click();
  EXPECT_EQ(f.Slider.Position(), 4);
  EXPECT_EQ(f.LblZoomBei.Caption(), "?");
  for (const char* factor : {"6", "4", "2"}) {
    f.BtnZoomout.Click();
    EXPECT_EQ(f.LblZoomBei.Caption(), factor);
  }
  EXPECT_EQ(f.Slider.Position(), 1);
}

TEST_F(MagnifierTest, TenThousandTicksLeaveNoGdiOrUserObjectsBehind) {
  auto& f = Make();
  PointAtPatch();
  // A failed tick would stop the picking timer; it is given an interval that never comes.
  f.TimerGetColor.SetInterval(3600000);
  f.TimerGetColor.SetEnabled(true);
  f.TimerShowZoomTimer(); // the first one may make what every later tick reuses
  const DWORD gdiCount = GdiCount(), userCount = UserCount();
  const int gdiRoom = GdiRoom(), userRoom = UserRoom();
  // The pointer steps a pixel to and fro, so that every tick draws a new picture.
  const POINT centre = patch_->Centre();
  for (int i = 0; i < 10000; ++i) {
    SetCursorPos(centre.x + i % 2, centre.y);
    f.TimerShowZoomTimer();
  }
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(centre.x + 1, centre.y));
  EXPECT_TRUE(f.TimerGetColor.Enabled());
  EXPECT_EQ(At(f, 10, 10), static_cast<platform::TColor>(PatchColour));
  EXPECT_LE(GdiCount(), gdiCount + 8);
  EXPECT_LE(UserCount(), userCount + 8);
  EXPECT_GE(GdiRoom(), gdiRoom - 8);
  EXPECT_GE(UserRoom(), userRoom - 8);
}

TEST_F(MagnifierTest, ManyNoticeTicksLeaveNoGdiObjectsBehind) {
  auto& f = Make();
  const RECT r = WindowRect(f);
  SetCursorPos(r.left + 50, r.top + 50);
  f.TimerShowZoomTimer();
  const int gdiRoom = GdiRoom();
  for (int i = 0; i < 3000; ++i)
    f.TimerShowZoomTimer();
  EXPECT_GE(GdiRoom(), gdiRoom - 8);
}

struct SecureCase {
  const char* Name;
  bool PositionReadable; // else the position cannot be read; when it can, the screen copy is refused
};

// Names the case in test output (instead of its bytes).
void PrintTo(const SecureCase& c, std::ostream* os) {
  *os << c.Name;
}

class SecureDesktopTest : public MagnifierTest, public ::testing::WithParamInterface<SecureCase> {};

TEST_P(SecureDesktopTest, ATickThatCannotReadTheScreenDoesNothingAndPickingGoesOn) {
  auto& f = Make();
  PointAtPatch();
  ArmPickingTimers(f);
  f.LblHnit.SetCaption("old hint");
  SecureDesktop desktop;
  desktop.Readable(GetParam().PositionReadable);
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 10), Marker);
  EXPECT_EQ(At(f, 118, 40), Marker) << "no cross-hair either";
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
  EXPECT_TRUE(f.TimerShowZoom.Enabled());
  EXPECT_TRUE(f.TimerGetColor.Enabled());
  // Once the screen can be read again, the next tick draws.
  desktop.Readable(true);
  desktop.CopyAllowed(true);
  f.TimerShowZoomTimer();
  EXPECT_EQ(At(f, 10, 10), static_cast<platform::TColor>(PatchColour));
  EXPECT_EQ(At(f, 118, 40), 0);
  EXPECT_EQ(f.LblHnit.Caption(), PositionText(patch_->Centre().x, patch_->Centre().y));
}

INSTANTIATE_TEST_SUITE_P(Reads, SecureDesktopTest,
                         ::testing::Values(SecureCase{"PositionUnreadable", false},
                                           SecureCase{"ScreenCopyRefused", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MagnifierTest, MinimisedWithAnUnreadablePositionTheLineKeepsItsText) {
  auto& f = Make();
  f.Show();
  ShowWindow(f.Handle(), SW_MINIMIZE);
  ASSERT_TRUE(platform::App().IsMinimized());
  ArmPickingTimers(f);
  f.LblHnit.SetCaption("old hint");
  SecureDesktop desktop;
  f.TimerShowZoomTimer();
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
  EXPECT_TRUE(f.TimerShowZoom.Enabled());
  EXPECT_TRUE(f.TimerGetColor.Enabled());
}

TEST_F(MagnifierTest, AnyOtherFailureSwitchesBothTimersOff) {
  auto& f = Make();
  PointAtPatch();
  ArmPickingTimers(f);
  SecureDesktop desktop;
  desktop.BeforeRead = [] { throw std::runtime_error("the position read failed otherwise"); };
  f.TimerShowZoomTimer();
  EXPECT_FALSE(f.TimerShowZoom.Enabled());
  EXPECT_FALSE(f.TimerGetColor.Enabled());
  EXPECT_EQ(f.BtnStartGetColor.Tag, 1) << "the toggle still shows picking on";
}

} // namespace
} // namespace picker_test

#include "CoreTestSupport.h"
#include "FailingAllocations.h"
#include "GdiObjects.h"
#include "platform/Controls.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <vector>

using namespace platform;
using coretest::ClientPicture;
using coretest::TestForm;

namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00C000;

const LayoutSpec kPlain{.Caption = "paint", .ClientWidth = 200, .ClientHeight = 120, .Color = kWhite};

// Fills a picture of the image's size with one colour.
void FillImage(Image& image, TColor colour) {
  Canvas& c = image.GetCanvas();
  c.BrushColor = colour;
  c.FillRect(Rect{0, 0, image.Width(), image.Height()});
}

class CorePaint : public testing::Test {
protected:
  CorePaint() : form(nullptr, kPlain) {}
  template <class T>
  T& Add(const std::string& name, int l, int t, int w, int h, WinControl* parent = nullptr) {
    T& c = form.Make<T>(name);
    c.SetBounds(l, t, w, h);
    c.SetParent(parent ? parent : &form);
    return c;
  }
  Label& OpaqueLabel(const std::string& name, int l, int t, int w, int h, TColor colour) {
    Label& lbl = Add<Label>(name, l, t, w, h);
    lbl.AutoSize = false;
    lbl.SetBounds(l, t, w, h);
    lbl.SetColor(colour);
    return lbl;
  }
  TestForm form;
};

TEST_F(CorePaint, AnImageAboveALabelHidesIt) {
  OpaqueLabel("Lbl", 10, 10, 40, 20, kRed);
  Image& img = Add<Image>("Img", 0, 0, 60, 40);
  FillImage(img, kBlue);
  ClientPicture p(form.Handle());
  EXPECT_EQ(p.At(20, 15), static_cast<COLORREF>(kBlue));
  EXPECT_EQ(p.At(100, 100), static_cast<COLORREF>(kWhite));
}

TEST_F(CorePaint, ALabelAboveAnImageIsSeen) {
  Image& img = Add<Image>("Img", 0, 0, 60, 40);
  FillImage(img, kBlue);
  OpaqueLabel("Lbl", 10, 10, 40, 20, kRed);
  ClientPicture p(form.Handle());
  EXPECT_EQ(p.At(20, 15), static_cast<COLORREF>(kRed));
  EXPECT_EQ(p.At(5, 5), static_cast<COLORREF>(kBlue));
}

TEST_F(CorePaint, ATransparentLabelShowsThePictureBeneath) {
  Image& img = Add<Image>("Img", 0, 0, 100, 40);
  FillImage(img, kBlue);
  Label& lbl = OpaqueLabel("Lbl", 10, 10, 80, 20, kRed);
  lbl.Transparent = true;
  lbl.SetCaption("__");
  ClientPicture p(form.Handle());
  EXPECT_EQ(p.At(85, 12), static_cast<COLORREF>(kBlue)); // inside the label, away from its text
}

TEST_F(CorePaint, HiddenPaintedControlsAreNotPainted) {
  Image& img = Add<Image>("Img", 0, 0, 60, 40);
  FillImage(img, kBlue);
  img.Hide();
  ClientPicture p(form.Handle());
  EXPECT_EQ(p.At(20, 15), static_cast<COLORREF>(kWhite));
}

TEST_F(CorePaint, PicturesAreDrawnAtNaturalSizeFromTheTopLeftAndClipped) {
  Image& small = Add<Image>("Small", 0, 0, 40, 40);
  small.Picture.SetSize(20, 20);
  Canvas& c = small.Picture.GetCanvas();
  c.BrushColor = kBlue;
  c.FillRect(Rect{0, 0, 20, 20});
  Image& big = Add<Image>("Big", 100, 0, 30, 30);
  big.Picture.SetSize(60, 60);
  Canvas& b = big.Picture.GetCanvas();
  b.BrushColor = kRed;
  b.FillRect(Rect{0, 0, 60, 60});
  ClientPicture p(form.Handle());
  EXPECT_EQ(p.At(2, 2), static_cast<COLORREF>(kBlue));
  EXPECT_EQ(p.At(30, 30), static_cast<COLORREF>(kWhite)); // not stretched, not centred
  EXPECT_EQ(p.At(129, 29), static_cast<COLORREF>(kRed));
  EXPECT_EQ(p.At(131, 10), static_cast<COLORREF>(kWhite)); // cut at the control's edge
  EXPECT_EQ(p.At(110, 31), static_cast<COLORREF>(kWhite));
}

TEST_F(CorePaint, SpeedButtonGlyphIsCentredWithItsLowerLeftColourLeftOut) {
  SpeedButton& btn = Add<SpeedButton>("Btn", 10, 10, 30, 20);
  btn.Glyph.SetSize(10, 10);
  Canvas& c = btn.Glyph.GetCanvas();
  c.BrushColor = kGreen; // the lower-left pixel's colour: transparent
  c.FillRect(Rect{0, 0, 10, 10});
  c.BrushColor = kRed;
  c.FillRect(Rect{2, 2, 8, 8});
  ClientPicture p(form.Handle());
  EXPECT_EQ(p.At(10 + 15, 10 + 10), static_cast<COLORREF>(kRed));          // centre of the button
  EXPECT_EQ(p.At(10 + 10 + 1, 10 + 5 + 1), static_cast<COLORREF>(kWhite)); // transparent corner
}

TEST_F(CorePaint, FlatSpeedButtonDrawsItsFrameOnlyWhileHot) {
  SpeedButton& flat = Add<SpeedButton>("Flat", 10, 10, 30, 20);
  SpeedButton& raised = Add<SpeedButton>("Raised", 100, 10, 30, 20);
  raised.Flat = false;
  {
    ClientPicture p(form.Handle());
    EXPECT_EQ(p.At(39, 20), static_cast<COLORREF>(kWhite));
    EXPECT_EQ(p.At(20, 29), static_cast<COLORREF>(kWhite));
    EXPECT_NE(p.At(129, 20), static_cast<COLORREF>(kWhite)); // not flat: framed always
  }
  SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, coretest::Point(20, 20));
  {
    ClientPicture hot(form.Handle());
    EXPECT_NE(hot.At(39, 20), static_cast<COLORREF>(kWhite)); // the shadow side of the frame
    EXPECT_NE(hot.At(20, 29), static_cast<COLORREF>(kWhite));
  }
  SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, coretest::Point(150, 100));
  ClientPicture left(form.Handle());
  EXPECT_EQ(left.At(39, 20), static_cast<COLORREF>(kWhite));
  (void)flat;
}

// Windows paint through one off-screen picture: whatever an earlier painting left there (a larger
// area, other pixels) shows nowhere in a later one, which shows its own window at its own place.
TEST_F(CorePaint, OnScreenEachPaintingShowsItsOwnWindowOnly) {
  Panel& big = Add<Panel>("Big", 0, 0, 140, 120);
  big.SetColor(kRed);
  Label& spot = OpaqueLabel("Spot", 0, 0, 20, 10, kGreen);
  spot.SetParent(&big);
  spot.SetBounds(50, 50, 20, 10);
  Panel& small = Add<Panel>("Small", 150, 80, 30, 20);
  small.SetColor(kBlue);
  form.Show();
  UpdateWindow(form.Handle());
  UpdateWindow(big.Handle());
  UpdateWindow(small.Handle());
  // Part of a window: the buffer's corner stands for the part's corner.
  const RECT part{48, 48, 60, 58};
  InvalidateRect(big.Handle(), &part, FALSE);
  UpdateWindow(big.Handle());
  EXPECT_EQ(coretest::ScreenPixel(big.Handle(), 49, 49), static_cast<COLORREF>(kRed));
  EXPECT_EQ(coretest::ScreenPixel(big.Handle(), 55, 55), static_cast<COLORREF>(kGreen));
  // A smaller window after a larger one.
  InvalidateRect(small.Handle(), nullptr, FALSE);
  UpdateWindow(small.Handle());
  for (const POINT p : {POINT{0, 0}, POINT{29, 19}, POINT{15, 10}})
    EXPECT_EQ(coretest::ScreenPixel(small.Handle(), p.x, p.y), static_cast<COLORREF>(kBlue))
        << p.x << "," << p.y;
}

TEST_F(CorePaint, BevelledPanelsAlignTheirChildrenInsideTheEdge) {
  Panel& bevelled = Add<Panel>("Bevelled", 0, 0, 100, 60);
  bevelled.Bevel = true;
  Image& inside = Add<Image>("Inside", 0, 0, 5, 5, &bevelled);
  inside.SetAlign(Align::Client);
  Panel& plain = Add<Panel>("Plain", 100, 0, 100, 60);
  Image& fills = Add<Image>("Fills", 9, 9, 5, 5, &plain);
  fills.SetAlign(Align::Client);
  EXPECT_EQ(inside.BoundsRect(), (Rect{1, 1, 99, 59}));
  EXPECT_EQ(fills.BoundsRect(), (Rect{0, 0, 100, 60}));
  bevelled.SetBounds(0, 0, 80, 50); // aligned children follow their parent
  EXPECT_EQ(inside.BoundsRect(), (Rect{1, 1, 79, 49}));
}

TEST_F(CorePaint, ShowingAnAlignedControlRealignsItsSiblings) {
  Panel& top = Add<Panel>("Top", 0, 0, 200, 30);
  top.SetAlign(Align::Top);
  Panel& rest = Add<Panel>("Rest", 0, 0, 10, 10);
  rest.SetAlign(Align::Client);
  EXPECT_EQ(rest.BoundsRect(), (Rect{0, 30, 200, 120}));
  top.Hide();
  EXPECT_EQ(rest.BoundsRect(), (Rect{0, 0, 200, 120}));
  top.Show();
  EXPECT_EQ(rest.BoundsRect(), (Rect{0, 30, 200, 120}));
}

TEST_F(CorePaint, ControlsFollowTheirParentsColourAndFontUntilGivenTheirOwn) {
  form.SetFont(Font{.Name = "MS Sans Serif", .Height = 11});
  Panel& panel = Add<Panel>("Panel", 0, 0, 100, 60);
  Label& own = Add<Label>("Own", 0, 0, 10, 10, &panel);
  own.SetColor(kRed);
  Label& follows = Add<Label>("Follows", 0, 20, 10, 10, &panel);
  EXPECT_EQ(follows.Color(), kWhite);
  EXPECT_EQ(follows.GetFont().Name, "MS Sans Serif");
  panel.SetColor(kGreen);
  panel.SetFontColor(kBlue);
  EXPECT_EQ(follows.Color(), kGreen);
  EXPECT_EQ(follows.GetFont().Color, kBlue);
  EXPECT_EQ(own.Color(), kRed);
}

TEST_F(CorePaint, RunTimeLabelsTakeTheirConstraints) {
  Label& bar = Add<Label>("", 0, 0, 65, 17);
  bar.AutoSize = false;
  bar.Constraints = {.MinWidth = 10, .MaxWidth = 10, .MinHeight = 50};
  bar.SetBounds(8, 48, 65, 17);
  EXPECT_EQ(bar.BoundsRect(), (Rect{8, 48, 18, 98}));
}

TEST_F(CorePaint, AutoSizedLabelsFitTheirCaption) {
  Label& lbl = Add<Label>("Lbl", 16, 13, 200, 100);
  lbl.SetCaption("__________");
  const int oneLine = lbl.Height();
  EXPECT_GT(lbl.Width(), 0);
  EXPECT_LT(lbl.Width(), 200);
  EXPECT_EQ(lbl.Left(), 16);
  lbl.SetCaption("__________\n__________");
  EXPECT_GT(lbl.Height(), oneLine);
}

// --- failures while painting and measuring ---------------------------------------------------------

TEST_F(CorePaint, AFailedPaintLeavesNoGdiObjectBehindAndLaterPaintsWork) {
  Image& img = Add<Image>("Img", 0, 0, 60, 40);
  FillImage(img, kBlue);
  form.Show();
  coretest::Pump();
  int failed = 0;
  App().OnException = [&](std::exception_ptr) { ++failed; };
  const int before = coretest::GdiObjects();
  for (int i = 0; i < 5; ++i) {
    InvalidateRect(form.Handle(), nullptr, FALSE);
    coretest::FailingAllocations outOfMemory;
    UpdateWindow(form.Handle());
  }
  const int after = coretest::GdiObjects();
  App().OnException = nullptr;
  EXPECT_EQ(failed, 5);
  EXPECT_EQ(after, before);
  InvalidateRect(form.Handle(), nullptr, FALSE);
  UpdateWindow(form.Handle());
  EXPECT_EQ(coretest::ScreenPixel(form.Handle(), 20, 15), static_cast<COLORREF>(kBlue));
  EXPECT_EQ(coretest::ScreenPixel(form.Handle(), 100, 100), static_cast<COLORREF>(kWhite));
}

TEST_F(CorePaint, ALabelWhoseFontCannotBeMadeGivesTheScreenDcBack) {
  Label& lbl = Add<Label>("Lbl", 16, 13, 200, 100);
  // Short enough to take no allocation itself, so that the measure gets as far as the font.
  lbl.SetCaption("颜色");
  const int dcs = coretest::GdiObjects(OBJ_DC);
  int failed = 0;
  for (int i = 0; i < 10; ++i) {
    coretest::FailingAllocations outOfMemory;
    try {
      // Making the font for the measure fails: its face name takes an allocation.
      lbl.SetFont(Font{.Name = "MS Sans Serif", .Height = 11 + i});
    } catch (const std::bad_alloc&) {
      ++failed;
    }
  }
  EXPECT_EQ(failed, 10);
  lbl.SetCaption("颜色\n颜色"); // measured on the screen's DC once more
  EXPECT_EQ(coretest::GdiObjects(OBJ_DC), dcs);
  EXPECT_GT(lbl.Height(), 0);
}

// --- mouse -------------------------------------------------------------------------------------

class CoreMouse : public CorePaint {
protected:
  void Record(Control& c) {
    const std::string n = c.Name();
    c.OnMouseEnter = [this, n] { events.push_back("enter " + n); };
    c.OnMouseLeave = [this, n] { events.push_back("leave " + n); };
    c.OnClick = [this, n] { events.push_back("click " + n); };
    c.OnMouseDown = [this, n](MouseButton b, ShiftState, int x, int y) {
      events.push_back("down " + n + " " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) +
                       "," + std::to_string(y));
    };
  }
  void Move(int x, int y) { SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, coretest::Point(x, y)); }
  std::vector<std::string> events;
};

TEST_F(CoreMouse, TheTopmostPaintedControlGetsEnterLeaveAndClick) {
  Image& img = Add<Image>("Img", 0, 0, 100, 50);
  Label& lbl = Add<Label>("Lbl", 40, 10, 20, 20);
  lbl.AutoSize = false;
  lbl.SetBounds(40, 10, 20, 20);
  Record(img);
  Record(lbl);
  Move(10, 10);
  Move(45, 15);
  coretest::Click(form.Handle(), 45, 15);
  Move(150, 100);
  EXPECT_EQ(events, (std::vector<std::string>{"enter Img", "leave Img", "enter Lbl", "down Lbl 0 5,5",
                                              "click Lbl", "leave Lbl"}));
}

TEST_F(CoreMouse, EveryButtonPressReachesTheControlUnderThePointer) {
  Image& img = Add<Image>("Img", 10, 10, 100, 50);
  SpeedButton& btn = Add<SpeedButton>("Btn", 60, 30, 20, 20);
  Record(img);
  Record(btn);
  Move(20, 20);
  events.clear();
  SendMessageW(form.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, coretest::Point(20, 20));
  SendMessageW(form.Handle(), WM_RBUTTONUP, 0, coretest::Point(20, 20));
  SendMessageW(form.Handle(), WM_MBUTTONDOWN, MK_MBUTTON, coretest::Point(21, 22));
  SendMessageW(form.Handle(), WM_MBUTTONUP, 0, coretest::Point(21, 22));
  // Two presses are two downs: no double click is made of them.
  SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, coretest::Point(20, 20));
  SendMessageW(form.Handle(), WM_LBUTTONUP, 0, coretest::Point(20, 20));
  SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, coretest::Point(20, 20));
  SendMessageW(form.Handle(), WM_LBUTTONUP, 0, coretest::Point(20, 20));
  EXPECT_EQ(events, (std::vector<std::string>{"down Img 1 10,10", "down Img 2 11,12", "down Img 0 10,10",
                                              "click Img", "down Img 0 10,10", "click Img"}));
  // The button over the picture takes its presses: the picture gets none.
  events.clear();
  coretest::Click(form.Handle(), 65, 35);
  EXPECT_EQ(events, (std::vector<std::string>{"leave Img", "enter Btn", "down Btn 0 5,5", "click Btn"}));
}

TEST_F(CoreMouse, ReleasingOutsideTheButtonIsNoClick) {
  SpeedButton& btn = Add<SpeedButton>("Btn", 10, 10, 20, 20);
  Record(btn);
  Move(15, 15);
  SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, coretest::Point(15, 15));
  Move(100, 100);
  SendMessageW(form.Handle(), WM_LBUTTONUP, 0, coretest::Point(100, 100));
  EXPECT_EQ(events, (std::vector<std::string>{"enter Btn", "down Btn 0 5,5", "leave Btn"}));
}

// Ways the system takes a press's mouse capture away: the release that follows, over the button,
// is no click, and the button no longer looks pressed.
struct CaptureLoss {
  const char* name;
  void (*take)(HWND form, HWND other);
};
void PrintTo(const CaptureLoss& c, std::ostream* os) {
  *os << c.name;
}

class CoreMouseCaptureLost : public CoreMouse, public testing::WithParamInterface<CaptureLoss> {};

TEST_P(CoreMouseCaptureLost, CancelsThePress) {
  SpeedButton& btn = Add<SpeedButton>("Btn", 10, 10, 20, 20);
  Record(btn);
  HWND other =
      CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  Move(15, 15);
  SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, coretest::Point(15, 15));
  ASSERT_EQ(GetCapture(), form.Handle());
  GetParam().take(form.Handle(), other);
  EXPECT_NE(GetCapture(), form.Handle());
  {
    ClientPicture p(form.Handle());
    EXPECT_NE(p.At(29, 20), static_cast<COLORREF>(kWhite)); // the shadow side of the hot frame, not sunken
  }
  SendMessageW(form.Handle(), WM_LBUTTONUP, 0, coretest::Point(15, 15));
  EXPECT_EQ(events, (std::vector<std::string>{"enter Btn", "down Btn 0 5,5"}));
  // The next press is a click again.
  coretest::Click(form.Handle(), 15, 15);
  EXPECT_EQ(events.back(), "click Btn");
  if (GetCapture() == other) ReleaseCapture();
  DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CoreMouseCaptureLost,
    testing::Values(CaptureLoss{"AnotherWindowTakesIt", [](HWND, HWND other) { SetCapture(other); }},
                    CaptureLoss{"CancelMode",
                                [](HWND form, HWND) { SendMessageW(form, WM_CANCELMODE, 0, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreMouse, AHandlerFailureGoesToTheApplicationAndTheNextEventStillArrives) {
  Image& lbl = Add<Image>("Img", 10, 10, 20, 20);
  int reported = 0;
  App().OnException = [&](std::exception_ptr) { ++reported; };
  int clicks = 0;
  lbl.OnClick = [&] {
    ++clicks;
    throw std::runtime_error("click failed");
  };
  coretest::Click(form.Handle(), 15, 15);
  coretest::Click(form.Handle(), 15, 15);
  App().OnException = nullptr;
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(reported, 2);
}

TEST_F(CoreMouse, HintsOfPaintedControlsComeFromTheControlUnderThePointer) {
  SpeedButton& btn = Add<SpeedButton>("Btn", 10, 10, 20, 20);
  btn.Hint = "复制颜色";
  Image& plain = Add<Image>("Plain", 50, 10, 20, 20);
  Move(15, 15);
  const auto id = [](const Control& c) { return reinterpret_cast<UINT_PTR>(&c); };
  HWND tip = coretest::TooltipWith(form.Handle(), id(btn));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip, coretest::TooltipWith(form.Handle(), id(plain))); // covers the hint beneath it, if any
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.hwnd = form.Handle();
  ti.uId = id(btn);
  ASSERT_TRUE(SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_EQ(ti.rect.left, 10);
  EXPECT_EQ(ti.rect.bottom, 30);
  EXPECT_EQ(coretest::TipText(form.Handle(), tip, id(btn), 0), L"复制颜色");
  EXPECT_EQ(coretest::TipText(form.Handle(), tip, id(plain), 0), L"");
  btn.Hint = "全部清除"; // read when shown
  EXPECT_EQ(coretest::TipText(form.Handle(), tip, id(btn), 0), L"全部清除");
  // Moved: the tool follows at the next pointer move.
  btn.SetBounds(100, 50, 20, 20);
  Move(105, 55);
  ASSERT_TRUE(SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_EQ(ti.rect.left, 100);
}

} // namespace

/*
 * Builds one form from a table of controls, timers and a menu, then checks that the table became
 * real windows with the right places, fonts, colours, contents and stacking. Each test gets a
 * fresh form from the fixture and looks its controls up by name. Many values are checked twice,
 * through the control's own methods and by asking Windows, so the two can't drift apart. Tests
 * that need the focus or real pixels show the form first.
 */
#include "CoreTestSupport.h"
#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Edit.h"
#include "platform/ListBox.h"
#include "platform/Menu.h"
#include "platform/ScrollBar.h"
#include "platform/Timer.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using namespace platform;
using coretest::TestForm;

namespace {

constexpr TColor kWindowColour = 16710389;
constexpr TColor kMint = 16449269;
constexpr TColor kRed = 255;
const Font kHintFont{.Height = 12, .Color = kRed};

// The third field names the parent, and an empty one means the form itself. Row order matters:
// aligned controls take their space in turn, and later windowed controls are stacked above earlier
// ones. Inserting or moving a row can therefore change the expected rectangles below.
const ControlSpec kControls[] = {
    {"PnlTop", Kind::Panel, "", Align::Top, 0, 0, 400, 12, {.Color = kWindowColour}},
    {"Panel12", Kind::Panel, "", Align::Bottom, 0, 289, 400, 11, {.Color = kMint}},
    {"PnlBottom", Kind::Panel, "", Align::Bottom, 0, 253, 400, 36, {.TextFont = kHintFont}},
    {"LblHnit",
     Kind::Label,
     "PnlBottom",
     Align::Client,
     7,
     0,
     386,
     36,
     {.WordWrap = true, .AutoSize = false, .Alignment = TextAlign::Center}},
    {"PnlMain", Kind::Panel, "", Align::Client, 0, 12, 400, 241, {.Bevel = true}},
    {"Img", Kind::Image, "PnlMain", Align::Client, 0, 0, 10, 10, {.Picture = "ZOOM_BG"}},
    {"Btn",
     Kind::SpeedButton,
     "PnlMain",
     Align::None,
     81,
     3,
     19,
     18,
     {.Picture = "ZOOM_IN", .Hint = "放大图片"}},
    {"Bold",
     Kind::Label,
     "PnlMain",
     Align::None,
     154,
     5,
     20,
     15,
     {.TextFont = Font{.Bold = true}, .Text = "2"}},
    {"Lb",
     Kind::ListBox,
     "PnlMain",
     Align::None,
     117,
     25,
     87,
     30,
     {.Hint = "自动把颜色数值或颜色样图放入剪贴板",
      .Items = {"剪贴颜色数值", "剪贴颜色样图"},
      .Border = true,
      .Popup = "PmFav"}},
    {"Cb",
     Kind::ComboBox,
     "PnlMain",
     Align::None,
     9,
     30,
     90,
     23,
     {.Text = "RGB ", .Items = {"HTML", "RGB ", "Delphi", "HSL(Win)", "HEX", "HSV/HSB"}, .ItemHeight = 15}},
    {"Ed",
     Kind::Edit,
     "PnlMain",
     Align::None,
     101,
     60,
     200,
     23,
     {.TextFont = Font{.Height = 20}, .Text = "_____"}},
    {"Sb", Kind::ScrollBar, "PnlMain", Align::None, 50, 100, 185, 20, {.Min = 0, .Max = 255, .Position = 7}},
    {"Slider", Kind::TrackBar, "PnlMain", Align::None, 13, 130, 115, 25, {.Min = 1, .Max = 4, .Position = 1}},
    {"Gone", Kind::Panel, "PnlMain", Align::None, 48, 150, 128, 69, {.Hidden = true}},
};
// The fields are name, interval in milliseconds and whether the timer starts enabled. One timer of
// each state is needed to check both.
const TimerSpec kTimers[] = {{"On", 1000, true}, {"Off", 25, false}};
const MenuItemSpec kMenus[] = {{"PmFav", "N2", "删除收藏的颜色"}};
const LayoutSpec kLayout{.Caption = "layout",
                         .Left = 20,
                         .Top = 10,
                         .ClientWidth = 400,
                         .ClientHeight = 300,
                         .Color = kWindowColour,
                         .Controls = kControls,
                         .Timers = kTimers,
                         .MenuItems = kMenus};

class CoreLayout : public testing::Test {
protected:
  // The form has no owner and is not shown, so tests that need the screen or the focus call Show
  // themselves.
  CoreLayout() : form(nullptr, kLayout) {}
  TestForm form;
};

// In a client area of 400 by 300 the top panel takes 0 to 12, Panel12 takes the lowest 11 rows
// from 289, and PnlBottom the 36 above them from 253. PnlMain gets what is left, 12 to 253. Client
// alignment ignores the size in the table: the label's 386 becomes the full 400.
TEST_F(CoreLayout, ControlsArePlacedByTheAlignmentRule) {
  EXPECT_EQ(form.Find<Panel>("PnlTop").BoundsRect(), (Rect{0, 0, 400, 12}));
  EXPECT_EQ(form.Find<Panel>("Panel12").BoundsRect(), (Rect{0, 289, 400, 300}));
  EXPECT_EQ(form.Find<Panel>("PnlBottom").BoundsRect(), (Rect{0, 253, 400, 289}));
  EXPECT_EQ(form.Find<Label>("LblHnit").BoundsRect(), (Rect{0, 0, 400, 36}));
  EXPECT_EQ(form.Find<Panel>("PnlMain").BoundsRect(), (Rect{0, 12, 400, 253}));
  EXPECT_EQ(form.Find<Image>("Img").BoundsRect(), (Rect{1, 1, 399, 240})); // inside the bevel
  // The window system agrees for windowed controls.
  RECT r{};
  GetWindowRect(form.Find<Panel>("PnlMain").Handle(), &r);
  // Converts the two corners of the rectangle from screen to client coordinates of the form; a
  // null source window stands for the screen.
  MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.top, 12);
  EXPECT_EQ(r.bottom, 253);
}

// The aligned heights are kept and the middle takes the loss. At height 260 Panel12 starts at 249
// and PnlBottom at 213, so PnlMain runs from 12 to 213. That is 201 high, and one pixel of bevel
// on each side leaves the image 1 to 200.
TEST_F(CoreLayout, ResizingTheFormRealignsItsControls) {
  form.SetClientSize(350, 260);
  EXPECT_EQ(form.Find<Panel>("Panel12").BoundsRect(), (Rect{0, 249, 350, 260}));
  EXPECT_EQ(form.Find<Panel>("PnlMain").BoundsRect(), (Rect{0, 12, 350, 213}));
  EXPECT_EQ(form.Find<Image>("Img").BoundsRect(), (Rect{1, 1, 349, 200}));
}

// Font and colour are inherited separately. PnlBottom is given only a font, so its label takes the
// font from it but the colour from the form, through the panel.
TEST_F(CoreLayout, FontsAndColoursComeFromTheParentUnlessGiven) {
  EXPECT_EQ(form.Find<Panel>("PnlMain").Color(), kWindowColour);
  EXPECT_EQ(form.Find<Panel>("Panel12").Color(), kMint);
  EXPECT_EQ(form.Find<Label>("LblHnit").GetFont(), kHintFont); // its parent's font
  EXPECT_EQ(form.Find<Label>("LblHnit").Color(), kWindowColour);
  EXPECT_EQ(form.Find<Panel>("PnlMain").GetFont(), Font{});
  EXPECT_TRUE(form.Find<Label>("Bold").GetFont().Bold);
  EXPECT_EQ(form.Find<Edit>("Ed").GetFont().Height, 20);
  EXPECT_EQ(form.Find<ListBox>("Lb").Color(), clWindow); // list boxes keep the window colour
}

TEST_F(CoreLayout, PropertiesAndContentsAreSet) {
  auto& lbl = form.Find<Label>("LblHnit");
  EXPECT_TRUE(lbl.WordWrap);
  EXPECT_EQ(lbl.Alignment, TextAlign::Center);
  EXPECT_EQ(form.Find<Label>("Bold").Caption(), "2");
  EXPECT_FALSE(form.Find<Image>("Img").Picture.Empty());
  EXPECT_EQ(form.Find<SpeedButton>("Btn").Glyph.Width(), 17);
  EXPECT_EQ(form.Find<SpeedButton>("Btn").Hint, "放大图片");
  auto& lb = form.Find<ListBox>("Lb");
  EXPECT_EQ(lb.Items().ToVector(), (std::vector<std::string>{"剪贴颜色数值", "剪贴颜色样图"}));
  EXPECT_EQ(lb.Popup, &form.FindMenu("PmFav"));
  EXPECT_EQ(form.FindMenu("PmFav").Item("N2").Caption, "删除收藏的颜色");
  auto& cb = form.Find<ComboBox>("Cb");
  EXPECT_EQ(cb.Items().Count(), 6);
  // The given text "RGB " equals the second item, yet no item becomes selected. Setting the text
  // and choosing an item are different things.
  EXPECT_EQ(cb.ItemIndex(), -1);
  EXPECT_EQ(cb.Text(), "RGB ");
  EXPECT_EQ(form.Find<Edit>("Ed").Text(), "_____");
  EXPECT_EQ(form.Find<ScrollBar>("Sb").Position(), 7);
  EXPECT_EQ(GetScrollPos(form.Find<ScrollBar>("Sb").Handle(), SB_CTL), 7);
  // Asked from the native control, which shows that the range in the table reached it.
  EXPECT_EQ(SendMessageW(form.Find<TrackBar>("Slider").Handle(), TBM_GETRANGEMAX, 0, 0), 4);
  EXPECT_FALSE(form.Find<Panel>("Gone").Visible());
  EXPECT_FALSE(IsWindowVisible(form.Find<Panel>("Gone").Handle()));
  // An enabled timer runs as soon as the form is made, although the form has not been shown.
  EXPECT_TRUE(form.FindTimer("On").Running());
  EXPECT_FALSE(form.FindTimer("Off").Running());
  EXPECT_EQ(form.FindTimer("Off").Interval(), 25u);
}

// The image has no window of its own, so it is missing from the child chain. Gone is the last row
// and therefore the first child; being hidden doesn't take it out of the order. WS_CLIPCHILDREN
// keeps the panel from painting over its windowed children.
TEST_F(CoreLayout, WindowedControlsAreStackedInLayoutOrderAbovePaintedOnes) {
  // Later in the layout is higher: the first child window is the topmost.
  HWND main = form.Find<Panel>("PnlMain").Handle();
  HWND top = GetWindow(main, GW_CHILD);
  EXPECT_EQ(top, form.Find<Panel>("Gone").Handle());
  EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), form.Find<TrackBar>("Slider").Handle());
  EXPECT_TRUE(GetWindowLongPtrW(main, GWL_STYLE) & WS_CLIPCHILDREN);
}

// Changes made by the program must stay silent, otherwise a handler that sets the text itself
// would call itself again. Each user action reports once: the arrow key raises the count to 1 and
// the typed letter to 2.
TEST_F(CoreLayout, ComboBoxReportsTheUsersChangesOnly) {
  auto& cb = form.Find<ComboBox>("Cb");
  int changes = 0;
  cb.OnChange = [&] { ++changes; };
  cb.SetItemIndex(0);
  cb.SetText("HEX");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(cb.Text(), "HEX");
  form.Show();
  // The user steps through the items with the arrow key in the edit field.
  cb.SetItemIndex(0);
  // The text field is a child window of the combo box, and the keys have to go to that child.
  HWND edit = FindWindowExW(cb.Handle(), nullptr, L"Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  SetFocus(edit);
  SendMessageW(edit, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(cb.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  // And types in it.
  SendMessageW(edit, WM_CHAR, 'x', 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(CoreLayout, ReadOnlyEditsTakeTheirOwnColours) {
  auto& ed = form.Find<Edit>("Ed");
  ed.SetReadOnly(true);
  EXPECT_TRUE(GetWindowLongPtrW(ed.Handle(), GWL_STYLE) & ES_READONLY);
  ed.SetColor(0x0000FF);
  ed.SetFontColor(0xFFFFFF);
  form.Show();
  HDC dc = GetDC(ed.Handle());
  // A read-only edit asks its parent with WM_CTLCOLORSTATIC.
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(ed.Handle()), WM_CTLCOLORSTATIC,
                                                           reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(ed.Handle())));
  // The parent answers with a background brush and sets both colours on the device context it was
  // given. The values have red in the lowest byte, so 0x0000FF is red.
  EXPECT_NE(brush, nullptr);
  EXPECT_EQ(GetBkColor(dc), 0x0000FFu);
  EXPECT_EQ(GetTextColor(dc), 0xFFFFFFu);
  ReleaseDC(ed.Handle(), dc);
  // What it really shows: its colour, past the end of its text.
  InvalidateRect(ed.Handle(), nullptr, TRUE);
  UpdateWindow(ed.Handle());
  // The edit is 200 wide and its five underscores end long before x = 190, so this pixel shows
  // pure background.
  EXPECT_EQ(coretest::ScreenPixel(ed.Handle(), 190, 12), 0x0000FFu);
  EXPECT_FALSE(GetWindowLongPtrW(ed.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE); // no border
}

TEST_F(CoreLayout, WindowedControlsShowTheirHints) {
  auto& lb = form.Find<ListBox>("Lb");
  // The mouse move is sent before the tooltip is looked up. The tool is registered under the
  // control's window handle, which is why the handle serves as the id.
  SendMessageW(lb.Handle(), WM_MOUSEMOVE, 0, coretest::Point(5, 5));
  HWND parent = GetParent(lb.Handle());
  const auto id = reinterpret_cast<UINT_PTR>(lb.Handle());
  HWND tip = coretest::TooltipWith(parent, id);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(coretest::TipText(parent, tip, id, TTF_IDISHWND), L"自动把颜色数值或颜色样图放入剪贴板");
  // The combo box has no hint: no tool.
  EXPECT_EQ(coretest::TooltipWith(parent, reinterpret_cast<UINT_PTR>(form.Find<ComboBox>("Cb").Handle())),
            nullptr);
}

// The rows are removed so that the pixel at 20, 10 can't fall on text. The colour is resolved
// first, because a screen pixel is a plain RGB value.
TEST_F(CoreLayout, ListBoxesShowTheirColourBelowTheLastRow) {
  auto& lb = form.Find<ListBox>("Lb");
  lb.SetColor(kMint);
  lb.Items().Clear();
  form.Show();
  UpdateWindow(lb.Handle());
  EXPECT_EQ(coretest::ScreenPixel(lb.Handle(), 20, 10), ResolveColor(kMint));
}

} // namespace

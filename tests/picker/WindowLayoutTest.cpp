// The main window's layout: the data itself, and the window it builds before the creation handler
// moves and resizes it.
#include "PickerFixture.h"
#include "platform/Layout.h"
#include "platform/Timer.h"
#include <memory>
#include <set>

namespace picker_test {
namespace {

// The set holds only the names already passed, and the parent is looked up before the control adds
// its own name. A control therefore fails if its parent is listed later, is missing from the list,
// or is the control itself. An empty parent name skips the lookup.
TEST(WindowLayout, ParentsComeBeforeTheirChildrenAndNamesAreUnique) {
  std::set<std::string_view> seen;
  for (const auto& c : picker::TinzoraLayout().Controls) {
    if (!c.Parent.empty()) {
      EXPECT_TRUE(seen.count(c.Parent)) << c.Name << " before its parent " << c.Parent;
    }
    // insert gives false in second when the name is already in the set, so the second of two equal
    // names is the one reported.
    EXPECT_TRUE(seen.insert(c.Name).second) << c.Name << " twice";
  }
}

TEST(WindowLayout, EveryPictureIsAResourceOfTheProgram) {
  int pictures = 0;
  for (const auto& c : picker::TinzoraLayout().Controls) {
    if (c.P.Picture.empty()) continue;
    ++pictures;
    const std::string name(c.P.Picture);
    EXPECT_TRUE(platform::HasResource(name, "jpeg") || platform::HasResource(name, "bmp"))
        << c.Name << ": " << name;
  }
  // The loop expects nothing of a control without a picture, so a layout with no pictures at all
  // would pass if this count were not checked.
  EXPECT_GT(pictures, 0);
}

// The window as the layout makes it, before any creation handler runs.
class DesignedWindow : public PickerFixture {
protected:
  void SetUp() override {
    PickerFixture::SetUp();
    window = std::make_unique<picker::TFrmTinzora>(nullptr);
    window->OnDestroy = nullptr; // never created, so nothing to save
  }
  void TearDown() override {
    // The window goes before the base fixture is torn down; left to the unique_ptr, it would live
    // until the fixture object itself is destroyed, which is after TearDown.
    window.reset();
    PickerFixture::TearDown();
  }
  std::unique_ptr<picker::TFrmTinzora> window;
};

struct Placed {
  const char* name;
  int left, top, width, height;
};

TEST_F(DesignedWindow, AlignedControlsTakeTheirDesignedPlaces) {
  RECT client{};
  ASSERT_TRUE(GetClientRect(window->Handle(), &client));
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  EXPECT_EQ(client.right, 625);
  EXPECT_EQ(client.bottom, 559);
  // The places depend on one another. Down the window, 12 (PnlTop) + 500 (SbCenter) + 36
  // (PnlBottom) + 11 (Panel12) = 559; across it, 7 (ImgLeft) + 605 (SbCenter) + 13 (ImgRight) =
  // 625. A new size for one of them needs new numbers for its neighbours too.
  const Placed expected[] = {
      {"PnlTop", 0, 0, 625, 12},
      {"ImgTopRight", 612, 0, 13, 12},
      {"Panel12", 0, 548, 625, 11},
      {"PnlBottom", 0, 512, 625, 36},
      {"LblHnit", 7, 0, 605, 36},
      {"ImgLeft", 0, 12, 7, 500},
      {"ImgRight", 612, 12, 13, 500},
      {"SbCenter", 7, 12, 605, 500},
      {"SbAvert", 0, 0, 605, 60},
      {"Image48", 0, 0, 605, 60},
      {"WebBrowserTop", -1000, -1000, 300, 150},
      {"SbMain", 0, 60, 605, 440},
      {"PnlTopPan", 0, 0, 605, 145},
      {"Panel6", 318, 1, 286, 143},
      {"LbFavColor", 9, 29, 270, 99},
      {"PnlZoom", 1, 1, 317, 143},
      {"PnlColorPlatte", 1, 1, 317, 143},
      {"ImgZoom", 0, 0, 235, 107},
      {"Panel2", 0, 145, 605, 295},
      {"Panel4", 0, 0, 605, 34},
      {"LblCurVal", 101, 4, 340, 23},
      {"Panel3", 368, 34, 237, 261},
      {"Panel5", 0, 34, 368, 261},
      {"LbColors", 9, 27, 352, 219},
      {"Panel7", 0, 246, 368, 15},
      {"BtnAlwaysOnTop", 13, 204, 102, 24},
      {"SbB", 50, 101, 185, 20},
      {"ImgCopy", 174, 10, 51, 25},
  };
  for (const auto& e : expected) {
    const platform::Control* c = window->FindControl(e.name);
    // ASSERT ends the test at the first name not found, because the next line dereferences the
    // pointer.
    ASSERT_NE(c, nullptr) << e.name;
    // The table gives sizes but Rect takes edges: ImgRight becomes 612, 12, 625, 512. The
    // parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(c->BoundsRect(), (platform::Rect{e.left, e.top, e.left + e.width, e.top + e.height})) << e.name;
  }
}

TEST_F(DesignedWindow, ControlsStartAsTheLayoutSays) {
  auto& w = *window;
  EXPECT_EQ(w.Color(), 16710389);
  EXPECT_EQ(w.LblCurVal.Text(), "_____");
  EXPECT_EQ(w.LblCurVal.Color(), platform::clWindow);
  EXPECT_EQ(w.LblCurVal.GetFont().Height, 20);
  EXPECT_EQ(w.CbColorValType.Text(), "RGB ");
  // The box shows a text while no entry is selected: "RGB ", trailing space included, equals the
  // second entry, yet the index stays -1.
  EXPECT_EQ(w.CbColorValType.ItemIndex(), -1);
  EXPECT_EQ(w.CbColorValType.Items().ToVector(),
            (std::vector<std::string>{"HTML", "RGB ", "Delphi", "HSL(Win)", "HEX", "HSV/HSB"}));
  EXPECT_EQ(w.LbPasteType.Items().ToVector(), (std::vector<std::string>{"剪贴颜色数值", "剪贴颜色样图"}));
  EXPECT_EQ(w.LbPasteType.ItemIndex(), -1);
  EXPECT_EQ(w.LbPasteType.GetFont().Height, 13);
  EXPECT_TRUE(w.LbColors.MultiSelect);
  EXPECT_TRUE(w.LbFavColor.MultiSelect);
  EXPECT_EQ(w.LbColors.ItemHeight, 16);
  // Addresses are compared, so it must be the window's own menu object and not another with the
  // same items.
  EXPECT_EQ(w.LbFavColor.Popup, &w.PmFav);
  EXPECT_EQ(w.PmFav.Item("N2").Caption, "删除收藏的颜色");
  EXPECT_FALSE(w.ImgCopy.Visible());
  EXPECT_FALSE(w.Find<platform::GroupBox>("GroupBox1").Visible());
  EXPECT_TRUE(w.PnlZoom.Visible());
  EXPECT_TRUE(w.PnlColorPlatte.Visible());
  EXPECT_EQ(w.Slider.Position(), 1);
  EXPECT_EQ(w.SbR.Max, 255);
  EXPECT_EQ(w.LblZoomBei.Caption(), "2");
  EXPECT_TRUE(w.LblZoomBei.GetFont().Bold);
  EXPECT_EQ(w.LblHnit.Caption(), "");
  EXPECT_EQ(w.LblHnit.GetFont().Color, 255);
  EXPECT_EQ(w.LblHnit.GetFont().Height, 12);
  EXPECT_FALSE(w.BtnAddFav.Flat);
  EXPECT_TRUE(w.BtnCopy.Flat);
  EXPECT_EQ(w.BtnCopy.Hint, "复制颜色");
  EXPECT_TRUE(ShowsFace(w.BtnColorPre.Glyph, "NCCOLORPRE"));
  EXPECT_TRUE(ShowsFace(w.BtnAlwaysOnTop.Glyph, "CALWAYSONTOP"));
  for (auto* b : {&w.BtnStartGetColor, &w.BtnColorPre, &w.BtnAlwaysOnTop})
    EXPECT_EQ(b->Tag, 0) << b->Name();
}

struct TimerCase {
  const char* name;
  unsigned interval;
  bool enabled;
};

TEST_F(DesignedWindow, TimersAsTheLayoutSays) {
  // Two of the five start switched on, so a test that pumps messages may get their ticks in
  // between unless it stops them first, as StopTimers does.
  const TimerCase timers[] = {{"TimerGetColor", 1000, true},
                              {"TimerShowZoom", 25, false},
                              {"TimerFirstRun", 1000, true},
                              {"TimerRunAvert", 120000, false},
                              {"TimerCheckTopBrowser", 1000, false}};
  for (const auto& t : timers) {
    const auto& timer = window->FindTimer(t.name);
    EXPECT_EQ(timer.Interval(), t.interval) << t.name;
    EXPECT_EQ(timer.Enabled(), t.enabled) << t.name;
  }
}

// Which handler each event runs is seen by its effect (WindowEventsTest.cpp); here, that the
// exception event is bound and that no control but those has a click handler.
TEST_F(DesignedWindow, NoOtherClickIsHandled) {
  auto& w = *window;
  // This handler sits on the application object, not on the window. The check tells that something
  // is bound, not what.
  EXPECT_TRUE(platform::App().OnException);
  const std::set<std::string_view> clicked{
      "SpeedButton9", "BtnStartGetColor", "BtnColorPre", "BtnAlwaysOnTop", "BtnCopy",   "LbPasteType",
      "LbColors",     "BtnClear",         "BtnOpen",     "BtnSaveAs",      "BtnZoomIn", "BtnZoomout",
      "BtnAddFav",    "LbFavColor",       "BtnClearFav", "BtnRadomColor",  "BtnOther",  "BtnAbout"};
  int others = 0;
  for (const auto& c : picker::TinzoraLayout().Controls) {
    const platform::Control* control = w.FindControl(std::string(c.Name));
    ASSERT_NE(control, nullptr) << c.Name;
    // This fails both ways: for a listed control without a click handler and for an unlisted one
    // that has one.
    EXPECT_EQ(static_cast<bool>(control->OnClick), clicked.count(c.Name) == 1) << c.Name;
    others += clicked.count(c.Name) == 1 ? 0 : 1;
  }
  // More than 50 controls must have been checked for having no handler, so a layout cut down to
  // little more than the clickable controls does not pass.
  EXPECT_GT(others, 50);
}

} // namespace
} // namespace picker_test

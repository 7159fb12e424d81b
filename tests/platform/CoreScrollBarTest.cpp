/*
 * Builds a form with one scroll bar and drives the bar from two sides: through its setter, and
 * through the scroll and key messages that user input would cause. After a step the tests compare
 * up to three things that have to agree: the position the object reports, the position the native
 * control holds, and how often OnChange ran. Tables of cases cover clamping and the scroll codes.
 * A second layout with a panel and a list box checks where the focus goes when the bar or its
 * panel is hidden.
 */
#include "CoreTestSupport.h"
#include "platform/ScrollBar.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;
using coretest::TestForm;

namespace {

const ControlSpec kBarControls[] = {
    {.Name = "Bar",
     .Type = Kind::ScrollBar,
     .Left = 50,
     .Top = 38,
     .Width = 185,
     .Height = 20,
     .P = {.Min = 0, .Max = 255, .Position = 0}},
};
const LayoutSpec kBarLayout{
    .Caption = "bars", .ClientWidth = 300, .ClientHeight = 100, .Controls = kBarControls};

class CoreScrollBar : public testing::Test {
protected:
  CoreScrollBar() : form(nullptr, kBarLayout), bar(form.Find<ScrollBar>("Bar")) {
    // The handler reads the position while it runs, so seen shows what a handler would find, not
    // what holds after the setter has returned.
    bar.OnChange = [this] {
      ++changes;
      seen.push_back(bar.Position());
    };
  }
  // The position the native bar shows.
  int NativePosition() const {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    GetScrollInfo(bar.Handle(), SB_CTL, &si);
    return si.nPos;
  }
  // A step as the native bar reports it to its parent.
  void UserStep(WORD code) {
    // The scroll code goes in the low word and the bar's handle in lParam, which tells the parent
    // which bar moved. SendMessageW returns only after the message is handled, so a test can check
    // the result on the next line.
    SendMessageW(form.Handle(), WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(bar.Handle()));
  }
  void StartAt(int p) {
    // Moving to the start position may itself run OnChange, so the counters are cleared after it,
    // not before. From then on they count only what the test does.
    bar.SetPosition(p);
    changes = 0;
    seen.clear();
  }

  // Must stay declared before bar: members are initialised in declaration order, and bar is a
  // reference found inside form.
  TestForm form;
  ScrollBar& bar;
  int changes = 0;
  std::vector<int> seen;
};

TEST_F(CoreScrollBar, LayoutGivesRangeAndPositionWithPageSizeZero) {
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(bar.Handle(), SB_CTL, &si));
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, 255);
  // A native bar can reach nMax - nPage + 1 at most when it has a page size; a page of 10 would
  // stop it at 246. With zero the whole range up to 255 can be reached.
  EXPECT_EQ(si.nPage, 0u);
  EXPECT_EQ(si.nPos, 0);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(CoreScrollBar, NewPositionRunsOnChangeOnceBeforeTheSetterReturns) {
  bar.SetPosition(128);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], 128); // the handler already sees the new position
  EXPECT_EQ(NativePosition(), 128);
}

TEST_F(CoreScrollBar, SettingThePositionItHasRunsNothing) {
  StartAt(40);
  bar.SetPosition(40);
  EXPECT_EQ(changes, 0);
}

struct SetCase {
  const char* name;
  int start, set, position, changes;
};
// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.name;
}

// The base is already a testing::Test, so the parameter is mixed in through WithParamInterface;
// TestWithParam would add a second Test base.
class CoreScrollBarSet : public CoreScrollBar, public testing::WithParamInterface<SetCase> {};

TEST_P(CoreScrollBarSet, ClampsToTheRange) {
  const SetCase& c = GetParam();
  StartAt(c.start);
  bar.SetPosition(c.set);
  EXPECT_EQ(bar.Position(), c.position);
  EXPECT_EQ(NativePosition(), c.position);
  EXPECT_EQ(changes, c.changes);
}

// The change count depends on the clamped value, not the requested one: 300 becomes 255, which is
// a change from 0 but none from 255.
INSTANTIATE_TEST_SUITE_P(Table, CoreScrollBarSet,
                         testing::Values(SetCase{"AboveMaxFromBelow", 0, 300, 255, 1},
                                         SetCase{"AboveMaxAtMax", 255, 300, 255, 0},
                                         SetCase{"BelowMinAtMin", 0, -5, 0, 0},
                                         SetCase{"BelowMinFromAbove", 10, -5, 0, 1}));

struct StepCase {
  const char* name;
  int start;
  WORD code;
  int position, changes;
};
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class CoreScrollBarStep : public CoreScrollBar, public testing::WithParamInterface<StepCase> {};

TEST_P(CoreScrollBarStep, EachUserStepRunsOnChangeOncePerNewPosition) {
  const StepCase& c = GetParam();
  StartAt(c.start);
  UserStep(c.code);
  EXPECT_EQ(bar.Position(), c.position);
  EXPECT_EQ(NativePosition(), c.position);
  EXPECT_EQ(changes, c.changes);
}

// With page size zero a page step moves by one, like a line step: 10 becomes 11 or 9. Steps at
// either end, and the code that only closes a scroll, leave both the position and the count alone.
INSTANTIATE_TEST_SUITE_P(Table, CoreScrollBarStep,
                         testing::Values(StepCase{"LineRightAtTheEnd", 255, SB_LINERIGHT, 255, 0},
                                         StepCase{"LineLeftAtTheStart", 0, SB_LINELEFT, 0, 0},
                                         StepCase{"LineRight", 10, SB_LINERIGHT, 11, 1},
                                         StepCase{"LineLeft", 10, SB_LINELEFT, 9, 1},
                                         StepCase{"PageRightIsOne", 10, SB_PAGERIGHT, 11, 1},
                                         StepCase{"PageLeftIsOne", 10, SB_PAGELEFT, 9, 1},
                                         StepCase{"Home", 10, SB_LEFT, 0, 1},
                                         StepCase{"End", 10, SB_RIGHT, 255, 1},
                                         StepCase{"EndAtTheEnd", 255, SB_RIGHT, 255, 0},
                                         StepCase{"HomeAtTheStart", 0, SB_LEFT, 0, 0},
                                         StepCase{"EndOfScrolling", 10, SB_ENDSCROLL, 10, 0}));

TEST_F(CoreScrollBar, ArrowKeysOnTheFocusedBarStepIt) {
  form.Show();
  StartAt(10);
  SetFocus(bar.Handle());
  // The key goes to the bar itself, so this covers the path from key to scroll step. Right moves
  // 10 to 11 and End moves 11 to 255, which makes two changes.
  SendMessageW(bar.Handle(), WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(bar.Position(), 11);
  SendMessageW(bar.Handle(), WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(bar.Position(), 255);
  EXPECT_EQ(changes, 2);
}

TEST_F(CoreScrollBar, FailureOfTheHandlerOnAUserStepGoesToTheApplication) {
  int reported = 0;
  App().OnException = [&](std::exception_ptr) { ++reported; };
  bar.OnChange = [] { throw std::runtime_error("handler failed"); };
  UserStep(SB_LINERIGHT);
  // The application object outlives this test and the lambda refers to a local, so it is taken out
  // before the checks.
  App().OnException = nullptr;
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(bar.Position(), 1); // the step itself stays
}

// A bar in a panel, as the palette's bars are, and another control that may hold the focus.
const ControlSpec kPanelControls[] = {
    {.Name = "Panel", .Type = Kind::Panel, .Left = 0, .Top = 0, .Width = 300, .Height = 60},
    {.Name = "Bar",
     .Type = Kind::ScrollBar,
     .Parent = "Panel",
     .Left = 50,
     .Top = 20,
     .Width = 185,
     .Height = 20,
     .P = {.Min = 0, .Max = 255, .Position = 10}},
    {.Name = "Other", .Type = Kind::ListBox, .Left = 0, .Top = 70, .Width = 100, .Height = 30},
};
const LayoutSpec kPanelLayout{
    .Caption = "panel", .ClientWidth = 300, .ClientHeight = 100, .Controls = kPanelControls};

// Hidden itself or with its panel, the bar gives the focus to the form: the keys no longer reach it.
class CoreScrollBarHidden : public testing::TestWithParam<const char*> {};

TEST_P(CoreScrollBarHidden, GivesTheFocusToTheFormAndTakesNoKeys) {
  TestForm form(nullptr, kPanelLayout);
  auto& bar = form.Find<ScrollBar>("Bar");
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  form.Show();
  SetFocus(bar.Handle());
  // Without the focus on the bar at this point, the checks below would hold even if hiding did
  // nothing.
  ASSERT_EQ(GetFocus(), bar.Handle());
  form.Find<Control>(GetParam()).Hide();
  EXPECT_EQ(GetFocus(), form.Handle());
  // The focus is looked up anew for each key. Had the bar kept it, the first key alone would move
  // 10 to 11.
  for (WPARAM key : {VK_RIGHT, VK_NEXT, VK_END})
    SendMessageW(GetFocus(), WM_KEYDOWN, key, 0); // where the keyboard sends them
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bar.Position(), 10);
}

INSTANTIATE_TEST_SUITE_P(Hiding, CoreScrollBarHidden, testing::Values("Bar", "Panel"),
                         [](const auto& info) { return std::string(info.param); });

// The parameterised suite is registered with the prefix Hiding, so this plain test with the same
// suite name does not clash with its fixture.
TEST(CoreScrollBarHidden, HidingTakesNoFocusFromAControlOutsideIt) {
  TestForm form(nullptr, kPanelLayout);
  form.Show();
  HWND other = form.Find<WinControl>("Other").Handle();
  SetFocus(other);
  ASSERT_EQ(GetFocus(), other);
  form.Find<Control>("Panel").Hide();
  EXPECT_EQ(GetFocus(), other);
}

} // namespace

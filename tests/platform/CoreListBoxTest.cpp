/*
 * Drives three list boxes, one with multiple selection and handler-drawn rows, one with single
 * selection and one empty, and compares the wrapper's view with that of the native control. Input
 * is mostly sent straight to the window as messages, while OnClick handlers count what the user's
 * actions report. Drawing is checked by recording the canvas in the handler and by reading pixels
 * from the screen. Menu tests depend on a timer that runs inside the menu's own loop, notes where
 * the menu opened and closes it. The caret row and the selected rows are separate things in a
 * multi-select list, and many checks rest on that difference.
 */
#include "CoreTestSupport.h"
#include "platform/Encoding.h"
#include "platform/ListBox.h"
#include "platform/Menu.h"
#include "tests/Keys.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;
using coretest::TestForm;

namespace {

// Row height in pixels. The table, the mouse points, the pixel checks and the expected menu
// positions are all computed from it, so they change together.
constexpr int kRow = 16;
constexpr TColor kListColour = 16710389;
// The low byte is the Windows index of a system colour, 13 for COLOR_HIGHLIGHT and 14 for the text
// on it. The canvas is compared with these symbolic values, not with the RGB they resolve to.
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000D);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000E);

const ControlSpec kListControls[] = {
    {.Name = "Multi",
     .Type = Kind::ListBox,
     .Left = 10,
     .Top = 10,
     .Width = 200,
     .Height = 120,
     .P = {.Color = kListColour,
           .Items = {"a", "b", "c", "d", "e"},
           .MultiSelect = true,
           .OwnerDrawFixed = true,
           .ItemHeight = kRow,
           .Popup = "Pm"}},
    {.Name = "Single",
     .Type = Kind::ListBox,
     .Left = 220,
     .Top = 10,
     .Width = 87,
     .Height = 30,
     .P = {.TextFont = Font{.Height = 13},
           .Items = {"剪贴颜色数值", "剪贴颜色样图"},
           .Border = true,
           .ItemHeight = 13}},
    {.Name = "Empty",
     .Type = Kind::ListBox,
     .Left = 10,
     .Top = 140,
     .Width = 200,
     .Height = 60,
     .P = {.Color = kListColour, .MultiSelect = true, .OwnerDrawFixed = true, .ItemHeight = kRow}},
};
const MenuItemSpec kListMenu[] = {{"Pm", "N2", "删除收藏的颜色"}};
const LayoutSpec kListLayout{.Caption = "lists",
                             .ClientWidth = 320,
                             .ClientHeight = 220,
                             .Controls = kListControls,
                             .MenuItems = kListMenu};

class CoreListBox : public testing::Test {
protected:
  // The references are bound to controls inside the form, so the form has to be declared before
  // them and outlive them. The handlers count clicks separately for the two lists.
  CoreListBox()
      : form(nullptr, kListLayout), multi(form.Find<ListBox>("Multi")), single(form.Find<ListBox>("Single")),
        empty(form.Find<ListBox>("Empty")) {
    multi.OnClick = [this] { ++clicks; };
    single.OnClick = [this] { ++singleClicks; };
  }
  // A row's middle as the mouse gives it.
  static LPARAM Row(int i) { return coretest::Point(20, i * kRow + kRow / 2); }
  // Sends a full click, press and release, because the list reports a selection once the button is
  // up. Row 3 is hit in its middle, at y = 3 * 16 + 8 = 56. Extra key flags such as MK_CONTROL go
  // with both messages.
  void ClickRow(int i, WPARAM keys = 0) {
    SendMessageW(multi.Handle(), WM_LBUTTONDOWN, keys | MK_LBUTTON, Row(i));
    SendMessageW(multi.Handle(), WM_LBUTTONUP, keys, Row(i));
  }
  // Reads the rows from the native control, so that they can be compared with what Items() holds.
  // LB_GETTEXT takes no buffer size, so the rows used in these tests must stay below 256
  // characters.
  std::vector<std::string> NativeRows(const ListBox& l) const {
    std::vector<std::string> rows;
    const int n = static_cast<int>(SendMessageW(l.Handle(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      wchar_t buf[256] = {};
      SendMessageW(l.Handle(), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
      rows.push_back(Narrow(buf));
    }
    return rows;
  }

  TestForm form;
  ListBox& multi;
  ListBox& single;
  ListBox& empty;
  int clicks = 0, singleClicks = 0;
};

// LBS_NOTIFY matters most here: without it the native list would not tell its parent about
// selection changes. The single list has the client edge because its table entry sets Border, and
// the multi list has none.
TEST_F(CoreListBox, LayoutMakesTheNativeStyles) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(multi.Handle(), GWL_STYLE));
  EXPECT_TRUE(style & LBS_EXTENDEDSEL);
  EXPECT_TRUE(style & LBS_OWNERDRAWFIXED);
  EXPECT_TRUE(style & LBS_NOTIFY);
  EXPECT_EQ(SendMessageW(multi.Handle(), LB_GETITEMHEIGHT, 0, 0), kRow);
  EXPECT_FALSE(GetWindowLongPtrW(multi.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_TRUE(GetWindowLongPtrW(single.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(SendMessageW(single.Handle(), LB_GETITEMHEIGHT, 0, 0), 13);
  EXPECT_EQ(single.ItemIndex(), -1);
}

TEST_F(CoreListBox, RowsAreKeptAsUtf8AndShownAsTheSameText) {
  EXPECT_EQ(single.Items().ToVector(), (std::vector<std::string>{"剪贴颜色数值", "剪贴颜色样图"}));
  EXPECT_EQ(NativeRows(single), single.Items().ToVector());
  // After the insertion the rows are #FF0000, a, b, c, d, e, so deleting index 3 removes "c". Five
  // rows remain, and index 5 is the first one that can't be read.
  multi.Items().Insert(0, "#FF0000");
  multi.Items().Delete(3);
  EXPECT_EQ(NativeRows(multi), (std::vector<std::string>{"#FF0000", "a", "b", "d", "e"}));
  EXPECT_EQ(multi.Items().ToVector(), NativeRows(multi));
  EXPECT_THROW(multi.Items().Get(5), std::out_of_range);
  EXPECT_THROW(multi.Items().Insert(7, "x"), std::out_of_range);
}

TEST_F(CoreListBox, RowsReadKeepTheirBytesAndAreShownConvertedFromTheCodePage) {
  // "x" with a lone lead byte, UTF-8 bytes that code page 936 reads otherwise, and "颜色" in 936.
  const std::string text = "x\x81\r\n\xEF\xBF\xBD\r\n\xD1\xD5\xC9\xAB\r\n";
  multi.Items().SetText(text);
  // Three rows were read, so index 3 is one past the last and appends. The new row comes from the
  // program as UTF-8, while the rows before it keep the bytes they were read with.
  multi.Items().Insert(3, "剪贴");
  // The text written back is byte for byte what was read, with the added row converted to the code
  // page. Storing converted text instead would lose bytes that don't survive the round trip, such
  // as the lone lead byte.
  EXPECT_EQ(multi.Items().Text(), text + Utf8ToAnsi("剪贴") + "\r\n");
  EXPECT_EQ(multi.Items().Stored(0), "x\x81");
  const auto shown = NativeRows(multi);
  ASSERT_EQ(shown.size(), 4u);
  // Only the first letter is checked, because what a lone lead byte turns into is left to the
  // conversion.
  EXPECT_EQ(shown[0].substr(0, 1), "x");
  EXPECT_EQ(shown[2], "颜色");
  EXPECT_EQ(shown[3], "剪贴");
  EXPECT_EQ(multi.Items().Get(2), "颜色");
  EXPECT_EQ(multi.Items().Get(3), "剪贴");
}

// The caret is put on row 2 while rows 1 and 3 are selected. ItemIndex has to answer 2, so callers
// that want the selected rows must ask Selected for each one.
TEST_F(CoreListBox, ItemIndexOfAMultiSelectListIsTheCaretRow) {
  // The low word is the first row and the high word the last, so equal values select a single row.
  SendMessageW(multi.Handle(), LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 1));
  SendMessageW(multi.Handle(), LB_SELITEMRANGE, TRUE, MAKELPARAM(3, 3));
  SendMessageW(multi.Handle(), LB_SETCARETINDEX, 2, FALSE);
  EXPECT_EQ(multi.ItemIndex(), 2); // a row that is not selected
  EXPECT_TRUE(multi.Selected(1));
  EXPECT_FALSE(multi.Selected(2));
  EXPECT_TRUE(multi.Selected(3));
  EXPECT_EQ(multi.SelCount(), 2);
}

// A plain click selects its row alone and a Ctrl+click adds or removes one. OnClick runs in all
// three cases, also when a row is taken out, so a handler can't assume that the caret row is
// selected.
TEST_F(CoreListBox, ClicksAndCtrlClicksSelectAndRunOnClickEach) {
  ClickRow(1);
  ClickRow(3, MK_CONTROL);
  EXPECT_EQ(multi.ItemIndex(), 3);
  EXPECT_TRUE(multi.Selected(1));
  EXPECT_TRUE(multi.Selected(3));
  EXPECT_EQ(multi.SelCount(), 2);
  EXPECT_EQ(clicks, 2);
  // Ctrl+click on a selected row takes it out; the caret stays on it.
  ClickRow(1, MK_CONTROL);
  EXPECT_FALSE(multi.Selected(1));
  EXPECT_EQ(multi.ItemIndex(), 1);
  EXPECT_EQ(clicks, 3);
}

// A handler that changes the list must not be called again by its own change.
TEST_F(CoreListBox, ProgrammaticChangesRunNoClick) {
  multi.SetItemIndex(2);
  multi.SetSelected(0, true);
  multi.SetSelected(4, true);
  multi.Items().Insert(0, "z");
  multi.Items().Delete(0);
  multi.DeleteSelected();
  multi.Items().Clear();
  single.SetItemIndex(1);
  single.SetSelected(1, false);
  // Delivers anything still queued, so a late notification would be counted before the checks.
  coretest::Pump();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(singleClicks, 0);
}

// In a multi-select list this moves the caret and selects nothing. In a single-select list the
// index is the selection, and -1 clears it.
TEST_F(CoreListBox, SetItemIndexMovesTheCaretOrTheSelection) {
  multi.SetItemIndex(4);
  EXPECT_EQ(multi.ItemIndex(), 4);
  EXPECT_EQ(multi.SelCount(), 0);
  single.SetItemIndex(1);
  EXPECT_EQ(single.ItemIndex(), 1);
  EXPECT_TRUE(single.Selected(1));
  single.SetItemIndex(-1);
  EXPECT_EQ(single.ItemIndex(), -1);
}

TEST_F(CoreListBox, ArrowKeysMoveTheCaretAndRunOnClick) {
  form.Show();
  ClickRow(1);
  // The click that placed the caret was counted too, so the counter starts again before the key is
  // sent.
  clicks = 0;
  SetFocus(multi.Handle());
  SendMessageW(multi.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(multi.ItemIndex(), 2);
  EXPECT_TRUE(multi.Selected(2));
  EXPECT_EQ(clicks, 1);
}

TEST_F(CoreListBox, KeyDownHandlerRunsFirstAndMayTakeTheKey) {
  form.Show();
  ClickRow(1);
  clicks = 0;
  std::vector<WORD> keys;
  // The key comes by reference. Setting it to 0 takes it away from the list: Down leaves the caret
  // on row 1, while Up is left alone and moves it to row 0.
  multi.OnKeyDown = [&](WORD& key, ShiftState) {
    keys.push_back(key);
    if (key == VK_DOWN) key = 0;
  };
  SetFocus(multi.Handle());
  SendMessageW(multi.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(multi.ItemIndex(), 1); // taken by the handler: the list did not move
  EXPECT_EQ(clicks, 0);
  SendMessageW(multi.Handle(), WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(multi.ItemIndex(), 0); // left alone: the list's own handling follows
  EXPECT_EQ(keys, (std::vector<WORD>{VK_DOWN, VK_UP}));
}

// Removes b and d, rows 1 and 3. Each deletion shifts the rows after it: taking row 1 and then row
// 3 by their old numbers would remove e instead of d.
TEST_F(CoreListBox, DeleteSelectedLeavesTheOthersInOrder) {
  multi.SetSelected(1, true);
  multi.SetSelected(3, true);
  multi.DeleteSelected();
  EXPECT_EQ(multi.Items().ToVector(), (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_EQ(NativeRows(multi), multi.Items().ToVector());
  EXPECT_EQ(multi.SelCount(), 0);
  multi.DeleteSelected(); // nothing selected: nothing goes
  EXPECT_EQ(multi.Items().Count(), 3);
}

// The click lands on row 0, which is neither selected nor the caret row. The popup acts on the
// current selection, so the right click must not change it.
TEST_F(CoreListBox, RightClickWithAPopupKeepsTheSelection) {
  multi.SetSelected(1, true);
  multi.SetSelected(3, true);
  multi.SetItemIndex(3);
  int chosen = 0;
  form.FindMenu("Pm").Item("N2").OnClick = [&] { ++chosen; };
  form.Show();
  // The menu's own loop reads these: it moves to the first item and chooses it.
  PostMessageW(multi.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(multi.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(multi.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, Row(0));
  // The menu opens while this message is handled and runs its own loop until a choice is made. The
  // two keys are queued beforehand because the test can't send anything until the call returns.
  SendMessageW(multi.Handle(), WM_RBUTTONUP, 0, Row(0));
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(multi.Selected(1));
  EXPECT_FALSE(multi.Selected(0));
  EXPECT_TRUE(multi.Selected(3));
  EXPECT_EQ(multi.ItemIndex(), 3);
  EXPECT_EQ(clicks, 0);
}

// What the canvas held when the draw handler was entered, together with the state flags passed to
// it.
struct Drawn {
  TColor brush, text;
  UINT state;
  std::string face;
};

TEST_F(CoreListBox, RowsAreDrawnOnACanvasSetToTheListOrSelectionColours) {
  std::map<int, Drawn> drawn;
  // The colours are noted before the handler draws, since the list has to set up the canvas
  // beforehand. A row drawn more than once overwrites its entry, so the last painting counts.
  multi.OnDrawItem = [&](ListBox& l, int index, const Rect& r, UINT state) {
    Canvas& c = l.GetCanvas();
    drawn[index] = Drawn{c.BrushColor, c.CanvasFont.Color, state, c.CanvasFont.Name};
    c.FillRect(r);
  };
  multi.SetSelected(1, true);
  form.Show();
  InvalidateRect(multi.Handle(), nullptr, TRUE);
  UpdateWindow(multi.Handle());
  // Looked up with count, because the [] below would quietly add a blank entry for a row that was
  // never drawn.
  ASSERT_TRUE(drawn.count(0) && drawn.count(1));
  EXPECT_EQ(drawn[0].brush, kListColour);
  EXPECT_EQ(drawn[0].text, multi.GetFont().Color);
  EXPECT_EQ(drawn[0].face, multi.GetFont().Name);
  EXPECT_FALSE(drawn[0].state & ODS_SELECTED);
  EXPECT_EQ(drawn[1].brush, clHighlight);
  EXPECT_EQ(drawn[1].text, clHighlightText);
  EXPECT_TRUE(drawn[1].state & ODS_SELECTED);
}

// The handler paints each row fully green, so any other colour must have been added after it. A
// frame drawn before the handler would be covered.
TEST_F(CoreListBox, FocusRectangleIsDrawnOverTheFocusedRowAfterTheHandler) {
  constexpr COLORREF green = RGB(0, 200, 0);
  multi.OnDrawItem = [&](ListBox& l, int, const Rect& r, UINT) {
    Canvas& c = l.GetCanvas();
    c.BrushColor = static_cast<TColor>(green);
    c.FillRect(r);
  };
  form.Show();
  SetFocus(multi.Handle());
  multi.SetItemIndex(2);
  InvalidateRect(multi.Handle(), nullptr, TRUE);
  UpdateWindow(multi.Handle());
  coretest::Pump();
  // The dotted frame runs along the row's edge; the middle keeps the handler's fill.
  int framed = 0;
  for (int x = 0; x < 40; ++x)
    if (coretest::ScreenPixel(multi.Handle(), x, 2 * kRow) != green) ++framed;
  // The frame is dotted, so some pixels along the top edge of row 2, at y = 32, stay green. One
  // differing pixel is enough, while the top edge of row 0 must have none.
  EXPECT_GT(framed, 0);
  EXPECT_EQ(coretest::ScreenPixel(multi.Handle(), 20, 2 * kRow + kRow / 2), green);
  for (int x = 0; x < 40; ++x)
    EXPECT_EQ(coretest::ScreenPixel(multi.Handle(), x, 0), green) << x;
}

// With no rows there is no item to draw, yet the focus must still be visible. The frame appears
// where the first row would be, 16 high, so y = 40 shows plain background.
TEST_F(CoreListBox, EmptyListWithTheFocusShowsAFocusRectangle) {
  form.Show();
  SetFocus(empty.Handle());
  InvalidateRect(empty.Handle(), nullptr, TRUE);
  UpdateWindow(empty.Handle());
  coretest::Pump();
  const COLORREF back = ResolveColor(kListColour);
  int framed = 0;
  for (int x = 0; x < 40; ++x)
    if (coretest::ScreenPixel(empty.Handle(), x, 0) != back) ++framed;
  EXPECT_GT(framed, 0);
  EXPECT_EQ(coretest::ScreenPixel(empty.Handle(), 20, 40), back); // below the row: the list's colour
}

// Where the popup menu opened, read by a thread timer inside the menu's own loop, which then
// closes it without a choice.
class MenuPlace {
public:
  // The place is cleared first, so that one found by an earlier test can't be taken for this one.
  // A timer without a window belongs to the thread, and its callback is run by whatever loop
  // dispatches messages, including the menu's.
  MenuPlace() {
    Seen() = std::nullopt;
    timer_ = SetTimer(nullptr, 0, 50, &MenuPlace::Tick);
  }
  ~MenuPlace() { KillTimer(nullptr, timer_); }
  // A copy would stop the same timer a second time in its destructor.
  MenuPlace(const MenuPlace&) = delete;
  MenuPlace& operator=(const MenuPlace&) = delete;
  // Static because the timer callback gets no pointer to the object. At most one MenuPlace should
  // therefore be in use at a time.
  static std::optional<POINT>& Seen() {
    static std::optional<POINT> seen;
    return seen;
  }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND menu = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM found) -> BOOL {
          wchar_t cls[16] = {};
          GetClassNameW(h, cls, 16);
          // #32768 is the class name Windows gives to its menu windows. Returning TRUE continues
          // the search, and FALSE ends it once the menu is found.
          if (!IsWindowVisible(h) || std::wstring(cls) != L"#32768") return TRUE;
          *reinterpret_cast<HWND*>(found) = h;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&menu));
    // Ticks before the menu opens do nothing, and the timer simply tries again 50 ms later. A
    // place already noted is not overwritten.
    if (!menu || Seen()) return;
    RECT r{};
    GetWindowRect(menu, &r);
    Seen() = POINT{r.left, r.top};
    // Ends the menu's loop without a choice. Without this the call that opened the menu would not
    // return and the test would hang.
    EndMenu();
  }
  UINT_PTR timer_ = 0;
};

struct ContextMenuCase {
  const char* Name;
  // The LPARAM of WM_CONTEXTMENU: a screen point packed into two words, or -1 in both for a menu
  // asked for from the keyboard.
  LPARAM Where;
  bool FromKeyboard; // else at the screen point (300, 200)
};

// Names the case in test output (instead of its bytes).
void PrintTo(const ContextMenuCase& c, std::ostream* os) {
  *os << c.Name;
}

class CoreListBoxContextMenu : public CoreListBox, public testing::WithParamInterface<ContextMenuCase> {};

TEST_P(CoreListBoxContextMenu, OpensAtThePointerOrFromTheKeyboardBelowTheCaretRow) {
  multi.SetItemIndex(2);
  form.Show();
  MenuPlace place;
  SendMessageW(multi.Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(multi.Handle()), GetParam().Where);
  // SendMessage returns only after the menu has closed, so the place must be known by now and no
  // pumping is needed.
  ASSERT_TRUE(MenuPlace::Seen()) << "no menu opened";
  POINT expected{300, 200};
  if (GetParam().FromKeyboard) {
    // The caret is on row 2, which covers 32 to 48, so the menu belongs at y = 48 in the list. The
    // screen position depends on where the form stands, hence the conversion.
    expected = POINT{0, 3 * kRow};
    ClientToScreen(multi.Handle(), &expected);
  }
  EXPECT_EQ(MenuPlace::Seen()->x, expected.x);
  EXPECT_EQ(MenuPlace::Seen()->y, expected.y);
  EXPECT_EQ(multi.ItemIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, CoreListBoxContextMenu,
                         testing::Values(
                             // Both coordinates -1, as the system sends for Shift+F10 or the menu key: on x64
                             // the LPARAM is then 0xFFFFFFFF, not -1.
                             ContextMenuCase{"KeyboardBothCoordinatesMinusOne", MAKELPARAM(-1, -1), true},
                             ContextMenuCase{"KeyboardAllBitsSet", static_cast<LPARAM>(-1), true},
                             ContextMenuCase{"AtThePointer", MAKELPARAM(300, 200), false}),
                         [](const auto& info) { return std::string(info.param.Name); });

using test_support::PressKeys;

class CoreListBoxMenuKeys : public CoreListBox, public testing::WithParamInterface<std::vector<WORD>> {};

// Unlike the test before, this one starts from key presses, so it also covers the way from the key
// to the context menu message.
TEST_P(CoreListBoxMenuKeys, OpenThePopupBelowTheCaretRow) {
  multi.SetItemIndex(1);
  form.Show();
  SetForegroundWindow(form.Handle());
  // The key presses name no window, so the list must have the focus in the foreground form to
  // receive them.
  SetFocus(multi.Handle());
  coretest::Pump();
  MenuPlace place;
  const std::vector<WORD>& keys = GetParam();
  if (keys.size() == 1)
    PressKeys({keys[0]});
  else
    PressKeys({keys[0], keys[1]});
  // The presses arrive through the message queue, so messages are pumped until the timer has seen
  // a menu. Waiting on the noted place avoids guessing a fixed delay.
  ASSERT_TRUE(coretest::PumpUntil([] { return MenuPlace::Seen().has_value(); })) << "no menu opened";
  // With the caret on row 1, which covers 16 to 32, the menu opens at y = 32.
  POINT expected{0, 2 * kRow};
  ClientToScreen(multi.Handle(), &expected);
  EXPECT_EQ(MenuPlace::Seen()->x, expected.x);
  EXPECT_EQ(MenuPlace::Seen()->y, expected.y);
}

// The number of keys decides the test's name, so a further case with one or two keys would clash
// with an existing name.
INSTANTIATE_TEST_SUITE_P(Keys, CoreListBoxMenuKeys,
                         testing::Values(std::vector<WORD>{VK_APPS}, std::vector<WORD>{VK_SHIFT, VK_F10}),
                         [](const auto& info) { return info.param.size() == 1 ? "MenuKey" : "ShiftF10"; });

} // namespace

// Each event of the main window runs its own handler: every case raises one event through its
// control and looks for what that handler alone does, so two bindings swapped show.
#include "WindowProbes.h"
#include "promo/Banner.h"
#include "windows/RadomColor.h"
#include "windows/aboutus.h"
#include "windows/helpdoc.h"
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace picker_test {
namespace {

using Lines = std::vector<std::string>;
using Window = picker::TFrmTinzora;

// A TColor has red in its low byte: 0x56 is 86, 0x34 is 52 and 0x12 is 18, so the text reads the
// bytes in the reverse order of the number.
constexpr platform::TColor Current = 0x123456; // "#563412", "86,52,18"

// Raise and Check get the same window, prepared by Make. Raise is empty for the two drawing
// events, because their Check makes the list paint itself.
struct EventCase {
  const char* Name; // control and event
  std::function<void(Window&)> Raise;
  std::function<void(Window&)> Check;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const EventCase& c, std::ostream* os) {
  *os << c.Name;
}

// Closes the random colours window as soon as it shows, as its close box does.
class RandomColoursCloser {
public:
  // With no window given, the system picks the timer's id and returns it, and KillTimer needs that
  // id. Tick is called as this thread dispatches messages, so it also runs while a click handler
  // waits in a message loop of its own.
  RandomColoursCloser() : timer_(SetTimer(nullptr, 0, 50, &RandomColoursCloser::Tick)) {}
  ~RandomColoursCloser() { KillTimer(nullptr, timer_); }
  // A copy would kill the same timer a second time.
  RandomColoursCloser(const RandomColoursCloser&) = delete;
  RandomColoursCloser& operator=(const RandomColoursCloser&) = delete;

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    // The form pointer is null until the window has been made, so it is tested before its handle
    // is used. The close is posted, not sent, so that this callback returns before the window
    // handles it.
    if (companion::RndLabColForm && IsWindowVisible(companion::RndLabColForm->Handle()))
      PostMessageW(companion::RndLabColForm->Handle(), WM_CLOSE, 0, 0);
  }
  UINT_PTR timer_;
};

// The window as every case finds it: picking off, a current colour, text mode, a history row in
// red and two favourites in green and blue, the timers still, the clipboard and the hint known.
// The random colours window, should an event show it, is closed again at once.
class WindowEventTest : public PickerFixture, public ::testing::WithParamInterface<EventCase> {
protected:
  Window& Make() {
    auto& f = Create({{"open.colors", "#010203\r\n"}});
    // Stopped before the state is set up, so that no tick of their own changes it before the case
    // raises its event.
    StopTimers(f);
    f.LbPasteType.SetItemIndex(0);
    f.ShowCurrentColor(Current);
    f.LbColors.Items().Assign({"h0"});
    // Values are decimal TColor numbers, paired with the rows by index: 255 is red, 65280
    // (0x00FF00) green and 16711680 (0xFF0000) blue.
    f.FColorValues->Assign({"255"});
    f.LbColors.SetItemIndex(0);
    f.LbFavColor.Items().Assign({"f0", "f1"});
    f.FFavValues->Assign({"65280", "16711680"});
    // The selected row and the current row differ on purpose: a deleting event takes away "f1", a
    // click takes the green of "f0", so the two cannot be mistaken for each other.
    f.LbFavColor.SetSelected(1, true); // deleted by the deleting events
    f.LbFavColor.SetItemIndex(0);      // taken by a click
    // This flag belongs to no window and outlives it, so what an earlier case left in it has to be
    // cleared.
    promo::AltBannerShown = false;
    // Known texts in the clipboard and the hint let a check tell that nothing was copied.
    PutClipboardText("untouched");
    f.LblHnit.SetCaption("old hint");
    return f;
  }

private:
  // A member, so the timer runs for the whole of each test and is killed with the fixture.
  RandomColoursCloser closer_;
};

TEST_P(WindowEventTest, RunsItsOwnHandler) {
  auto& f = Make();
  // An ASSERT that fails inside Raise leaves only that lambda; Check still runs afterwards.
  GetParam().Raise(f);
  GetParam().Check(f);
}

// ---- What each case looks at -------------------------------------------------------------------

void ExpectHistoryKept(Window& f) {
  EXPECT_EQ(f.LbColors.Items().ToVector(), Lines{"h0"});
  EXPECT_EQ(f.FColorValues->ToVector(), Lines{"255"});
}

// Expects a click on a row to show the row's stored colour, fill the copy image with it and copy
// its text. The text comes from the value and not from the row's name: "h0" with value 255 gives
// "#FF0000".
void ExpectTaken(Window& f, platform::TColor colour, const char* text) {
  EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
  EXPECT_EQ(f.LblCurVal.Color(), colour);
  EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, colour));
  EXPECT_EQ(ClipboardText(), text);
}

void ExpectNothingCopied(Window& f) {
  EXPECT_EQ(ClipboardText(), "untouched");
  EXPECT_EQ(f.LblHnit.Caption(), "old hint");
}

// The selected second favourite went with its value; nothing else changed.
void ExpectSelectedFavouriteDeleted(Window& f) {
  // "f0" is the current row and stays; the row that goes is the selected one. Its value must go
  // from the same index, or the remaining rows would show the wrong colours.
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), Lines{"f0"});
  EXPECT_EQ(f.FFavValues->ToVector(), Lines{"65280"});
  ExpectHistoryKept(f);
  ExpectNothingCopied(f);
}

// Only the bar that moved writes its own label.
void ExpectOnlyLabel(Window& f, platform::Label& moved, const char* caption, platform::TColor colour) {
  // A label reads "___" until its own bar moves, so a handler bound to the wrong bar shows in
  // another label.
  for (platform::Label* l : {&f.LblR, &f.LblG, &f.LblB})
    EXPECT_EQ(l->Caption(), l == &moved ? caption : "___") << l->Name();
  // The colour is made from the three bars alone, with the other two at 0, and not from Current:
  // red at 200 gives 200, green at 150 gives 150 << 8, which is 38400.
  EXPECT_EQ(f.LblCurVal.Color(), colour);
}

// The fill of the first row of a list as it is painted now.
COLORREF FirstRowFill(Window& f, platform::ListBox& list) {
  // The list paints only while its window is visible, so the window is shown first.
  f.Show();
  SetFocus(f.LblCurVal.Handle()); // no focus rectangle on the lists
  RECT r{};
  SendMessageW(list.Handle(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  // Asks for a fresh painting of the whole list, so that the pixels read next come from the
  // drawing handler as it is bound now.
  InvalidateRect(list.Handle(), nullptr, TRUE);
  const Picture row = WindowPixels(list.Handle(), r);
  // Counted from the row's own corner: two pixels in from the right edge, so that the fill is met
  // and not the short text of the row.
  return row.At(row.Width - 2, 8);
}

// Both dialogs keep a name that they can be answered with, whichever of them an event shows.
void NameTheFiles(Window& f) {
  // The two names differ, so running the wrong handler shows: opening puts "#010203" into the
  // history, saving leaves the history alone and makes "saved.colors".
  f.OpenDialog1.FileName = platform::ProgramFolder() + "open.colors";
  f.SaveDialog1.FileName = platform::ProgramFolder() + "saved.colors";
}

// A timer switched on with an interval that never comes, then ticked once as the system would.
void TickEnabled(platform::Timer& t) {
  // 3600000 ms is an hour, so the only tick is the one made here. The timer is switched on before
  // it, so that a handler that switches its own timer off leaves a visible change.
  t.SetInterval(3600000);
  t.SetEnabled(true);
  t.Tick();
}

// A form that was never made counts as not shown, and so does one that was made and is hidden.
bool Shown(platform::Form* form) {
  return form && IsWindowVisible(form->Handle());
}

// The last argument turns each Name into part of a test name, so a Name may hold only letters,
// digits and underscores and must not occur twice.
INSTANTIATE_TEST_SUITE_P(
    Bindings, WindowEventTest,
    ::testing::Values(
        EventCase{"SpeedButton9_OnClick", [](Window& f) { f.SpeedButton9.Click(); },
                  [](Window&) {
                    EXPECT_TRUE(platform::App().Terminated());
                    MSG m{};
                    // Taking WM_QUIT out of the queue is needed beyond the check itself: left
                    // there, it would end the next message loop on this thread, in a later test.
                    EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
                  }},
        EventCase{"BtnStartGetColor_OnClick", [](Window& f) { f.BtnStartGetColor.Click(); },
                  [](Window& f) {
                    EXPECT_EQ(f.BtnStartGetColor.Tag, 1);
                    EXPECT_TRUE(f.TimerShowZoom.Enabled());
                    // A first picking tick also switches picking on, but it clears this flag and
                    // empties the history. Both being untouched shows that the click's handler
                    // ran.
                    EXPECT_TRUE(f.FFirstTick) << "not the first picking tick";
                    ExpectHistoryKept(f);
                  }},
        EventCase{"BtnColorPre_OnClick", [](Window& f) { f.BtnColorPre.Click(); },
                  [](Window& f) {
                    EXPECT_EQ(f.BtnColorPre.Tag, 1);
                    // The other toggle still has its starting tag; with the two bindings swapped
                    // it would be 0.
                    EXPECT_EQ(f.BtnAlwaysOnTop.Tag, 1);
                  }},
        EventCase{"BtnAlwaysOnTop_OnClick", [](Window& f) { f.BtnAlwaysOnTop.Click(); },
                  [](Window& f) {
                    EXPECT_EQ(f.BtnAlwaysOnTop.Tag, 0);
                    EXPECT_FALSE(IsTopmost(f.Handle()));
                    EXPECT_EQ(f.BtnColorPre.Tag, 0);
                  }},
        EventCase{"BtnCopy_OnClick", [](Window& f) { f.BtnCopy.Click(); },
                  [](Window& f) {
                    // The filled image sets this apart from a click on the paste type, which
                    // copies the same text and leaves the image empty.
                    EXPECT_TRUE(AllPixels(f.ImgCopy.Picture, Current));
                    EXPECT_EQ(ClipboardText(), "#563412");
                    EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
                  }},
        EventCase{"LbPasteType_OnClick", [](Window& f) { f.LbPasteType.OnClick(); },
                  [](Window& f) {
                    EXPECT_EQ(ClipboardText(), "#563412");
                    EXPECT_TRUE(f.ImgCopy.Picture.Empty());
                    EXPECT_EQ(f.LblCurVal.Text(), "#563412");
                  }},
        EventCase{"CbColorValType_OnChange",
                  [](Window& f) {
                    // The index is set first and the event then raised by hand, as a user's choice
                    // would do. Index 1 writes the colour as decimal red, green and blue.
                    f.CbColorValType.SetItemIndex(1);
                    f.CbColorValType.OnChange();
                  },
                  [](Window& f) {
                    EXPECT_EQ(f.LblCurVal.Text(), "86,52,18");
                    EXPECT_EQ(ClipboardText(), "86,52,18");
                  }},
        EventCase{"TimerGetColor_OnTimer", [](Window& f) { f.TimerGetColor.Tick(); },
                  [](Window& f) {
                    // The first tick clears the flag, switches picking on and empties the history
                    // that Make filled.
                    EXPECT_FALSE(f.FFirstTick);
                    EXPECT_EQ(f.BtnStartGetColor.Tag, 1);
                    EXPECT_EQ(f.LbColors.Items().Count(), 0);
                  }},
        EventCase{"LbColors_OnClick", [](Window& f) { f.LbColors.OnClick(); },
                  [](Window& f) { ExpectTaken(f, 255, "#FF0000"); }},
        EventCase{"LbColors_OnDrawItem", [](Window&) {},
                  [](Window& f) { EXPECT_EQ(FirstRowFill(f, f.LbColors), RGB(255, 0, 0)); }},
        EventCase{"LbFavColor_OnDrawItem", [](Window&) {},
                  [](Window& f) { EXPECT_EQ(FirstRowFill(f, f.LbFavColor), RGB(0, 255, 0)); }},
        EventCase{"BtnClear_OnClick", [](Window& f) { f.BtnClear.Click(); },
                  [](Window& f) {
                    EXPECT_EQ(f.LbColors.Items().Count(), 0);
                    EXPECT_EQ(f.FColorValues->Count(), 0);
                    // The favourites stay, which sets this apart from clearing them. The flag
                    // below sets it apart from the first picking tick, which empties the history
                    // too.
                    EXPECT_EQ(f.LbFavColor.Items().Count(), 2);
                    EXPECT_TRUE(f.FFirstTick);
                  }},
        EventCase{"BtnOpen_OnClick",
                  [](Window& f) {
                    NameTheFiles(f);
                    // Has to live until the click returns, since the dialog is answered while the
                    // click runs.
                    DialogAnswer ok(true);
                    f.BtnOpen.Click();
                  },
                  [](Window& f) {
                    EXPECT_EQ(f.LbColors.Items().ToVector(), Lines{"#010203"});
                    // An opened file brings rows only, so the values of the earlier history must
                    // go; the old 255 would otherwise be paired with "#010203".
                    EXPECT_EQ(f.FColorValues->Count(), 0);
                  }},
        EventCase{"BtnSaveAs_OnClick",
                  [](Window& f) {
                    NameTheFiles(f);
                    DialogAnswer ok(true);
                    f.BtnSaveAs.Click();
                  },
                  [](Window& f) {
                    ExpectHistoryKept(f);
                    // Only the row's text is saved, with its CR LF; the value 255 is not in the
                    // file.
                    EXPECT_EQ(platform::ReadFileBytes(platform::ProgramFolder() + "saved.colors"), "h0\r\n");
                  }},
        EventCase{"TimerShowZoom_OnTimer",
                  [](Window& f) {
                    // The hint shows where the cursor really is. The system keeps the cursor
                    // within the screen, so the screen has to be large enough to hold this point.
                    ASSERT_TRUE(SetCursorPos(900, 700));
                    f.TimerShowZoom.Tick();
                  },
                  [](Window& f) { EXPECT_EQ(f.LblHnit.Caption(), "当前位置x=900,y=700"); }},
        EventCase{"BtnZoomIn_OnClick", [](Window& f) { f.BtnZoomIn.Click(); },
                  [](Window& f) {
                    // One step in from the starting position. The label does not show the position
                    // itself: at 2 it reads 4.
                    EXPECT_EQ(f.Slider.Position(), 2);
                    EXPECT_EQ(f.LblZoomBei.Caption(), "4");
                  }},
        EventCase{"BtnZoomout_OnClick",
                  [](Window& f) {
                    // Starting from 3 leaves room for a step down and tells the directions apart:
                    // out gives 2, in would give 4.
                    f.Slider.SetPosition(3);
                    f.BtnZoomout.Click();
                  },
                  [](Window& f) {
                    EXPECT_EQ(f.Slider.Position(), 2);
                    EXPECT_EQ(f.LblZoomBei.Caption(), "4");
                  }},
        EventCase{"SbR_OnChange", [](Window& f) { f.SbR.SetPosition(200); },
                  [](Window& f) { ExpectOnlyLabel(f, f.LblR, "200", 200); }},
        EventCase{"SbG_OnChange", [](Window& f) { f.SbG.SetPosition(150); },
                  [](Window& f) { ExpectOnlyLabel(f, f.LblG, "150", 150 << 8); }},
        EventCase{"SbB_OnChange", [](Window& f) { f.SbB.SetPosition(100); },
                  [](Window& f) { ExpectOnlyLabel(f, f.LblB, "100", 100 << 16); }},
        EventCase{"BtnAddFav_OnClick", [](Window& f) { f.BtnAddFav.Click(); },
                  [](Window& f) {
                    // The new favourite goes in at the top, and its value at the same index of the
                    // other list. 1193046 is Current, 0x123456, in decimal.
                    EXPECT_EQ(f.LbFavColor.Items().ToVector(), (Lines{"#563412", "f0", "f1"}));
                    EXPECT_EQ(f.FFavValues->ToVector(), (Lines{"1193046", "65280", "16711680"}));
                    ExpectNothingCopied(f);
                  }},
        EventCase{"LbFavColor_OnClick", [](Window& f) { f.LbFavColor.OnClick(); },
                  [](Window& f) { ExpectTaken(f, 65280, "#00FF00"); }},
        EventCase{"LbFavColor_OnKeyDown",
                  [](Window& f) {
                    WORD key = VK_DELETE;
                    f.LbFavColor.OnKeyDown(key, {});
                  },
                  ExpectSelectedFavouriteDeleted},
        EventCase{"BtnClearFav_OnClick", [](Window& f) { f.BtnClearFav.Click(); },
                  ExpectSelectedFavouriteDeleted},
        EventCase{"N2_OnClick", [](Window& f) { f.PmFav.Item("N2").OnClick(); },
                  ExpectSelectedFavouriteDeleted},
        EventCase{"BtnRadomColor_OnClick",
                  [](Window& f) {
                    // Make leaves the tag at 0, which would pass the check without the handler
                    // doing anything. Setting it to 1 makes the later 0 the handler's work.
                    f.BtnStartGetColor.Tag = 1; // picking on, which the button switches off
                    f.BtnRadomColor.Click();
                  },
                  [](Window& f) {
                    // The pointer still holds the form after closer_ has closed the window, which
                    // shows that the button made it.
                    EXPECT_NE(companion::RndLabColForm, nullptr);
                    EXPECT_EQ(f.BtnStartGetColor.Tag, 0);
                    EXPECT_EQ(f.LblCurVal.Color(), Current) << "closed without a choice";
                  }},
        EventCase{"BtnOther_OnClick", [](Window& f) { f.BtnOther.Click(); },
                  [](Window&) {
                    EXPECT_TRUE(Shown(companion::FrmHelp));
                    // The other window must not even have been made, so a swap of the two buttons
                    // fails on both lines.
                    EXPECT_EQ(companion::FrmVersion, nullptr);
                  }},
        EventCase{"BtnAbout_OnClick", [](Window& f) { f.BtnAbout.Click(); },
                  [](Window&) {
                    EXPECT_TRUE(Shown(companion::FrmVersion));
                    EXPECT_EQ(companion::FrmHelp, nullptr);
                  }},
        EventCase{"TimerFirstRun_OnTimer", [](Window& f) { TickEnabled(f.TimerFirstRun); },
                  [](Window& f) { EXPECT_FALSE(f.TimerFirstRun.Enabled()); }},
        EventCase{"TimerRunAvert_OnTimer",
                  [](Window& f) {
                    // 47 draws in 100 ask for the alternative page.
                    for (int i = 0; i < 60 && !promo::AltBannerShown; ++i)
                      TickEnabled(f.TimerRunAvert);
                  },
                  [](Window& f) {
                    // The loop stops at the first draw that sets the flag. With 47 chances in 100
                    // for each tick, 60 misses in a row have a chance of about 3 in 10 to the
                    // 17th.
                    EXPECT_TRUE(promo::AltBannerShown);
                    // This timer goes on after its tick, while the first-run timer and the browser
                    // check switch themselves off.
                    EXPECT_TRUE(f.TimerRunAvert.Enabled());
                  }},
        EventCase{"TimerCheckTopBrowser_OnTimer", [](Window& f) { TickEnabled(f.TimerCheckTopBrowser); },
                  [](Window& f) { EXPECT_FALSE(f.TimerCheckTopBrowser.Enabled()); }},
        EventCase{"WebBrowserTop_OnNavigateComplete2",
                  [](Window& f) { f.WebBrowserTop.OnNavigateComplete2(); },
                  [](Window& f) { EXPECT_TRUE(f.TimerCheckTopBrowser.Enabled()); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The window's own events: the creation handler ran when the window was made, the destroy handler
// runs when it goes.
TEST_F(WindowEventTest, OnCreateAndOnDestroyRunTheirOwnHandlers) {
  // The fixture can take a parameter, but this test is not run with one, so GetParam must not be
  // called here or in Make.
  auto& f = Make();
  EXPECT_EQ(f.Caption(), "ZEV取色助手1.3");
  Destroy();
  EXPECT_TRUE(Exists("default"));
  // The row that Make put into the history reaches the file, so the destroy handler saved the
  // lists as they stood at the end.
  EXPECT_EQ(ReadFile("colors"), "h0\r\n");
  // The whole vector is compared, so exactly one page may be opened at exit.
  EXPECT_EQ(openedPages, std::vector<std::string>{std::string(picker::PromotionHost) + "/"});
}

} // namespace
} // namespace picker_test

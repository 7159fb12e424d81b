/*
 * Checks the life of forms against real windows: creation from a layout, showing and hiding, modal
 * showings, closing, and the order in which everything is taken down. Most tests share a fixture
 * with a main form, made through the application, and a companion form owned by it; tests of the
 * application's own teardown hand a form over with AdoptForm and then call DestroyForms. Handlers
 * bound to OnShow, OnDestroy and OnTimer record what they see into locals, which are checked
 * afterwards. The quit message belongs to the thread's queue, so several tests peek for it and
 * some take it out. The session tests run in a child process, because the behaviour they check can
 * end the process.
 */
#include "CoreTestSupport.h"
#include "platform/Controls.h"
#include "platform/Timer.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ole2.h>
#include <string>
#include <vector>

using namespace platform;
using coretest::ApplicationForms;
using coretest::LayoutForm;
using coretest::TestForm;

namespace {

constexpr TColor kWindowColour = 16710389;

const ControlSpec kCloseButton[] = {
    {.Name = "BtnClose", .Type = Kind::SpeedButton, .Left = 10, .Top = 10, .Width = 55, .Height = 25},
};

const LayoutSpec& MainLayout() {
  static const LayoutSpec l{
      .Caption = "main", .Left = 40, .Top = 30, .ClientWidth = 300, .ClientHeight = 200};
  return l;
}
const LayoutSpec& CompanionLayout() {
  static const LayoutSpec l{.Caption = "随机提取颜色",
                            .Left = 192,
                            .Top = 133,
                            .ClientWidth = 729,
                            .ClientHeight = 108,
                            .Color = kWindowColour,
                            .Sizeable = false,
                            .MaximizeBox = false,
                            .StayOnTop = true,
                            .CenterOnFirstShow = true,
                            .Controls = kCloseButton};
  return l;
}
using MainForm = LayoutForm<MainLayout>;

class CoreForm : public testing::Test {
protected:
  // The main form must exist first, because it is passed to the companion as its owner.
  CoreForm() {
    App().CreateForm(main);
    companion = std::make_unique<TestForm>(main, CompanionLayout());
  }
  // A test that moved the companion into the application leaves a null pointer here, and reset
  // then does nothing. Cleanup is declared first, so it is destroyed after the companion.
  ~CoreForm() override { companion.reset(); }
  ApplicationForms cleanup;
  // A plain pointer filled in by CreateForm. The application destroys this form, so after
  // DestroyForms or Run the pointer must not be used.
  MainForm* main = nullptr;
  std::unique_ptr<TestForm> companion;
};

// The layout gives the client size, so the outer window is larger than 729 by 108. Visibility is
// checked both in Windows and in the form's own Visible(), which have to agree.
TEST_F(CoreForm, ClientAreaIsTheLayoutsAndTheWindowStartsHidden) {
  RECT c{};
  GetClientRect(companion->Handle(), &c);
  EXPECT_EQ(c.right, 729);
  EXPECT_EQ(c.bottom, 108);
  EXPECT_FALSE(IsWindowVisible(companion->Handle()));
  EXPECT_FALSE(companion->Visible());
  EXPECT_EQ(companion->Caption(), "随机提取颜色");
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(companion->Handle(), GWL_STYLE));
  // Sizeable and MaximizeBox are false in the companion's layout, which removes the sizing frame
  // and the maximise box. The minimise box was not switched off and has to stay.
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_EQ(GetWindow(companion->Handle(), GW_OWNER), main->Handle());
  RECT w{};
  GetWindowRect(main->Handle(), &w);
  EXPECT_EQ(main->BoundsRect(), (Rect{w.left, w.top, w.right, w.bottom}));
  EXPECT_EQ(main->Left(), 40);
  EXPECT_EQ(main->Top(), 30);
}

TEST_F(CoreForm, StayOnTopFormsAreTopmostFromTheirCreation) {
  EXPECT_TRUE(GetWindowLongPtrW(companion->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongPtrW(main->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// Centring overrides the layout's Left 192 and Top 133, but just once. The division drops a half
// pixel: on a screen 1920 wide, a window 735 wide would start at 1185 / 2 = 592.
TEST_F(CoreForm, CentredAtTheFirstShowingOnly) {
  companion->Show();
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(companion->Left(), (sw - companion->Width()) / 2);
  EXPECT_EQ(companion->Top(), (sh - companion->Height()) / 2);
  // Moved by the user, then closed and shown again: it stays where it was left.
  SetWindowPos(companion->Handle(), nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Close hides the companion without destroying it, so the same window comes back and its
  // position of 5, 6 survives.
  companion->Close();
  companion->Show();
  EXPECT_EQ(companion->Left(), 5);
  EXPECT_EQ(companion->Top(), 6);
}

TEST_F(CoreForm, OnShowRunsAtEachPassageFromHiddenToShown) {
  int shows = 0;
  companion->OnShow = [&] { ++shows; };
  companion->Show();
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(IsWindowVisible(companion->Handle()));
  companion->Show(); // already visible: only to the front
  EXPECT_EQ(shows, 1);
  companion->Hide();
  EXPECT_FALSE(IsWindowVisible(companion->Handle()));
  companion->Show();
  EXPECT_EQ(shows, 2);
}

// Minimised by the user, and maybe closed then: showing the form brings it back where it was.
class CoreFormMinimised : public CoreForm, public testing::WithParamInterface<bool> {};

// A minimised window still counts as visible in Windows. Showing it again therefore runs no second
// OnShow and the count stays 1; closing it in between hides it, so the next Show is a real passage
// and the count becomes 2.
TEST_P(CoreFormMinimised, ShowingItRestoresIt) {
  const bool closedThen = GetParam();
  int shows = 0;
  companion->OnShow = [&] { ++shows; };
  companion->Show();
  // Taken before minimising, since Windows moves a minimised window away from its normal place.
  const Rect before = companion->BoundsRect();
  ShowWindow(companion->Handle(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(companion->Handle()));
  if (closedThen) companion->Close();
  companion->Show();
  EXPECT_FALSE(IsIconic(companion->Handle()));
  EXPECT_TRUE(IsWindowVisible(companion->Handle()));
  EXPECT_EQ(companion->BoundsRect(), before);
  EXPECT_EQ(shows, closedThen ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Then, CoreFormMinimised, testing::Bool(),
                         [](const auto& info) { return info.param ? "Closed" : "LeftShowing"; });

TEST_F(CoreForm, ClosingAFormThatIsNotTheMainOneHidesIt) {
  companion->Show();
  companion->Close();
  EXPECT_TRUE(IsWindow(companion->Handle()));
  EXPECT_FALSE(IsWindowVisible(companion->Handle()));
  EXPECT_FALSE(companion->Visible());
  companion->Show();
  SendMessageW(companion->Handle(), WM_CLOSE, 0, 0); // the title-bar close box
  EXPECT_TRUE(IsWindow(companion->Handle()));
  EXPECT_FALSE(companion->Visible());
  MSG m;
  // An empty queue here proves that neither Close nor the close box of a secondary form asked the
  // program to end.
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)); // the application goes on
}

TEST_F(CoreForm, ClosingTheMainFormEndsTheApplication) {
  main->Show();
  SendMessageW(main->Handle(), WM_CLOSE, 0, 0);
  // WM_CLOSE on the main form only marks the application as terminated and posts the quit message.
  // The window must outlive the message, as the forms are destroyed later by DestroyForms.
  EXPECT_TRUE(IsWindow(main->Handle())); // destroyed only when the loop is over
  EXPECT_TRUE(App().Terminated());
  MSG m;
  // PM_REMOVE takes the quit message out, so that it can't end a message loop in a later test.
  EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Run in a process of its own: a program that ended there would end the test as passed.
TEST_F(CoreForm, ASessionThatGoesOnEndsNothing) {
  // The statement runs in a child process whose error output is matched against the pattern. Exit
  // code 7 can come only from the explicit exit at the end, so an early normal end with code 0
  // fails. The output is written after both messages, with the end flag FALSE, have been handled.
  EXPECT_EXIT(
      {
        main->Show();
        bool destroyed = false;
        main->OnDestroy = [&] { destroyed = true; };
        // Asked whether the session may end, then told that it does not (a shut-down called off).
        const LRESULT mayEnd = SendMessageW(main->Handle(), WM_QUERYENDSESSION, 0, 0);
        SendMessageW(companion->Handle(), WM_ENDSESSION, FALSE, 0);
        SendMessageW(main->Handle(), WM_ENDSESSION, FALSE, 0);
        MSG m;
        std::fprintf(stderr, "may end %d, window %d, ended %d, destroyed %d, quit %d",
                     static_cast<int>(mayEnd), IsWindow(main->Handle()) ? 1 : 0, App().Terminated() ? 1 : 0,
                     destroyed ? 1 : 0, PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) ? 1 : 0);
        std::exit(7);
      },
      testing::ExitedWithCode(7), "may end 1, window 1, ended 0, destroyed 0, quit 0$");
}

// The end of the session reaches the program through any of its windows: the main form's destroy
// handler runs first, with every form and timer stopped but still there, then the forms are
// destroyed and the process ends as after a normal end, before the message is answered.
class CoreSessionEnd : public CoreForm, public testing::WithParamInterface<bool> {};

// The parameter picks the window that gets the message. Both ways must give the same output, since
// the order depends on the application and not on the receiver.
TEST_P(CoreSessionEnd, RunsTheMainDestroyHandlerFirstThenEndsTheProgram) {
  const bool toMain = GetParam();
  // Success means that SendMessage never returns: the process ends inside it with code 0. If it
  // did return, the extra text would break the match at the closing $ and the exit code would be
  // 3. The companion's handle is saved before the form is moved into the application, because the
  // unique_ptr is null after that.
  EXPECT_EXIT(
      {
        main->Show();
        companion->Show();
        Timer& tick = main->MakeTimer("Tick", 1000, true);
        const HWND other = companion->Handle();
        companion->OnDestroy = [] { std::fputs("companion destroyed;", stderr); };
        main->OnDestroy = [&] {
          // Runs while the other form is still visible and its window alive, but with the timer,
          // made enabled, already stopped. The expected text is "session 1, companion 1, ticking
          // 0".
          std::fprintf(stderr, "main destroyed (session %d, companion %d, ticking %d);",
                       App().EndingSession() ? 1 : 0, IsWindowVisible(other) ? 1 : 0, tick.Running() ? 1 : 0);
        };
        App().AdoptForm(std::move(companion));
        SendMessageW(toMain ? main->Handle() : other, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        std::fputs("the message was answered", stderr);
        std::exit(3);
      },
      testing::ExitedWithCode(0),
      "main destroyed \\(session 1, companion 1, ticking 0\\);companion destroyed;$");
}

INSTANTIATE_TEST_SUITE_P(Through, CoreSessionEnd, testing::Bool(),
                         [](const auto& info) { return info.param ? "TheMainForm" : "AnotherForm"; });

// Each way a modal showing can end; all of them end it with the same result.
struct Closer {
  const char* name;
  // Called from the button's click handler, so from inside the running modal loop. A captureless
  // lambda converts to this plain function pointer.
  void (*close)(TestForm& form);
};
void PrintTo(const Closer& c, std::ostream* os) {
  *os << c.name;
}

class CoreModal : public CoreForm, public testing::WithParamInterface<Closer> {};

// The owner's state is read within the click handler, as it is disabled only for the length of the
// showing. Afterwards the owner must be enabled again, otherwise the main window would take no
// more input.
TEST_P(CoreModal, EndsWithOneResultAndGivesTheOthersBackTheirInput) {
  bool ownerDisabled = false;
  auto& btn = companion->Find<SpeedButton>("BtnClose");
  btn.OnClick = [&] {
    ownerDisabled = !IsWindowEnabled(main->Handle());
    // Close and Hide act at once inside the handler. The two message variants are only queued here
    // and take effect when the modal loop reads them after the handler has returned.
    GetParam().close(*companion);
  };
  main->Show();
  // Queued before the modal loop starts: the loop itself delivers the click.
  PostMessageW(companion->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, coretest::Point(20, 20));
  // The point 20, 20 lies inside BtnClose, which covers 10 to 65 across and 10 to 35 down. A click
  // needs both the press and the release.
  PostMessageW(companion->Handle(), WM_LBUTTONUP, 0, coretest::Point(20, 20));
  const ModalResult r = companion->ShowModal();
  EXPECT_EQ(r, ModalResult::Cancel);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(main->Handle()));
  EXPECT_FALSE(IsWindowVisible(companion->Handle()));
  EXPECT_FALSE(companion->Visible());
  EXPECT_FALSE(companion->IsModal());
  // A second showing works the same way.
  PostMessageW(companion->Handle(), WM_CLOSE, 0, 0);
  // The close message is already queued when the loop starts, so the loop reads it and ends. The
  // result is Cancel again, with nothing left over from the first showing.
  EXPECT_EQ(companion->ShowModal(), ModalResult::Cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CoreModal,
    testing::Values(Closer{"CloseCall", [](TestForm& f) { f.Close(); }},
                    Closer{"CloseBox", [](TestForm& f) { PostMessageW(f.Handle(), WM_CLOSE, 0, 0); }},
                    Closer{"SystemMenuClose",
                           [](TestForm& f) { PostMessageW(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
                    Closer{"Hide", [](TestForm& f) { f.Hide(); }}));

// Close supplies Cancel only when no result was chosen. Here Ok is set first and has to survive
// the closing.
TEST_F(CoreForm, AResultSetBeforeClosingIsTheOneReturned) {
  companion->Find<SpeedButton>("BtnClose").OnClick = [&] {
    companion->Result = ModalResult::Ok;
    companion->Close();
  };
  PostMessageW(companion->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, coretest::Point(20, 20));
  PostMessageW(companion->Handle(), WM_LBUTTONUP, 0, coretest::Point(20, 20));
  EXPECT_EQ(companion->ShowModal(), ModalResult::Ok);
}

// The modal loop must not swallow the quit message, or the main loop would go on waiting. It has
// to be there afterwards with its exit code, 3, unchanged.
TEST_F(CoreForm, TheQuitMessageEndsAModalShowingAndIsLeftForTheMainLoop) {
  PostQuitMessage(3);
  EXPECT_EQ(companion->ShowModal(), ModalResult::Cancel);
  EXPECT_FALSE(companion->Visible());
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(CoreForm, ModalTimersKeepTicking) {
  int ticks = 0;
  Timer& t = companion->MakeTimer("T", 1, true);
  t.OnTimer = [&] {
    // The modal loop has to deliver the timer messages, otherwise nothing would ever close the
    // form and the test would hang. The count stays exactly 2, so no tick arrives after Close.
    if (++ticks == 2) companion->Close();
  };
  EXPECT_EQ(companion->ShowModal(), ModalResult::Cancel);
  EXPECT_EQ(ticks, 2);
}

TEST_F(CoreForm, DestroyHandlerRunsWhileTheControlsStillExist) {
  bool found = false, hasWindow = false;
  // The handler uses this plain pointer because unique_ptr::reset sets itself to null before it
  // deletes the form; companion-> inside the handler would go through null.
  TestForm* form = companion.get();
  form->OnDestroy = [&] {
    auto& btn = form->Find<SpeedButton>("BtnClose");
    found = btn.Name() == "BtnClose";
    hasWindow = IsWindow(form->Handle()) != FALSE;
  };
  // Read beforehand, because the form that holds the handle is gone when the last check needs it.
  const HWND h = companion->Handle();
  companion.reset();
  EXPECT_TRUE(found);
  EXPECT_TRUE(hasWindow);
  EXPECT_FALSE(IsWindow(h));
}

// The main form was made first and is destroyed last. Windows destroys owned windows together with
// their owner, so taking the main form first would remove the second form's window before its own
// destroy handler ran.
TEST_F(CoreForm, TheApplicationDestroysItsFormsMainFormLast) {
  std::vector<std::string> order;
  auto second = std::make_unique<TestForm>(main, CompanionLayout());
  second->OnDestroy = [&] { order.push_back("second"); };
  main->OnDestroy = [&] {
    order.push_back("main");
    EXPECT_EQ(App().MainForm(), main); // still the main form while it is destroyed
  };
  App().AdoptForm(std::move(second));
  App().DestroyForms();
  EXPECT_EQ(order, (std::vector<std::string>{"second", "main"}));
  EXPECT_FALSE(App().EndingSession()); // the program's own end
  EXPECT_EQ(App().MainForm(), nullptr);
}

// Both flags start as true, so the test also fails if the destroy handler never runs.
// SetEnabled(true) during the end must not start the timer again, since a tick could then reach a
// form that is half gone.
TEST_F(CoreForm, NoTimerRunsOnceTheEndOfItsFormBegins) {
  Timer& t = companion->MakeTimer("T", 1, true);
  bool runningAtDestroy = true, restarted = true;
  companion->OnDestroy = [&] {
    runningAtDestroy = t.Running();
    t.SetEnabled(true); // as a handler run by a pump during the end might
    restarted = t.Running();
  };
  companion.reset();
  EXPECT_FALSE(runningAtDestroy);
  EXPECT_FALSE(restarted);
}

// A form class with parts of its own, which go before the platform's part of the form.
class FormWithParts : public TestForm {
public:
  using TestForm::TestForm;
  // A derived destructor runs before those of its bases, so the timers held by the TestForm part
  // still exist here and can be asked for their state.
  ~FormWithParts() override {
    if (OnPartsDestroyed) OnPartsDestroyed();
  }
  std::function<void()> OnPartsDestroyed;
};

// Stopping timers in the base form's destructor would be too late for this check, because the
// derived parts go first. DestroyForms therefore has to stop the timers of all its forms before
// deleting one, and the main form's timer is already still while the second form goes.
TEST_F(CoreForm, TheApplicationStopsTheTimersOfEveryFormBeforeItTakesAnyDown) {
  auto second = std::make_unique<FormWithParts>(main, CompanionLayout());
  Timer& own = second->MakeTimer("Own", 1000, true);
  Timer& mains = main->MakeTimer("Main", 1000, true);
  bool ownRunning = true, mainRunning = true;
  second->OnPartsDestroyed = [&] {
    ownRunning = own.Running();
    mainRunning = mains.Running();
  };
  App().AdoptForm(std::move(second));
  App().DestroyForms();
  EXPECT_FALSE(ownRunning);
  EXPECT_FALSE(mainRunning);
}

// Both flags start as true so that a handler that never ran can't pass. The window is hidden first
// but still exists, as the handler reads its handle.
TEST_F(CoreForm, TheMainFormIsHiddenBeforeItsDestroyHandlerRuns) {
  main->Show();
  ASSERT_TRUE(IsWindowVisible(main->Handle()));
  bool visible = true, shown = true;
  main->OnDestroy = [&] {
    visible = IsWindowVisible(main->Handle()) != FALSE;
    shown = main->Visible();
  };
  App().DestroyForms();
  EXPECT_FALSE(visible);
  EXPECT_FALSE(shown);
}

// FindControl answers null for an unknown name, while the typed Find and the timer and menu
// lookups throw. A control of the wrong kind is an error too: BtnClose exists, but not as a Label.
TEST_F(CoreForm, FindingWhatIsNotThereFails) {
  EXPECT_EQ(companion->FindControl("Nothing"), nullptr);
  EXPECT_THROW(companion->Find<Label>("BtnClose"), std::logic_error); // there, but of another kind
  EXPECT_THROW(companion->FindTimer("T"), std::logic_error);
  EXPECT_THROW(companion->FindMenu("M"), std::logic_error);
}

// The second form must not replace the first as the main form. The counter stays 0 because making
// the second form doesn't run the first one's OnCreate handler.
TEST(CoreApplication, TheFirstFormMadeIsTheMainForm) {
  ApplicationForms cleanup;
  int created = 0;
  struct Counting : MainForm {
    explicit Counting(Form* o) : MainForm(o) {}
  };
  Counting* first = nullptr;
  Counting* second = nullptr;
  App().CreateForm(first);
  first->OnCreate = [&] { ++created; }; // bound after: CreateForm ran it already
  App().CreateForm(second);
  EXPECT_EQ(App().MainForm(), first);
  EXPECT_EQ(App().MainHandle(), first->Handle());
  EXPECT_EQ(created, 0);
  EXPECT_FALSE(App().IsMinimized());
}

TEST(CoreApplication, ProcessMessagesLeavesTheQuitMessageForTheLoop) {
  PostQuitMessage(0);
  App().ProcessMessages();
  // ProcessMessages meets the quit message, marks the application as terminated and must leave the
  // message to be found by the outer loop.
  EXPECT_TRUE(App().Terminated());
  MSG m;
  EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Terminate is called from OnShow, within Run, so the loop ends by itself. Run has destroyed the
// form when it returns, which is why only the locals are read after it.
TEST(CoreApplication, RunShowsTheMainFormAndDestroysTheFormsAtTheEnd) {
  struct Runner : MainForm {
    explicit Runner(Form* o) : MainForm(o) {}
  };
  Runner* f = nullptr;
  App().CreateForm(f);
  bool shown = false, destroyed = false;
  f->OnShow = [&] {
    shown = true;
    App().Terminate();
  };
  f->OnDestroy = [&] { destroyed = true; };
  App().Run();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(App().MainForm(), nullptr);
}

} // namespace

namespace {

TEST(CoreApplication, OleIsReadyOnTheGuiThread) {
  // Initialised already, OLE answers S_FALSE; this call is balanced at once.
  const HRESULT again = OleInitialize(nullptr);
  // Each successful OleInitialize, S_FALSE included, needs its own OleUninitialize. The result is
  // checked after the balancing call.
  OleUninitialize();
  EXPECT_EQ(again, S_FALSE);
}

TEST(CoreApplication, RunEndsOleOnTheGuiThread) {
  struct Runner : MainForm {
    explicit Runner(Form* o) : MainForm(o) {}
  };
  Runner* f = nullptr;
  App().CreateForm(f);
  f->OnShow = [] { App().Terminate(); };
  App().Run();
  // S_OK means that this was the first initialisation on the thread, so Run has released the one
  // the application held. S_FALSE would show that one was still open.
  const HRESULT fresh = OleInitialize(nullptr);
  OleUninitialize();
  App().Initialize(); // ready again for whatever runs next
  EXPECT_EQ(fresh, S_OK);
}

} // namespace

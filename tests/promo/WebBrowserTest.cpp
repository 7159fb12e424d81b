// The system's browser control in its host window under Wine: created in place in a strip out of
// sight, it accepts requests, follows its window's size and reports completions to its handler;
// with no page (Wine has no HTML engine) the page check and the exit page leave things as they are.
#include "platform/WebBrowser.h"
#include "ScriptedBrowser.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Encoding.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "promo/Banner.h"
#include "promo/ExitPage.h"
#include <exdisp.h>
#include <exdispid.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ole2.h>
#include <stdexcept>
#include <windows.h>

namespace promo {
namespace {

using Placement = testing::ScriptedBrowser::Placement;
const Placement Start{-1000, -1000, 300, 150};

// A window with the banner strip's arrangement: a 60 pixel strip at the top holding the
// browser at its start placement, out of the strip.
class StripForm : public platform::Form {
public:
  explicit StripForm(platform::Form* owner) : Form(owner, Layout()) {}
  platform::WebBrowser& Browser() { return Find<platform::WebBrowser>("WebBrowserTop"); }
  platform::Panel& Strip() { return Find<platform::Panel>("SbAvert"); }

private:
  static const platform::LayoutSpec& Layout() {
    using platform::Align;
    using platform::Kind;
    static const platform::ControlSpec controls[] = {
        {"SbAvert", Kind::Panel, "", Align::Top, 0, 0, 605, 60},
        {"WebBrowserTop", Kind::WebBrowser, "SbAvert", Align::None, -1000, -1000, 300, 150},
    };
    static const platform::LayoutSpec layout{.Caption = "strip",
                                             .Left = -3000,
                                             .Top = -3000,
                                             .ClientWidth = 605,
                                             .ClientHeight = 200,
                                             .Controls = controls,
                                             .Timers = {},
                                             .MenuItems = {}};
    return layout;
  }
};

Placement Where(const platform::Browser& b) {
  return {b.Left(), b.Top(), b.Width(), b.Height()};
}

// The control's own window inside the host window.
HWND ControlWindow(const platform::WebBrowser& b) {
  return GetWindow(b.Handle(), GW_CHILD);
}

SIZE ClientSize(HWND h) {
  RECT r{};
  GetClientRect(h, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// Lets the control work through its request (it loads on its own, through the message loop)
// until the condition holds or a generous number of rounds has passed.
template <class Condition> void PumpUntil(Condition done) {
  for (int i = 0; i < 300 && !done(); ++i) {
    platform::App().ProcessMessages();
    Sleep(10);
  }
}

class WebBrowserHost : public ::testing::Test {
protected:
  void SetUp() override { form = std::make_unique<StripForm>(platform::App().MainForm()); }
  platform::WebBrowser& Browser() { return form->Browser(); }
  std::unique_ptr<StripForm> form;
};

TEST_F(WebBrowserHost, CreatedInPlaceFillingItsWindowOutOfTheStrip) {
  auto& b = Browser();
  ASSERT_NE(b.Handle(), nullptr);
  ASSERT_TRUE(b.Embedded());
  EXPECT_NE(b.Object(), nullptr);
  EXPECT_EQ(GetParent(b.Handle()), form->Strip().Handle());
  EXPECT_EQ(Where(b), Start);
  const HWND control = ControlWindow(b);
  ASSERT_NE(control, nullptr);
  const SIZE size = ClientSize(control);
  EXPECT_EQ(size.cx, 300);
  EXPECT_EQ(size.cy, 150);
}

TEST_F(WebBrowserHost, HoldsNoPageBeforeARequest) {
  auto& b = Browser();
  ASSERT_TRUE(b.Embedded());
  EXPECT_FALSE(b.HasDocument());
  EXPECT_EQ(b.LocationURL(), L"");
  EXPECT_THROW(b.BodyOuterHTML(), std::runtime_error);
}

TEST_F(WebBrowserHost, ControlFollowsTheSizeOfItsWindow) {
  auto& b = Browser();
  ASSERT_TRUE(b.Embedded());
  b.SetLeft(-4);
  b.SetTop(-4);
  b.SetWidth(613);
  b.SetHeight(68);
  EXPECT_EQ(Where(b), (Placement{-4, -4, 613, 68}));
  const SIZE size = ClientSize(ControlWindow(b));
  EXPECT_EQ(size.cx, 613);
  EXPECT_EQ(size.cy, 68);
}

TEST_F(WebBrowserHost, AcceptsARequestWithoutLoadingAPageAndTheRoutinesLeaveItAlone) {
  auto& b = Browser();
  ASSERT_TRUE(b.Embedded());
  // Nothing listens there: the request is accepted and then fails on its own.
  const std::string url = "http://127.0.0.1:9/gg/w90f/?cr15";
  ASSERT_NO_THROW(b.Navigate(url));
  ShowBannerIfPageOk(b, 605, 60);
  EXPECT_EQ(Where(b), Start);

  PumpUntil([&] { return !b.LocationURL().empty(); });
  // Wine ends the failed request with its address as the location, and no document.
  EXPECT_EQ(platform::Narrow(b.LocationURL()), url);
  EXPECT_FALSE(b.HasDocument());
  EXPECT_THROW(b.BodyOuterHTML(), std::runtime_error);
  ShowBannerIfPageOk(b, 605, 60);
  EXPECT_EQ(Where(b), Start);

  std::vector<std::string> opened;
  SetExitPageHooksForTests([&](void*, const std::string& address) { opened.push_back(address); },
                           [](unsigned) {});
  ExitPageUrl.clear();
  OpenExitPage(b, "http://127.0.0.1:8765/");
  SetExitPageHooksForTests({}, {});
  EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1:8765/"});
}

// Calls the event sinks connected to the control as the control does when it reports an event.
void FireEvent(const platform::WebBrowser& b, DISPID id) {
  IConnectionPointContainer* points = nullptr;
  ASSERT_HRESULT_SUCCEEDED(
      b.Object()->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)));
  IConnectionPoint* point = nullptr;
  const HRESULT found = points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point);
  points->Release();
  ASSERT_HRESULT_SUCCEEDED(found);
  IEnumConnections* connections = nullptr;
  const HRESULT listed = point->EnumConnections(&connections);
  point->Release();
  ASSERT_HRESULT_SUCCEEDED(listed);
  CONNECTDATA data{};
  ULONG got = 0;
  int sinks = 0;
  while (connections->Next(1, &data, &got) == S_OK && got == 1) {
    ++sinks;
    IDispatch* sink = nullptr;
    if (SUCCEEDED(data.pUnk->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sink)))) {
      DISPPARAMS none{};
      sink->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
      sink->Release();
    }
    // Wine's enumerator hands out its connections without a reference of their own, so they
    // are not released here.
  }
  connections->Release();
  EXPECT_EQ(sinks, 1);
}

TEST_F(WebBrowserHost, EveryNavigateCompleteReachesTheHandlerAndNoOtherEvent) {
  auto& b = Browser();
  ASSERT_TRUE(b.Embedded());
  int completions = 0;
  b.OnNavigateComplete2 = [&] { ++completions; };
  for (DISPID other :
       {DISPID_BEFORENAVIGATE2, DISPID_DOCUMENTCOMPLETE, DISPID_NAVIGATEERROR, DISPID_DOWNLOADCOMPLETE})
    FireEvent(b, other);
  EXPECT_EQ(completions, 0);
  for (int i = 0; i < 5; ++i)
    FireEvent(b, DISPID_NAVIGATECOMPLETE2);
  EXPECT_EQ(completions, 5);
}

TEST_F(WebBrowserHost, FailureInTheHandlerGoesToTheApplicationsExceptionHandler) {
  auto& b = Browser();
  ASSERT_TRUE(b.Embedded());
  auto saved = platform::App().OnException;
  int caught = 0;
  platform::App().OnException = [&](std::exception_ptr) { ++caught; };
  b.OnNavigateComplete2 = [] { throw std::runtime_error("handler failed"); };
  FireEvent(b, DISPID_NAVIGATECOMPLETE2);
  platform::App().OnException = saved;
  EXPECT_EQ(caught, 1);
}

TEST_F(WebBrowserHost, DestroyedWindowLetsGoOfTheControl) {
  auto& b = Browser();
  ASSERT_TRUE(b.Embedded());
  IOleObject* object = nullptr;
  ASSERT_HRESULT_SUCCEEDED(b.Object()->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object)));
  IConnectionPoint* point = nullptr;
  {
    IConnectionPointContainer* points = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        object->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)));
    ASSERT_HRESULT_SUCCEEDED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point));
    points->Release();
  }
  form.reset(); // the window, its strip and the browser with them

  // No site is left with the control and no sink on its events.
  IOleClientSite* site = reinterpret_cast<IOleClientSite*>(1);
  const HRESULT hr = object->GetClientSite(&site);
  EXPECT_TRUE(FAILED(hr) || site == nullptr);
  if (SUCCEEDED(hr) && site) site->Release();
  IEnumConnections* connections = nullptr;
  ASSERT_HRESULT_SUCCEEDED(point->EnumConnections(&connections));
  CONNECTDATA data{};
  ULONG got = 0;
  EXPECT_NE(connections->Next(1, &data, &got), S_OK);
  connections->Release();
  point->Release();
  object->Release();
}

// Stands in for the object that the control names active when it takes the keyboard: records the
// keys it is offered and takes them when told to.
class RecordingActiveObject final : public IOleInPlaceActiveObject {
public:
  std::vector<MSG> Offered;
  bool Take = false;
  std::function<void()> OnOffered;
  LONG Refs = 1;

  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IOleWindow || riid == IID_IOleInPlaceActiveObject) {
      *out = static_cast<IOleInPlaceActiveObject*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++Refs); }
  STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--Refs); }
  STDMETHODIMP GetWindow(HWND*) override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(LPMSG m) override {
    Offered.push_back(*m);
    if (OnOffered) OnOffered();
    return Take ? S_OK : S_FALSE;
  }
  STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
};

// Names the object active through the frame that the control's site gives, as the control does
// when it is activated for the keyboard.
void NameActive(const platform::WebBrowser& b, IOleInPlaceActiveObject* active) {
  IOleObject* object = nullptr;
  ASSERT_HRESULT_SUCCEEDED(b.Object()->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object)));
  IOleClientSite* site = nullptr;
  const HRESULT got = object->GetClientSite(&site);
  object->Release();
  ASSERT_HRESULT_SUCCEEDED(got);
  IOleInPlaceFrame* frame = nullptr;
  const HRESULT found = site->QueryInterface(IID_IOleInPlaceFrame, reinterpret_cast<void**>(&frame));
  site->Release();
  ASSERT_HRESULT_SUCCEEDED(found);
  frame->SetActiveObject(active, L"");
  frame->Release();
}

// The kinds of the key messages offered, in order.
std::vector<UINT> Kinds(const std::vector<MSG>& offered) {
  std::vector<UINT> kinds;
  for (const MSG& m : offered)
    kinds.push_back(m.message);
  return kinds;
}

// The browser with the stand-in named active; the window goes before the stand-in does.
class BrowserKeys : public WebBrowserHost {
protected:
  void SetUp() override {
    WebBrowserHost::SetUp();
    ASSERT_TRUE(Browser().Embedded());
    NameActive(Browser(), &active);
  }
  void TearDown() override { form.reset(); }
  RecordingActiveObject active;
};

TEST_F(BrowserKeys, TheMessageLoopOffersKeysInTheBrowserToItsActiveObjectFirst) {
  auto& b = Browser();
  const HWND control = ControlWindow(b);
  ASSERT_NE(control, nullptr);

  // Not taken: the loop goes on with it, and the character it makes is offered too.
  PostMessageW(control, WM_KEYDOWN, VK_TAB, 1);
  platform::App().ProcessMessages();
  ASSERT_FALSE(active.Offered.empty());
  EXPECT_EQ(active.Offered[0].hwnd, control);
  EXPECT_EQ(active.Offered[0].wParam, static_cast<WPARAM>(VK_TAB));
  EXPECT_EQ(Kinds(active.Offered), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));

  // Taken: nothing more is made of it.
  active.Offered.clear();
  active.Take = true;
  PostMessageW(control, WM_KEYDOWN, 'C', 1);
  PostMessageW(b.Handle(), WM_KEYUP, 'C', 1);
  platform::App().ProcessMessages();
  EXPECT_EQ(Kinds(active.Offered), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
}

TEST_F(BrowserKeys, KeysForOtherWindowsAreNotOfferedToTheBrowser) {
  PostMessageW(form->Handle(), WM_KEYDOWN, VK_TAB, 1);
  PostMessageW(form->Strip().Handle(), WM_KEYDOWN, VK_RIGHT, 1);
  platform::App().ProcessMessages();
  EXPECT_TRUE(active.Offered.empty());
}

TEST_F(BrowserKeys, AModalLoopOffersKeysToTheBrowserToo) {
  active.Take = true;
  active.OnOffered = [&] { form->Result = platform::ModalResult::Ok; };
  PostMessageW(ControlWindow(Browser()), WM_KEYDOWN, VK_DOWN, 1);
  PostMessageW(form->Handle(), WM_CLOSE, 0, 0); // ends the showing should the key not be offered
  EXPECT_EQ(form->ShowModal(), platform::ModalResult::Ok);
  EXPECT_EQ(Kinds(active.Offered), std::vector<UINT>{WM_KEYDOWN});
}

TEST_F(BrowserKeys, TheActiveObjectIsLetGoWithTheControl) {
  EXPECT_GT(active.Refs, 1);
  form.reset();
  EXPECT_EQ(active.Refs, 1);
}

TEST(WebBrowserWithoutControl, WindowStaysAndEveryRequestFails) {
  // Without COM the control cannot be made: the window is still there, empty.
  CoUninitialize();
  auto form = std::make_unique<StripForm>(platform::App().MainForm());
  auto& b = form->Browser();
  EXPECT_NE(b.Handle(), nullptr);
  EXPECT_FALSE(b.Embedded());
  EXPECT_EQ(b.Object(), nullptr);
  EXPECT_THROW(b.Navigate("http://127.0.0.1:9/"), std::runtime_error);
  EXPECT_THROW(b.HasDocument(), std::runtime_error);
  EXPECT_THROW(b.LocationURL(), std::runtime_error);
  EXPECT_THROW(b.BodyOuterHTML(), std::runtime_error);
  AltBannerShown = false;
  LoadRandomBanner(b, "http://127.0.0.1:9", 30);
  EXPECT_FALSE(AltBannerShown);
  ShowBannerIfPageOk(b, 605, 60);
  EXPECT_EQ(Where(b), Start);
  form.reset();
  ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

} // namespace
} // namespace promo

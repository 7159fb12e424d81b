// The help window: its place at creation, the page loaded at each showing, hiding on close.
#include "CompanionTestSupport.h"
#include "platform/Screen.h"
#include "windows/helpdoc.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace companion {
namespace {

using namespace companion::testing;

// Records the addresses the window asks for, in place of the real browser control.
class RecordingBrowser : public platform::Browser {
public:
  std::vector<std::string> Pages;
  bool Refuse = false;
  void Navigate(const std::string& url) override {
    if (Refuse) throw std::runtime_error("navigation refused");
    Pages.push_back(url);
  }
  bool HasDocument() override { return false; }
  std::wstring LocationURL() override { return L""; }
  std::wstring BodyOuterHTML() override { throw std::runtime_error("no document"); }
  int Left() const override { return 0; }
  int Top() const override { return 0; }
  int Width() const override { return 0; }
  int Height() const override { return 0; }
  void SetLeft(int) override {}
  void SetTop(int) override {}
  void SetWidth(int) override {}
  void SetHeight(int) override {}
};

class FrmHelpTest : public ::testing::Test {
protected:
  void SetUp() override {
    form = MakeForm<TFrmHelp>(std::string(TestHost));
    form->PageBrowser = &browser;
  }
  HWND Hwnd() const { return form->Handle(); }
  const std::string HelpPage = std::string(TestHost) + "/demo/tinzora/";

  RecordingBrowser browser;
  std::unique_ptr<TFrmHelp> form;
};

TEST_F(FrmHelpTest, SizeableStayOnTopWithTheProgramsTitle) {
  EXPECT_EQ(WindowText(Hwnd()), "ZEV取色助手");
  const LONG style = GetWindowLongW(Hwnd(), GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(GetWindowLongW(Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(form->PageBrowser, &browser);
  EXPECT_EQ(form->WebBrowser1.Parent(), &form->ScrollBox1);
}

TEST_F(FrmHelpTest, FirstShowingIsAtTenTwentyAThousandWide) {
  EXPECT_TRUE(browser.Pages.empty()) << "nothing is loaded before the window shows";
  form->Show();
  EXPECT_TRUE(IsWindowVisible(Hwnd()));
  const RECT r = WindowRect(Hwnd());
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 1000);
  EXPECT_EQ(r.bottom - r.top, platform::ScreenHeight() - 60);
  EXPECT_EQ(browser.Pages, std::vector<std::string>{HelpPage});
}

TEST_F(FrmHelpTest, ShowingAVisibleWindowDoesNotReload) {
  form->Show();
  form->Show();
  Pump();
  EXPECT_EQ(browser.Pages.size(), 1u);
  EXPECT_TRUE(IsWindowVisible(Hwnd()));
}

TEST_F(FrmHelpTest, ShowsAgainWhereTheUserLeftItAndReloads) {
  form->Show();
  SetWindowPos(Hwnd(), nullptr, 100, 120, 700, 500, SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  form->SpeedButton1.Click();
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_TRUE(IsWindow(Hwnd()));
  form->Show();
  const RECT r = WindowRect(Hwnd());
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 120);
  EXPECT_EQ(r.right - r.left, 700);
  EXPECT_EQ(r.bottom - r.top, 500);
  EXPECT_EQ(browser.Pages, (std::vector<std::string>{HelpPage, HelpPage}));
}

TEST_F(FrmHelpTest, CloseBoxHidesAndTheNextShowingReloads) {
  form->Show();
  PostMessageW(Hwnd(), WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_TRUE(IsWindow(Hwnd()));
  form->Show();
  EXPECT_EQ(browser.Pages.size(), 2u);
}

TEST_F(FrmHelpTest, CloseButtonStaysAtItsPlaceWhenTheWindowWidens) {
  form->Show();
  SetWindowPos(Hwnd(), nullptr, 0, 0, 1200, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  const RECT client = ClientRect(Hwnd());
  EXPECT_EQ(form->SpeedButton1.Left(), 664);
  EXPECT_EQ(form->SpeedButton1.Top(), 8);
  EXPECT_EQ(form->Panel1.Left(), 0);
  EXPECT_EQ(form->Panel1.Width(), client.right);
  EXPECT_EQ(form->Panel1.Height(), 41);
  EXPECT_EQ(form->Panel1.Top(), client.bottom - 41);
  EXPECT_EQ(form->ScrollBox1.Width(), client.right);
  EXPECT_EQ(form->ScrollBox1.Height(), client.bottom - 41);
  EXPECT_EQ(form->WebBrowser1.Width(), form->ScrollBox1.Width());
  EXPECT_EQ(form->WebBrowser1.Height(), form->ScrollBox1.Height());
}

TEST_F(FrmHelpTest, PressOnTheCloseButtonHides) {
  form->Show();
  PostPress(form->Panel1.Handle(), 664 + 28, 8 + 13);
  Pump();
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
}

TEST_F(FrmHelpTest, ARefusedPageIsSwallowed) {
  browser.Refuse = true;
  EXPECT_NO_THROW(form->Show());
  EXPECT_TRUE(IsWindowVisible(Hwnd()));
}

} // namespace
} // namespace companion

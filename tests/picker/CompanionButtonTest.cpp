// The help button: the help window's own browser is asked for the help page when the window
// first shows, and a second press while it shows asks for nothing; a minimised help window comes
// back at the next press.
#include "PickerFixture.h"
#include "tests/promo/ScriptedBrowser.h"
#include "windows/helpdoc.h"
#include <string>
#include <vector>

namespace picker_test {
namespace {

class HelpButton : public PickerFixture {};

TEST_F(HelpButton, AsksTheWindowsOwnBrowserForTheHelpPageOnceWhileItShows) {
  auto& f = Create();
  f.BtnOther.Click();
  ASSERT_NE(companion::FrmHelp, nullptr);
  companion::TFrmHelp& help = *companion::FrmHelp;
  EXPECT_TRUE(IsWindowVisible(help.Handle()));
  ASSERT_EQ(help.PageBrowser, &help.WebBrowser1);
  // Nothing serves the page: the control ends the request with its address as the location.
  const std::string page = std::string(picker::PromotionHost) + "/demo/tinzora/";
  for (int i = 0; i < 300 && help.WebBrowser1.LocationURL().empty(); ++i) {
    platform::App().ProcessMessages();
    Sleep(10);
  }
  EXPECT_EQ(platform::Narrow(help.WebBrowser1.LocationURL()), page);

  // From here on the window's requests are recorded.
  promo::testing::ScriptedBrowser recorder;
  help.PageBrowser = &recorder;
  f.BtnOther.Click();
  EXPECT_EQ(companion::FrmHelp, &help) << "a second window was made";
  EXPECT_TRUE(recorder.Navigations.empty());
  // Hidden, the next press shows it again and asks again.
  help.SpeedButton1.Click();
  f.BtnOther.Click();
  EXPECT_EQ(recorder.Navigations, std::vector<std::string>{page});
  help.PageBrowser = &help.WebBrowser1;
}

TEST_F(HelpButton, BringsAMinimisedHelpWindowBackWithoutLoadingItAgain) {
  auto& f = Create();
  f.Show();
  f.BtnOther.Click();
  ASSERT_NE(companion::FrmHelp, nullptr);
  companion::TFrmHelp& help = *companion::FrmHelp;
  promo::testing::ScriptedBrowser recorder;
  help.PageBrowser = &recorder;
  ShowWindow(help.Handle(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(help.Handle()));
  f.BtnOther.Click();
  EXPECT_FALSE(IsIconic(help.Handle()));
  EXPECT_TRUE(IsWindowVisible(help.Handle()));
  EXPECT_TRUE(recorder.Navigations.empty());
  help.PageBrowser = &help.WebBrowser1;
}

} // namespace
} // namespace picker_test

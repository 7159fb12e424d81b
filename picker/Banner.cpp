// The banner strip's handlers: the first page, the page drawn every two minutes, and the page
// check armed by each completed navigation.
#include "promo/Banner.h"
#include "picker/Tinzora.h"
#include <string>

namespace picker {

void TFrmTinzora::TimerFirstRunTimer() {
  try {
    // Off before the request, so a refused first page is not asked for again.
    TimerFirstRun.SetEnabled(false);
    WebBrowserTop.Navigate(std::string(PromotionHost) + "/gg/w90f/?cr15");
  } catch (...) {
  }
}

void TFrmTinzora::WebBrowserTopNavigateComplete2() {
  try {
    // The page and each of its frames arm the check alike; arming it again does not restart it,
    // so a burst of completions gives one check.
    TimerCheckTopBrowser.SetEnabled(true);
  } catch (...) {
  }
}

void TFrmTinzora::TimerCheckTopBrowserTimer() {
  try {
    TimerCheckTopBrowser.SetEnabled(false);
    promo::ShowBannerIfPageOk(WebBrowserTop, SbAvert.Width(), SbAvert.Height());
  } catch (...) {
  }
}

void TFrmTinzora::TimerRunAvertTimer() {
  try {
    promo::LoadRandomBanner(WebBrowserTop, PromotionHost);
  } catch (...) {
  }
}

} // namespace picker

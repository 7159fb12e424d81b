// The page check: error words in the body move the browser out of sight, a clean body puts it
// over the strip, and a browser without a page (or a failed read) stays where it is.
#include "ScriptedBrowser.h"
#include "TestCodePage.h"
#include "promo/Banner.h"
#include <gtest/gtest.h>
#include <ostream>
#include <windows.h>

namespace promo {
namespace {

using testing::ScriptedBrowser;
using Placement = ScriptedBrowser::Placement;

constexpr int StripWidth = 605, StripHeight = 60;
const Placement InSight{-4, -4, StripWidth + 8, StripHeight + 8};
const Placement Start{-1000, -1000, 300, 150};
const Placement OutOfSight{-2000, -2000, 300, 150}; // from the start placement: size kept

struct Page {
  const char* Name;
  const wchar_t* Body;
  bool Error;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const Page& p, std::ostream* os) {
  *os << p.Name;
}

class PageCheckTest : public ::testing::TestWithParam<Page> {};

TEST_P(PageCheckTest, PlacementFollowsTheErrorWords) {
  // The users' code page, or the one this run was started under: the words are found alike.
  ASSERT_EQ(GetACP(), testing::ExpectedCodePage) << "the tests run with the code page they were given";
  ScriptedBrowser browser;
  browser.Location = L"http://127.0.0.1:8765/gg/w90f/?cr15";
  browser.BodyHtml = GetParam().Body;
  ShowBannerIfPageOk(browser, StripWidth, StripHeight);
  EXPECT_EQ(browser.Where(), GetParam().Error ? OutOfSight : InSight);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PageCheckTest,
    ::testing::Values(Page{"Clean", L"<BODY><A href=\"/gg/\"><IMG src=\"b.jpg\"></A></BODY>", false},
                      Page{"NotFoundLower", L"<body>404 not found</body>", true},
                      Page{"NotFoundMixedCase", L"<BODY>404 Not FOUND</BODY>", true},
                      Page{"NotFoundUpper", L"<BODY><H1>NOT FOUND</H1></BODY>", true},
                      Page{"NotFoundJoined", L"<body>NotFound</body>", true},
                      Page{"NotFoundJoinedUpper", L"<body>NOTFOUND</body>", true},
                      Page{"NotFoundHyphen", L"<body>Not-Found is a fine name</body>", false},
                      Page{"NotFoundTwoBlanks", L"<body>not  found</body>", false},
                      Page{"PageNotFoundChinese", L"<body><p>找不到网页</p></body>", true},
                      Page{"CannotInScript", L"<body><script>var s = '无法显示';</script></body>", true},
                      Page{"CancelOnButton", L"<body><button>取消</button></body>", true},
                      Page{"CancelInAttribute", L"<body><div title=\"取消\"></div></body>", true},
                      Page{"NotFoundInAttribute", L"<body><img alt=\"Not Found\"></body>", true},
                      Page{"NotFoundInScript", L"<body><script>if (x) notFound();</script></body>", true},
                      Page{"OtherChinese", L"<body>取色助手 网页</body>", false},
                      Page{"OneCharacterOfAWord", L"<body>取 消</body>", false},
                      // In code page 936 the bytes of these characters hold those of "无法".
                      Page{"BytesOfAWordAcrossCharacters", L"<body>拔薹ā</body>", false},
                      // Question marks are no error words, whatever the system's code page lacks.
                      Page{"ScriptOperators", L"<body><script>var a = b ?? c, d = e?.f;</script></body>",
                           false},
                      Page{"QuestionMarks", L"<body><p>Why?? How?? ?</p></body>", false},
                      Page{"CharactersNoCodePageHolds", L"<body>\u263A\u263A \u2603\u2603</body>", false}),
    [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.Name); });

class PageCheck : public ::testing::Test {
protected:
  void SetUp() override {
    browser.Location = L"http://127.0.0.1:8765/gg/w90n/?cr15";
    browser.BodyHtml = L"<body>banner</body>";
  }
  void Check(int width = StripWidth, int height = StripHeight) { ShowBannerIfPageOk(browser, width, height); }
  ScriptedBrowser browser;
};

TEST_F(PageCheck, CleanPageIsPlacedLeftTopWidthHeightInThisOrder) {
  Check();
  EXPECT_EQ(browser.Placements(), (std::vector<std::string>{"Left=-4", "Top=-4", "Width=613", "Height=68"}));
  EXPECT_EQ(browser.Calls.front(), "Document");
}

TEST_F(PageCheck, ErrorPageIsMovedLeftThenTopKeepingItsSize) {
  Check();
  browser.BodyHtml = L"<body>The page was not found</body>";
  browser.Calls.clear();
  Check();
  EXPECT_EQ(browser.Placements(), (std::vector<std::string>{"Left=-2000", "Top=-2000"}));
  EXPECT_EQ(browser.Where(), (Placement{-2000, -2000, 613, 68}));
}

TEST_F(PageCheck, EmptyLocationLeavesTheBrowserWhereItIs) {
  browser.Location = L"";
  Check();
  EXPECT_EQ(browser.Where(), Start);
  EXPECT_EQ(browser.Calls, (std::vector<std::string>{"Document", "LocationURL"}));

  browser.Location = L"http://127.0.0.1:8765/gg/w90n/?cr15";
  Check();
  ASSERT_EQ(browser.Where(), InSight);
  browser.Location = L"";
  browser.BodyHtml = L"<body>not found</body>";
  Check();
  EXPECT_EQ(browser.Where(), InSight);
}

TEST_F(PageCheck, LocationOfBlanksCountsAsAPage) {
  browser.Location = L"  \t";
  Check();
  EXPECT_EQ(browser.Where(), InSight);
}

TEST_F(PageCheck, ErrorWordInTheLocationOrTheHeadOnlyDoesNotCount) {
  // The routine reads the body's outer HTML only: the title lives in the head, outside it.
  browser.Location = L"http://127.0.0.1:8765/notfound/not found.html";
  browser.BodyHtml = L"<body><p>welcome</p></body>";
  Check();
  EXPECT_EQ(browser.Where(), InSight);
}

TEST_F(PageCheck, WindowMadeWiderKeepsTheOldSizeUntilTheNextCleanCheck) {
  Check();
  ASSERT_EQ(browser.Where(), InSight);
  // The strip grows with the window; nothing moves the browser before a check.
  browser.BodyHtml = L"<body>无法访问</body>";
  Check(700, 60);
  EXPECT_EQ(browser.Where(), (Placement{-2000, -2000, 613, 68}));
  browser.BodyHtml = L"<body>banner</body>";
  Check(700, 60);
  EXPECT_EQ(browser.Where(), (Placement{-4, -4, 708, 68}));
}

struct Failure {
  const char* Name;
  bool DocumentFails, LocationFails, BodyFails;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const Failure& f, std::ostream* os) {
  *os << f.Name;
}

class PageCheckFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(PageCheckFailure, FailedReadLeavesThePlacementAndLetsNothingOut) {
  for (bool startInSight : {false, true}) {
    ScriptedBrowser browser;
    browser.Location = L"http://127.0.0.1:8765/gg/w90n/?cr15";
    browser.BodyHtml = L"<body>banner</body>";
    if (startInSight) ShowBannerIfPageOk(browser, StripWidth, StripHeight);
    const Placement before = browser.Where();
    if (GetParam().DocumentFails) browser.Document = std::nullopt;
    if (GetParam().LocationFails) browser.Location = std::nullopt;
    if (GetParam().BodyFails) browser.BodyHtml = std::nullopt;
    browser.Calls.clear();
    EXPECT_NO_THROW(ShowBannerIfPageOk(browser, 700, 60));
    EXPECT_EQ(browser.Where(), before);
    EXPECT_TRUE(browser.Placements().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Reads, PageCheckFailure,
                         ::testing::Values(Failure{"Document", true, false, false},
                                           Failure{"LocationURL", false, true, false},
                                           Failure{"Body", false, false, true}),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                           return std::string(info.param.Name);
                         });

} // namespace
} // namespace promo

// OpenUrl: the scheme rule, and what reaches the default browser through the shell.
#include "windows/OpenUrl.h"
#include "CompanionTestSupport.h"
#include <gtest/gtest.h>

namespace companion {
namespace {

using namespace companion::testing;

struct Address {
  const char* given;
  const char* opened;
};

void PrintTo(const Address& a, std::ostream* os) {
  *os << '"' << a.given << '"';
}

class SchemeRuleTest : public ::testing::TestWithParam<Address> {};

TEST_P(SchemeRuleTest, HttpInFrontOnlyWithoutSchemeSeparator) {
  EXPECT_EQ(WithDefaultScheme(GetParam().given), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SchemeRuleTest,
    ::testing::Values(Address{"127.0.0.1:8765", "http://127.0.0.1:8765"},
                      Address{"www.zev.example", "http://www.zev.example"},
                      Address{"www.zev.example/demo/", "http://www.zev.example/demo/"},
                      Address{"mailto:someone@zev.example", "http://mailto:someone@zev.example"},
                      Address{"http:/zev.example", "http://http:/zev.example"}, Address{"", "http://"},
                      Address{"http://zev.example", "http://zev.example"},
                      Address{"https://zev.example/a?b=1", "https://zev.example/a?b=1"},
                      Address{"ftp://zev.example", "ftp://zev.example"},
                      Address{"zev.example/?next=http://other.example",
                              "zev.example/?next=http://other.example"},
                      Address{"://", "://"}));

TEST(OpenUrl, BareHostGoesToTheBrowserWithHttp) {
  UrlLog log;
  ASSERT_TRUE(log.Usable()) << UrlLogMissing;
  OpenUrl("127.0.0.1:8765/demo/tinzora/");
  EXPECT_EQ(log.WaitForLines(1), std::vector<std::string>{"http://127.0.0.1:8765/demo/tinzora/"});
}

TEST(OpenUrl, AddressWithSchemeGoesUnchanged) {
  UrlLog log;
  ASSERT_TRUE(log.Usable()) << UrlLogMissing;
  OpenUrl("https://127.0.0.1:8765/demo/tinzora/?a=1&b=2");
  EXPECT_EQ(log.WaitForLines(1), std::vector<std::string>{"https://127.0.0.1:8765/demo/tinzora/?a=1&b=2"});
}

} // namespace
} // namespace companion

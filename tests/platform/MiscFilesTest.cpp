// Replacing files: the new bytes go in under a name of their own, the old file is replaced in
// place keeping its attributes, and a failure leaves every old file as it was and no new one.
#include "MiscTestSupport.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using misctest::Names;
using misctest::ReadRaw;
using misctest::TempFolder;
using misctest::WriteRaw;

namespace {

using NameList = std::vector<std::string>;

// Another program holding the file open for reading and writing; it may not be moved or deleted.
class HeldOpen {
public:
  explicit HeldOpen(const std::string& path)
      : h_(CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool Held() const { return h_ != INVALID_HANDLE_VALUE; }

private:
  HANDLE h_;
};

DWORD Attributes(const std::string& path) {
  return GetFileAttributesW(Widen(path).c_str());
}

TEST(MiscReplace, AFileHeldOpenByAnotherProgramIsLeftAsItWas) {
  TempFolder dir;
  WriteRaw(dir / "colors", "old\r\n");
  {
    HeldOpen other(dir / "colors");
    ASSERT_TRUE(other.Held());
    EXPECT_THROW(ReplaceFileBytes(dir / "colors", "new\r\n"), std::runtime_error);
  }
  EXPECT_EQ(ReadRaw(dir / "colors"), "old\r\n");
  EXPECT_EQ(Names(dir.Path()), NameList{"colors"}) << "the new file is deleted";
}

// The old file's attribute stays; a read-only file is not replaced at all.
struct AttributeCase {
  const char* Name;
  DWORD Attribute;
  bool Replaced;
};

void PrintTo(const AttributeCase& c, std::ostream* os) {
  *os << c.Name;
}

class MiscReplaceAttribute : public testing::TestWithParam<AttributeCase> {};

TEST_P(MiscReplaceAttribute, StaysWithTheFile) {
  const AttributeCase& c = GetParam();
  TempFolder dir;
  WriteRaw(dir / "fav", "old\r\n");
  ASSERT_TRUE(SetFileAttributesW(Widen(dir / "fav").c_str(), c.Attribute));
  ASSERT_TRUE(Attributes(dir / "fav") & c.Attribute) << "this file system keeps no such attribute";
  if (c.Replaced)
    ReplaceFileBytes(dir / "fav", "new\r\n");
  else
    EXPECT_THROW(ReplaceFileBytes(dir / "fav", "new\r\n"), std::runtime_error);
  EXPECT_EQ(ReadRaw(dir / "fav"), c.Replaced ? "new\r\n" : "old\r\n");
  EXPECT_TRUE(Attributes(dir / "fav") & c.Attribute);
  EXPECT_EQ(Names(dir.Path()), NameList{"fav"});
}

INSTANTIATE_TEST_SUITE_P(Old, MiscReplaceAttribute,
                         testing::Values(AttributeCase{"Hidden", FILE_ATTRIBUTE_HIDDEN, true},
                                         AttributeCase{"ReadOnly", FILE_ATTRIBUTE_READONLY, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MiscReplace, ASetOfFilesIsWrittenWhole) {
  TempFolder dir;
  WriteRaw(dir / "fav", "old\r\n");
  ReplaceFiles({{dir / "fav", "a\r\nb\r\n"}, {dir / "favcol", "255\r\n65280\r\n"}}, dir / "record");
  EXPECT_EQ(ReadRaw(dir / "fav"), "a\r\nb\r\n");
  EXPECT_EQ(ReadRaw(dir / "favcol"), "255\r\n65280\r\n");
  EXPECT_EQ(Names(dir.Path()), (NameList{"fav", "favcol"}));
}

// The second file of a set cannot be replaced: the first, already in place, is put back.
class MiscReplaceSet : public testing::TestWithParam<bool> {};

TEST_P(MiscReplaceSet, OneFileThatCannotBeReplacedLeavesThemAllAsTheyWere) {
  const bool firstExisted = GetParam();
  TempFolder dir;
  if (firstExisted) {
    WriteRaw(dir / "fav", "f1\r\nf2\r\n");
    ASSERT_TRUE(SetFileAttributesW(Widen(dir / "fav").c_str(), FILE_ATTRIBUTE_HIDDEN));
  }
  WriteRaw(dir / "favcol", "1\r\n2\r\n");
  {
    HeldOpen other(dir / "favcol");
    ASSERT_TRUE(other.Held());
    EXPECT_THROW(ReplaceFiles({{dir / "fav", "f0\r\nf1\r\nf2\r\n"}, {dir / "favcol", "0\r\n1\r\n2\r\n"}},
                              dir / "record"),
                 std::runtime_error);
  }
  EXPECT_EQ(ReadRaw(dir / "favcol"), "1\r\n2\r\n");
  if (firstExisted) {
    EXPECT_EQ(ReadRaw(dir / "fav"), "f1\r\nf2\r\n");
    EXPECT_TRUE(Attributes(dir / "fav") & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(Names(dir.Path()), (NameList{"fav", "favcol"}));
  } else {
    EXPECT_EQ(Names(dir.Path()), NameList{"favcol"});
  }
}

INSTANTIATE_TEST_SUITE_P(First, MiscReplaceSet, testing::Bool(),
                         [](const auto& info) { return info.param ? "Existed" : "WasNew"; });

} // namespace

// The favourites' pair as one set: at exit, a file of it that another program holds keeps both as
// they were; at start, a save that the last run did not live to end is settled before the lists
// are read, so that each favourite shows its own colour, and nothing of the save is left beside
// the files.
#include "PickerFixture.h"
#include "tests/platform/probe/SaveProbe.h"
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

namespace picker_test {
namespace {

using Entries = std::vector<std::string>;

class ListSaveTest : public PickerFixture {
protected:
  // The names in the program's folder, sorted.
  Entries Names() const {
    Entries names;
    for (const auto& e : std::filesystem::directory_iterator(FsPath("")))
      names.push_back(platform::Narrow(e.path().filename().wstring()));
    std::sort(names.begin(), names.end());
    return names;
  }
  // Another program holds the file open for reading and writing, letting others read and write it
  // but not move or delete it.
  HANDLE Hold(const std::string& name) const {
    return CreateFileW(FsPath(name).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  // The last run's save of the pair, cut short at the probe's stop.
  void CutShortLastSave(const std::string& stop, const std::vector<std::string>& faults = {}) {
    WriteFile("fav", "f1\r\n");
    WriteFile("favcol", "255\r\n");
    ASSERT_EQ(save_probe::Run(Folder(), "zevsave", stop, faults), save_probe::StoppedCode);
  }
};

TEST_F(ListSaveTest, AFavouritesFileHeldOpenAtExitKeepsBothAsTheyWere) {
  auto& f = Create({{"fav", "f1\r\n"}, {"favcol", "255\r\n"}});
  f.BtnAddFavClick();
  ASSERT_EQ(f.LbFavColor.Items().Count(), 2);
  HANDLE other = Hold("favcol");
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  Destroy();
  CloseHandle(other);
  EXPECT_EQ(ReadFile("fav"), "f1\r\n");
  EXPECT_EQ(ReadFile("favcol"), "255\r\n");
  EXPECT_EQ(Names(), (Entries{"colors", "default", "fav", "favcol"}));
}

struct CutShortCase {
  const char* Name;
  const char* Stop;
  std::vector<std::string> Faults;
  Entries Rows, Values;
};

void PrintTo(const CutShortCase& c, std::ostream* os) {
  *os << c.Name;
}

class CutShortSave : public ListSaveTest, public ::testing::WithParamInterface<CutShortCase> {};

TEST_P(CutShortSave, IsSettledBeforeTheListsAreRead) {
  const CutShortCase& c = GetParam();
  CutShortLastSave(c.Stop, c.Faults);
  // As the crash left them, the two files do not pair up.
  ASSERT_EQ(ReadFile("fav"), "f0\r\nf1\r\n");
  ASSERT_EQ(ReadFile("favcol"), "255\r\n");
  auto& f = Create();
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), c.Rows);
  EXPECT_EQ(f.FFavValues->ToVector(), c.Values);
  EXPECT_EQ(Names(), (Entries{"fav", "favcol"}));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, CutShortSave,
    ::testing::Values(
        CutShortCase{"BetweenTheTwoReplacements", "Replace:favcol", {}, {"f0", "f1"}, {"0", "255"}},
        CutShortCase{"WhileItWasUndone", "PutBack:fav", {"Replace:favcol=32"}, {"f1"}, {"255"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A save that cannot be settled at start (a file of it held by another program) leaves every list
// unread for the run and every list file as it was at exit; the next start settles it.
TEST_F(ListSaveTest, ASaveThatCannotBeSettledAtStartIsSettledAtTheNextOne) {
  CutShortLastSave("Replace:favcol");
  WriteFile("colors", "c1\r\n");
  HANDLE other = Hold("favcol");
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  auto& f = Create();
  CloseHandle(other);
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.LbFavColor.Items().Count(), 0);
  EXPECT_EQ(f.FFavValues->Count(), 0);
  f.BtnAddFavClick();
  f.LbColors.Items().Insert(0, "c0");
  Destroy();
  EXPECT_EQ(ReadFile("colors"), "c1\r\n");
  EXPECT_EQ(ReadFile("fav"), "f0\r\nf1\r\n");
  EXPECT_EQ(ReadFile("favcol"), "255\r\n");

  auto& next = Create();
  EXPECT_EQ(next.LbFavColor.Items().ToVector(), (Entries{"f0", "f1"}));
  EXPECT_EQ(next.FFavValues->ToVector(), (Entries{"0", "255"}));
  EXPECT_EQ(next.LbColors.Items().ToVector(), Entries{"c1"});
}

} // namespace
} // namespace picker_test

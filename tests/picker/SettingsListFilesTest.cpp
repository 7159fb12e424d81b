// The list files "colors", "fav" and "favcol": line ends read in every form and written as CR LF,
// every other byte of a line kept, files read independently, each file written on its own (the
// favourites' pair as one), and a file that could not be read is not written over at exit.
#include "PickerFixture.h"
#include <vector>

namespace picker_test {
namespace {

using Entries = std::vector<std::string>;

using ListFilesTest = PickerFixture;

TEST_F(ListFilesTest, EveryKindOfLineEndIsReadLineByLineAndWrittenBackAsCrLf) {
  auto& f = Create({{"colors", "a\rb\nc\r\nd"}, {"fav", "x\n\ny\r"}, {"favcol", "1\n\r2\r\n"}});
  EXPECT_EQ(f.LbColors.Items().ToVector(), (Entries{"a", "b", "c", "d"}));
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), (Entries{"x", "", "y"}));
  EXPECT_EQ(f.FFavValues->ToVector(), (Entries{"1", "", "2"})); // LF then CR ends two lines
  Destroy();
  EXPECT_EQ(ReadFile("colors"), "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(ReadFile("fav"), "x\r\n\r\ny\r\n");
  EXPECT_EQ(ReadFile("favcol"), "1\r\n\r\n2\r\n");
}

TEST_F(ListFilesTest, TextEndsAtItsFirstZeroByte) {
  auto& f = Create({{"colors", std::string("one\r\ntw\0o\r\nthree\r\n", 18)}});
  EXPECT_EQ(f.LbColors.Items().ToVector(), (Entries{"one", "tw"}));
}

TEST_F(ListFilesTest, FavouritesAndTheirValuesAreReadIndependently) {
  auto& f = Create({{"fav", "#FF0000\r\n#00FF00\r\n#0000FF\r\n"}, {"favcol", "255\r\n65280\r\n"}});
  EXPECT_EQ(f.LbFavColor.Items().Count(), 3);
  EXPECT_EQ(f.FFavValues->ToVector(), (Entries{"255", "65280"}));
  EXPECT_EQ(f.FColorValues->Count(), 0);
}

TEST_F(ListFilesTest, FoldersInTheListFilesPlaceAreNoListAtStart) {
  std::filesystem::create_directory(FsPath("colors"));
  auto& f = Create({{"fav", "x\r\n"}});
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), Entries{"x"});
  EXPECT_FALSE(f.FColorsUnreadable);
}

TEST_F(ListFilesTest, ListFileThatCannotBeWrittenLeavesTheOthersToBeWritten) {
  std::filesystem::create_directory(FsPath("colors"));
  auto& f = Create({{"fav", "x\r\n"}, {"favcol", "1\r\n"}});
  f.LbFavColor.Items().Insert(0, "y");
  f.FFavValues->Insert(0, "2");
  Destroy();
  EXPECT_EQ(ReadFile("fav"), "y\r\nx\r\n");
  EXPECT_EQ(ReadFile("favcol"), "2\r\n1\r\n");
  EXPECT_TRUE(Exists("default"));
}

TEST_F(ListFilesTest, LinesTheCodePageCannotDecodeComeBackByteForByte) {
  // "x" with a lone lead byte, the UTF-8 bytes of U+FFFD, "颜色" in code page 936, a lone trail.
  const std::string lines = "x\x81\r\n\xEF\xBF\xBD\r\n\xD1\xD5\xC9\xAB\r\n\xFF\r\n";
  auto& f = Create({{"colors", lines}, {"fav", lines}, {"favcol", lines}});
  EXPECT_EQ(f.LbFavColor.Items().Get(2), "颜色"); // shown converted
  Destroy();
  EXPECT_EQ(ReadFile("colors"), lines);
  EXPECT_EQ(ReadFile("fav"), lines);
  EXPECT_EQ(ReadFile("favcol"), lines);
}

// One list file held open by another program without sharing while the window starts.
class UnreadableListFile : public PickerFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableListFile, LeavesItsListEmptyLoadsTheRestAndKeepsTheFile) {
  const std::string locked = GetParam();
  const std::string settings = "[default]\r\nCbColorPre=1\r\n";
  const std::string colors = "c1\r\nc2\r\n", fav = "f1\r\nf2\r\n", favcol = "255\r\n-16777211\r\n";
  WriteFile("default", settings);
  WriteFile("colors", colors);
  WriteFile("fav", fav);
  WriteFile("favcol", favcol);

  HANDLE lock = CreateFileW(FsPath(locked).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  auto& f = Create();
  CloseHandle(lock);

  EXPECT_EQ(f.LbColors.Items().ToVector(), locked == "colors" ? Entries{} : (Entries{"c1", "c2"}));
  EXPECT_EQ(f.LbFavColor.Items().ToVector(), locked == "fav" ? Entries{} : (Entries{"f1", "f2"}));
  EXPECT_EQ(f.FFavValues->ToVector(), locked == "favcol" ? Entries{} : (Entries{"255", "-16777211"}));
  EXPECT_EQ(f.FColorsUnreadable, locked == "colors");
  EXPECT_EQ(f.FFavUnreadable, locked == "fav");
  EXPECT_EQ(f.FFavColUnreadable, locked == "favcol");
  // The colour prefix, read after the lists, is loaded all the same.
  EXPECT_EQ(f.BtnColorPre.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnColorPre.Glyph, "NCCOLORPRE"));

  f.LbColors.Items().Insert(0, "c0");
  f.LbFavColor.Items().Insert(0, "f0");
  f.FFavValues->Insert(0, "0");
  Destroy();

  // "fav" and "favcol" pair up line by line: one that could not be read keeps both as they were.
  const bool favourites = locked == "fav" || locked == "favcol";
  EXPECT_EQ(ReadFile("colors"), locked == "colors" ? colors : "c0\r\n" + colors);
  EXPECT_EQ(ReadFile("fav"), favourites ? fav : "f0\r\n" + fav);
  EXPECT_EQ(ReadFile("favcol"), favourites ? favcol : "0\r\n" + favcol);
}

INSTANTIATE_TEST_SUITE_P(EachFile, UnreadableListFile, ::testing::Values("colors", "fav", "favcol"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace picker_test

// The settings file "default": defaults of a first run, values used as read, values written at exit,
// and a hand-edited file keeping what is not the program's.
#include "PickerFixture.h"
#include <algorithm>
#include <cctype>
#include <vector>

namespace picker_test {
namespace {

using Lines = std::vector<std::string>;

// The file's lines without line ends and without blank lines; key names in lower case, since the
// profile functions match them without regard to case.
Lines IniLines(const std::string& text) {
  Lines lines;
  std::string line;
  // Ends the line gathered so far: drops one CR, skips the line if nothing is left, and lowers the
  // key's case. "ColorValType=3\r" is stored as "colorvaltype=3".
  auto flush = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) {
      const auto eq = line.find('=');
      // A comment or section header may hold an '=' too, so both are kept as written. In the other
      // lines only the part before the first '=' is lowered; the value keeps its case.
      if (line.front() != ';' && line.front() != '[' && eq != std::string::npos)
        std::transform(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(eq), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      lines.push_back(line);
    }
    line.clear();
  };
  for (char c : text) {
    if (c == '\n')
      flush();
    else
      line += c;
  }
  // The last line may have no line end. If the text did end with LF, the line is empty here and
  // nothing is added.
  flush();
  return lines;
}

// Compares whole lines, so "alwaysontop=1" does not match "alwaysontop=10". Wanted keys must be in
// lower case, as IniLines leaves them.
bool HasLine(const Lines& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

using SettingsTest = PickerFixture;

TEST_F(SettingsTest, FirstRunUsesTheDefaults) {
  auto& f = Create();
  EXPECT_EQ(f.FIniFileName, PathOf("default"));
  EXPECT_EQ(f.LbPasteType.ItemIndex(), 0);
  EXPECT_EQ(f.CbColorValType.ItemIndex(), 0);
  EXPECT_EQ(f.CbColorValType.Text(), "HTML");
  // The two toggles count in opposite ways: tag 0 goes with the "CCOLORPRE" face here, while the
  // always-on-top button has tag 1 with its "CALWAYSONTOP" face.
  EXPECT_EQ(f.BtnColorPre.Tag, 0);
  EXPECT_TRUE(ShowsFace(f.BtnColorPre.Glyph, "CCOLORPRE"));
  EXPECT_EQ(f.BtnAlwaysOnTop.Tag, 1);
  EXPECT_TRUE(ShowsFace(f.BtnAlwaysOnTop.Glyph, "CALWAYSONTOP"));
  EXPECT_TRUE(IsTopmost(f.Handle()));
  EXPECT_EQ(f.LbColors.Items().Count(), 0);
  EXPECT_EQ(f.LbFavColor.Items().Count(), 0);
  // These are asserted because the next checks go through the pointers.
  ASSERT_NE(f.FFavValues, nullptr);
  ASSERT_NE(f.FColorValues, nullptr);
  EXPECT_EQ(f.FFavValues->Count(), 0);
  EXPECT_EQ(f.FColorValues->Count(), 0);
}

TEST_F(SettingsTest, FirstRunWritesAllFourFilesAtExitWithTheKeysInOrder) {
  Create();
  Destroy();
  // The whole list is compared, so a missing, added or moved key fails. The place written, 20 and
  // 10, is where the window stands at start.
  EXPECT_EQ(IniLines(ReadFile("default")), (Lines{"[default]", "pastetype=0", "colorvaltype=0", "left=20",
                                                  "top=10", "cbcolorpre=0", "alwaysontop=1"}));
  for (const char* list : {"colors", "fav", "favcol"}) {
    ASSERT_TRUE(Exists(list)) << list;
    EXPECT_EQ(ReadFile(list), "") << list;
  }
}

// The stored value is text, so that a case can also hold an empty or non-numeric one.
struct TopCase {
  const char* label;
  const char* stored;
  bool on;
};
void PrintTo(const TopCase& c, std::ostream* os) {
  *os << c.label;
}

class AlwaysOnTopSetting : public PickerFixture, public ::testing::WithParamInterface<TopCase> {};

TEST_P(AlwaysOnTopSetting, AnyIntegerButZeroAndAnythingUnreadableMeanOn) {
  auto& f = Create({{"default", std::string("[default]\r\nAlwaysOnTop=") + GetParam().stored + "\r\n"}});
  EXPECT_EQ(f.BtnAlwaysOnTop.Tag, GetParam().on ? 1 : 0);
  EXPECT_TRUE(ShowsFace(f.BtnAlwaysOnTop.Glyph, GetParam().on ? "CALWAYSONTOP" : "NCALWAYSONTOP"));
  EXPECT_EQ(IsTopmost(f.Handle()), GetParam().on);
  Destroy();
  // What is written is the state and not the text read: "7" comes back as 1, and so do "" and
  // "abc".
  EXPECT_TRUE(HasLine(IniLines(ReadFile("default")), GetParam().on ? "alwaysontop=1" : "alwaysontop=0"));
}

INSTANTIATE_TEST_SUITE_P(Values, AlwaysOnTopSetting,
                         ::testing::Values(TopCase{"Zero", "0", false}, TopCase{"Empty", "", true},
                                           TopCase{"NotAnInteger", "abc", true}, TopCase{"Seven", "7", true},
                                           TopCase{"One", "1", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The first two values are the text put into the file. The last two are the item indexes expected
// after loading, and also the numbers expected in the file after exit.
struct IndexCase {
  const char* label;
  const char* pasteType;
  const char* colorValType;
  int pasteIndex;
  int notationIndex;
};
void PrintTo(const IndexCase& c, std::ostream* os) {
  *os << c.label;
}

class StoredIndexes : public PickerFixture, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(StoredIndexes, AreUsedWithoutRangeCheckAndWrittenBackAsTheyStand) {
  const auto& c = GetParam();
  auto& f = Create({{"default", std::string("[default]\r\nPasteType=") + c.pasteType +
                                    "\r\nColorValType=" + c.colorValType + "\r\n"}});
  EXPECT_EQ(f.LbPasteType.ItemIndex(), c.pasteIndex);
  EXPECT_EQ(f.CbColorValType.ItemIndex(), c.notationIndex);
  // Nothing is chosen in between, so the numbers written are the controls' own indexes. A stored 5
  // and 9 lie beyond the items, leave both controls at -1, and the file then holds -1 for both.
  Destroy();
  const auto lines = IniLines(ReadFile("default"));
  EXPECT_TRUE(HasLine(lines, "pastetype=" + std::to_string(c.pasteIndex)));
  EXPECT_TRUE(HasLine(lines, "colorvaltype=" + std::to_string(c.notationIndex)));
}

INSTANTIATE_TEST_SUITE_P(Values, StoredIndexes,
                         ::testing::Values(IndexCase{"LastItems", "1", "5", 1, 5},
                                           IndexCase{"BeyondTheItems", "5", "9", -1, -1},
                                           IndexCase{"NoneChosen", "-1", "-1", -1, -1}, // as written then
                                           IndexCase{"Unreadable", "x", "", 0, 0}),     // the defaults
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsTest, ColorPrefixOfTwoStartsOffAndIsWrittenBackUnchanged) {
  auto& f = Create({{"default", "[default]\r\nCbColorPre=2\r\n"}});
  // Only 0 shows the "CCOLORPRE" face; 2 shows the same face as 1. The tag carries the number
  // itself, so the exit writes 2 and not 1.
  EXPECT_EQ(f.BtnColorPre.Tag, 2);
  EXPECT_TRUE(ShowsFace(f.BtnColorPre.Glyph, "NCCOLORPRE"));
  Destroy();
  EXPECT_TRUE(HasLine(IniLines(ReadFile("default")), "cbcolorpre=2"));
}

TEST_F(SettingsTest, SavedPlaceIsWrittenButNotUsedAtStart) {
  auto& f = Create({{"default", "[default]\r\nleft=300\r\ntop=400\r\n"}});
  EXPECT_EQ(f.Left(), 20);
  EXPECT_EQ(f.Top(), 10);
  // Moved to a place that is neither the stored 300 and 400 nor the starting 20 and 10, so the
  // numbers in the file can only come from where the window stands at exit.
  f.SetLeft(33);
  f.SetTop(44);
  Destroy();
  const auto lines = IniLines(ReadFile("default"));
  EXPECT_TRUE(HasLine(lines, "left=33"));
  EXPECT_TRUE(HasLine(lines, "top=44"));
}

TEST_F(SettingsTest, HandEditedFileKeepsItsOtherKeysSectionsAndComments) {
  Create({{"default", "; kept by hand\r\n"
                      "[other]\r\n"
                      "x=1\r\n"
                      "[default]\r\n"
                      "; the picker's own\r\n"
                      "foo=bar\r\n"
                      "colorvaltype=3\r\n"
                      "Left=999\r\n"
                      "[third]\r\n"
                      "y=2\r\n"}});
  // Shows that the key is found although another section comes first and its name is written in
  // lower case. "Left=999" is matched in the same way, and its value is replaced by 20 in the
  // place where it stood.
  EXPECT_EQ(form->CbColorValType.ItemIndex(), 3);
  Destroy();
  // Keys that were there keep their place; the others are added at the end of the section.
  EXPECT_EQ(IniLines(ReadFile("default")),
            (Lines{"; kept by hand", "[other]", "x=1", "[default]", "; the picker's own", "foo=bar",
                   "colorvaltype=3", "left=20", "pastetype=0", "top=10", "cbcolorpre=0", "alwaysontop=1",
                   "[third]", "y=2"}));
}

TEST_F(SettingsTest, SettingsFileThatCannotBeWrittenLeavesTheListFilesToBeWritten) {
  // A folder in the settings file's place: every read gives the default, every write fails.
  std::filesystem::create_directory(FsPath("default"));
  // The folder has to be in place before the window is made, since the settings are read at start.
  auto& f = Create({{"colors", "old\r\n"}});
  EXPECT_EQ(f.BtnAlwaysOnTop.Tag, 1);
  f.LbColors.Items().Insert(0, "new");
  // The favourite and its value are added together, to keep the two lists paired line by line.
  f.LbFavColor.Items().Add("fav");
  f.FFavValues->Add("255");
  Destroy();
  EXPECT_EQ(ReadFile("colors"), "new\r\nold\r\n");
  EXPECT_EQ(ReadFile("fav"), "fav\r\n");
  EXPECT_EQ(ReadFile("favcol"), "255\r\n");
}

TEST_F(SettingsTest, SettingsFileLockedAgainstWritingStaysAsItWasAndTheListsAreWritten) {
  // Another program reads the file and lets nobody write it (running as root, Wine writes a
  // file whatever its read-only attribute says).
  const std::string settings = "[default]\r\nColorValType=2\r\n";
  WriteFile("default", settings);
  // Sharing for reading only lets the window open the file to read it, while an attempt to open it
  // for writing fails for as long as this handle is open.
  HANDLE reader = CreateFileW(FsPath("default").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  auto& f = Create();
  EXPECT_EQ(f.CbColorValType.ItemIndex(), 2) << "the settings are read all the same";
  // Changed from the stored 2, so that a write that got through would show as a 4 in the file.
  f.CbColorValType.SetItemIndex(4);
  f.LbColors.Items().Add("#FF0000");
  f.LbFavColor.Items().Add("fav");
  f.FFavValues->Add("255");
  Destroy();
  // Closed only after Destroy, because the settings are written during it and have to meet the
  // lock.
  CloseHandle(reader);
  EXPECT_EQ(ReadFile("default"), settings);
  EXPECT_EQ(ReadFile("colors"), "#FF0000\r\n");
  EXPECT_EQ(ReadFile("fav"), "fav\r\n");
  EXPECT_EQ(ReadFile("favcol"), "255\r\n");
}

} // namespace
} // namespace picker_test

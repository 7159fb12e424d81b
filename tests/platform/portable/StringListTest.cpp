/*
 * Checks how a StringList turns text into entries and entries back into text. A table of texts has
 * to survive SetText followed by Text byte for byte. The separate tests take input that comes back
 * in another form, the emptying of the list before a read, and the index bounds of reading,
 * inserting and deleting. Every test builds its own list, so none depends on another having run.
 */
#include "platform/Strings.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using platform::StringEntry;
using platform::StringList;
using namespace std::string_literals;

namespace {

// Shows the entries without the CR LF that Text() puts after each, so a test can check the
// splitting of lines by itself.
std::vector<std::string> StoredOf(const StringList& list) {
  std::vector<std::string> v;
  for (int i = 0; i < list.Count(); ++i)
    v.push_back(list.Stored(i));
  return v;
}

struct KeptCase {
  const char* name;
  std::string text;
};

void PrintTo(const KeptCase& c, std::ostream* os) {
  *os << c.name;
}

class StringListKeeps : public testing::TestWithParam<KeptCase> {};

// Text that the list-file format leaves as it is comes back byte for byte, whatever code page
// could or could not decode it.
TEST_P(StringListKeeps, EveryByteOfTextInListFileForm) {
  StringList list;
  list.SetText(GetParam().text);
  EXPECT_EQ(list.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, StringListKeeps,
                         testing::Values(KeptCase{"Empty", ""}, KeptCase{"EmptyLines", "\r\n\r\n"},
                                         KeptCase{"Ascii", "#FF0000\r\n  RGB(1,2,3) \t\r\n-16777211\r\n"},
                                         KeptCase{"CodePage936", "\xD1\xD5\xC9\xAB\r\n"},
                                         KeptCase{"LoneLeadByte", "x\x81\r\n\x81\r\n"},
                                         KeptCase{"Utf8ReplacementCharacter", "\xEF\xBF\xBD\r\n"},
                                         KeptCase{"Utf8Text", "\xE9\xA2\x9C\xE8\x89\xB2\r\n"},
                                         KeptCase{"EveryHighByte",
                                                  [] {
                                                    std::string s;
                                                    // The counter is an int because an unsigned char
                                                    // would wrap from 255 to 0 and the loop would never
                                                    // end. It gives 128 bytes, 0x80 to 0xFF.
                                                    for (int b = 0x80; b <= 0xFF; ++b)
                                                      s += static_cast<char>(b);
                                                    return s + "\r\n";
                                                  }()}),
                         [](const testing::TestParamInfo<KeptCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(StringList, LinesReadAreStoredAsTheyStandAndNotAsAdded) {
  StringList list;
  // The lone CR ends "a", the first LF ends "x\x81", the second LF ends an empty line, and the
  // last line counts though nothing ends it: four entries.
  list.SetText("a\rx\x81\n\n\xEF\xBF\xBD");
  EXPECT_EQ(StoredOf(list), (std::vector<std::string>{"a", "x\x81", "", "\xEF\xBF\xBD"}));
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_FALSE(list.Entry(i).Added) << i;
  // Written in the format's own form: CR LF after every entry.
  EXPECT_EQ(list.Text(), "a\r\nx\x81\r\n\r\n\xEF\xBF\xBD\r\n");
}

TEST(StringList, ReadingEmptiesTheListFirstAndEndsAtTheFirstZeroByte) {
  StringList list;
  list.InsertEntry(0, StringEntry{"old", "old"});
  // The s suffix keeps the whole length of the literal. Without it the string would already stop
  // at the zero byte, and the test would pass whatever SetText did with one.
  list.SetText("new\r\n\0rest\r\n"s);
  EXPECT_EQ(StoredOf(list), std::vector<std::string>{"new"});
}

TEST(StringList, EntriesGoWhereTheyAreInsertedAndIndexesOutsideThrow) {
  StringList list;
  EXPECT_THROW(list.Entry(0), std::out_of_range);
  // An insertion may go at the count itself but not past it, so on an empty list only index 0 is
  // accepted.
  EXPECT_THROW(list.InsertEntry(1, StringEntry{"x", {}}), std::out_of_range);
  EXPECT_THROW(list.Delete(0), std::out_of_range);
  list.InsertEntry(0, StringEntry{"b", {}});
  list.InsertEntry(0, StringEntry{"a", {}});
  // Two entries are in the list by now, so index 2 appends.
  list.InsertEntry(2, StringEntry{"c", "c"});
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\n");
  // With three entries, -1 and 3 are the nearest indexes outside on either side.
  EXPECT_THROW(list.Entry(-1), std::out_of_range);
  EXPECT_THROW(list.Entry(3), std::out_of_range);
  list.Delete(1);
  EXPECT_EQ(list.Text(), "a\r\nc\r\n");
  list.Clear();
  EXPECT_EQ(list.Text(), "");
}

} // namespace

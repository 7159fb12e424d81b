// The record of a save under way is read back as written, and one cut short anywhere while it was
// written counts as what it had reached: a plan cut short as no plan, a mark cut short as no mark.
// Anything else under its name is no record of ours.
#include "platform/SaveRecord.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using platform::ParseSaveRecord;
using platform::SaveEntry;
using platform::SavePlanText;
using platform::SaveReadyMark;
using platform::SaveStage;
using platform::SaveUndoMark;

namespace {

// The first entry fills all three parts and the second leaves the last one empty, so the table
// covers both forms a plan may hold. An empty second part is refused instead (see
// EntryWithoutANewFile).
const std::vector<SaveEntry> Plan{{"fav", "zevsave.0.new", "zevsave.1.old"}, {"favcol", "zevsave.2.new", ""}};
const std::string PlanText = SavePlanText(Plan);
const std::string Ready(SaveReadyMark), Undo(SaveUndoMark);

struct RecordCase {
  const char* Name;
  std::string Text;
  SaveStage Stage;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RecordCase.
void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << c.Name;
}

class SaveRecordText : public testing::TestWithParam<RecordCase> {};

TEST_P(SaveRecordText, IsReadAsTheStageItReached) {
  const RecordCase& c = GetParam();
  const auto record = ParseSaveRecord(c.Text);
  EXPECT_EQ(record.Stage, c.Stage);
  // The other two stages must come with an empty list, so that nobody acts on names taken from a
  // half-written or foreign record.
  const bool hasPlan =
      c.Stage == SaveStage::Planned || c.Stage == SaveStage::Ready || c.Stage == SaveStage::Undoing;
  EXPECT_EQ(record.Entries, hasPlan ? Plan : std::vector<SaveEntry>{});
}

// The texts grow in the order a save writes them: plan, ready mark, undo mark. A cut inside one
// part gives the stage before it, so the plan plus three bytes of the ready mark is still Planned.
// A complete mark out of order, or a byte after the last mark, is NotOurs. Cutting 5 bytes off the
// plan takes away as much as the closing "end\r\n" of the hand-written records. Those records are
// whole, so it is their entries that get them refused: a path, a drive, a missing part, an empty
// new name.
INSTANTIATE_TEST_SUITE_P(
    Stages, SaveRecordText,
    testing::Values(
        RecordCase{"Empty", "", SaveStage::Unwritten},
        RecordCase{"FirstLineCutShort", PlanText.substr(0, 7), SaveStage::Unwritten},
        RecordCase{"PlanCutShortInAName", PlanText.substr(0, PlanText.find("zevsave.2")),
                   SaveStage::Unwritten},
        RecordCase{"PlanWithoutItsEnd", PlanText.substr(0, PlanText.size() - 5), SaveStage::Unwritten},
        RecordCase{"Plan", PlanText, SaveStage::Planned},
        RecordCase{"ReadyMarkCutShort", PlanText + Ready.substr(0, 3), SaveStage::Planned},
        RecordCase{"Ready", PlanText + Ready, SaveStage::Ready},
        RecordCase{"UndoMarkCutShort", PlanText + Ready + Undo.substr(0, 5), SaveStage::Ready},
        RecordCase{"Undoing", PlanText + Ready + Undo, SaveStage::Undoing},
        RecordCase{"UndoWithoutReady", PlanText + Undo, SaveStage::NotOurs},
        RecordCase{"MoreAfterTheMarks", PlanText + Ready + Undo + "x", SaveStage::NotOurs},
        RecordCase{"SomeoneElsesFile", "the user's own\r\n", SaveStage::NotOurs},
        RecordCase{"NameOutsideTheFolder", "zev save record 1\r\nfav|..\\fav.new|\r\nend\r\n",
                   SaveStage::NotOurs},
        RecordCase{"NameWithADrive", "zev save record 1\r\nfav|C:x|\r\nend\r\n", SaveStage::NotOurs},
        RecordCase{"EntryWithTwoParts", "zev save record 1\r\nfav|x\r\nend\r\n", SaveStage::NotOurs},
        RecordCase{"EntryWithoutANewFile", "zev save record 1\r\nfav||\r\nend\r\n", SaveStage::NotOurs}),
    [](const auto& info) { return std::string(info.param.Name); });

// Names with bytes outside ASCII have to pass through writing and parsing unchanged, since the
// record is what leads back to the files.
TEST(SaveRecordText, KeepsNamesInAnyScript) {
  const std::vector<SaveEntry> plan{
      {"颜色.colors", "颜色.colors.zevsave.0.new", "颜色.colors.zevsave.1.old"}};
  const auto record = ParseSaveRecord(SavePlanText(plan) + Ready);
  EXPECT_EQ(record.Stage, SaveStage::Ready);
  EXPECT_EQ(record.Entries, plan);
}

} // namespace

// A save of the favourites' pair that its process does not live to end: the save probe ends
// itself at each step in turn, leaving the disk as a crash there would. The next start's settling
// then gives both files their new bytes once every new file was complete on disk, else both their
// old ones, and leaves nothing of ours beside them.
#include "SaveTestSupport.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;
using namespace savetest;

namespace {

struct CrashCase {
  const char* Name;
  bool FavExisted;
  const char* Stop; // see SaveProbe.h
  std::vector<std::string> Faults;
  Pair AfterCrash;
  Pair Settled;
};

void PrintTo(const CrashCase& c, std::ostream* os) {
  *os << c.Name;
}

const std::string SecondHeld = "Replace:favcol=32"; // a sharing violation

class SaveCrash : public testing::TestWithParam<CrashCase> {};

TEST_P(SaveCrash, IsSettledAtTheNextStart) {
  const CrashCase& c = GetParam();
  misctest::TempFolder dir;
  WriteOldPair(dir, c.FavExisted);
  ASSERT_EQ(save_probe::Run(dir.Path(), Record, c.Stop, c.Faults), save_probe::StoppedCode)
      << "the probe did not stop at " << c.Stop;
  EXPECT_EQ(ReadPair(dir), c.AfterCrash);
  ASSERT_TRUE(misctest::Exists(dir / Record));

  FinishInterruptedSave(dir / Record);
  EXPECT_EQ(ReadPair(dir), c.Settled);
  EXPECT_EQ(misctest::Names(dir.Path()), PairNames(c.Settled));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveCrash,
    testing::Values(
        CrashCase{"RecordMadeButEmpty", true, "WriteRecord:record", {}, Old, Old},
        CrashCase{"PlanWritten", true, "WriteNew:fav", {}, Old, Old},
        CrashCase{"FirstNewFileAndCopyWritten", true, "WriteNew:favcol", {}, Old, Old},
        CrashCase{"EveryNewFileWrittenButNotMarked", true, "MarkReady:record", {}, Old, Old},
        CrashCase{"MarkedReady", true, "Replace:fav", {}, Old, New},
        CrashCase{"BetweenTheTwoReplacements", true, "Replace:favcol", {}, Mismatched, New},
        CrashCase{
            "InsideTheSecondReplacement", true, "Replace:favcol!", {}, {save_probe::NewFav, Missing}, New},
        CrashCase{"SetInPlaceCopiesLeft", true, "RemoveTemp:fav", {}, New, New},
        CrashCase{"SetInPlaceRecordLeft", true, "RemoveRecord:record", {}, New, New},
        CrashCase{"SecondFailedUndoNotYetMarked", true, "MarkUndo:record", {SecondHeld}, Mismatched, New},
        CrashCase{"SecondFailedUndoMarked", true, "PutBack:fav", {SecondHeld}, Mismatched, Old},
        CrashCase{"UndoneCopiesLeft", true, "RemoveTemp:favcol", {SecondHeld}, Old, Old},
        // The second file's copy is gone, its new file not yet: nothing goes back.
        CrashCase{"UndoneHalfCleared", true, "RemoveTemp:favcol#2", {SecondHeld}, Old, Old},
        CrashCase{"FirstHadNoFileBetweenTheReplacements", false, "Replace:favcol", {}, Mismatched, New},
        CrashCase{"FirstHadNoFileUndoMarked",
                  false,
                  "RemoveTarget:fav",
                  {SecondHeld},
                  Mismatched,
                  {Missing, OldFavCol}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// A save of the favourites' pair whose steps fail with the system's error codes, made to fail
// through the layer's hook: Wine cannot make ReplaceFile refuse itself, nor stop it half-way.
// Whatever fails, the pair is never left mismatched once the save is settled, a failure is never
// reported as success, and the folder then holds the pair alone.
#include "SaveTestSupport.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using namespace savetest;
using misctest::Names;
using misctest::ReadRaw;
using misctest::TempFolder;
using misctest::WriteRaw;

namespace {
constexpr const char* Any = "";       // a fault for every file
constexpr DWORD Halfway = 0x80000000; // the fault's file is removed first, as a replacement
                                      // that stops half-way leaves it

struct Fault {
  SaveStep Step;
  const char* Name; // Any: every file
  DWORD Code;       // with Halfway: the target is removed before the step fails
  bool Once = false;
};

struct FailureCase {
  const char* Name;
  bool FavExisted;
  std::vector<Fault> Faults;
  bool Throws;
  Pair AfterSave;
  bool RecordStays; // the save left its record (and its files) to be settled later
  Pair Settled;     // after the next start's settling
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.Name;
}

const Pair NoFavOldFavCol{Missing, OldFavCol};

class SaveFailure : public testing::TestWithParam<FailureCase> {
protected:
  void TearDown() override { SetSaveStepHookForTests(nullptr); }
};

TEST_P(SaveFailure, LeavesThePairMatchedOnceSettled) {
  const FailureCase& c = GetParam();
  TempFolder dir;
  WriteOldPair(dir, c.FavExisted);
  std::vector<bool> used(c.Faults.size(), false);
  SetSaveStepHookForTests([&](SaveStep step, const std::string& name) -> unsigned long {
    for (std::size_t i = 0; i < c.Faults.size(); ++i) {
      const Fault& f = c.Faults[i];
      if (f.Step != step || (*f.Name && name != f.Name) || (f.Once && used[i])) continue;
      used[i] = true;
      if (f.Code & Halfway) DeleteFileW(Widen(dir / name).c_str());
      return f.Code & ~Halfway;
    }
    return 0;
  });

  bool threw = false;
  try {
    ReplaceFiles({{dir / "fav", save_probe::NewFav}, {dir / "favcol", save_probe::NewFavCol}}, dir / Record);
  } catch (const std::runtime_error&) {
    threw = true;
  }
  SetSaveStepHookForTests(nullptr);
  EXPECT_EQ(threw, c.Throws);
  EXPECT_EQ(ReadPair(dir), c.AfterSave);
  EXPECT_EQ(misctest::Exists(dir / Record), c.RecordStays);

  FinishInterruptedSave(dir / Record); // the next start
  EXPECT_EQ(ReadPair(dir), c.Settled);
  EXPECT_EQ(Names(dir.Path()), PairNames(c.Settled));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveFailure,
    testing::Values(FailureCase{"SecondHeldByAnotherProgram",
                                true,
                                {{SaveStep::Replace, "favcol", ERROR_SHARING_VIOLATION}},
                                true,
                                Old,
                                false,
                                Old},
                    FailureCase{"FirstCannotMoveItsReplacement",
                                true,
                                {{SaveStep::Replace, "fav", ERROR_UNABLE_TO_MOVE_REPLACEMENT}},
                                true,
                                Old,
                                false,
                                Old},
                    FailureCase{"SecondStopsHalfWayWithItsOldFileGone",
                                true,
                                {{SaveStep::Replace, "favcol", ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 | Halfway}},
                                true,
                                Old,
                                false,
                                Old},
                    // Another program has just opened the first file: it cannot go back yet.
                    FailureCase{"FirstCannotBePutBack",
                                true,
                                {{SaveStep::Replace, "favcol", ERROR_SHARING_VIOLATION},
                                 {SaveStep::PutBack, "fav", ERROR_SHARING_VIOLATION}},
                                true,
                                Mismatched,
                                true,
                                Old},
                    FailureCase{"SecondGoneAndCannotBePutBack",
                                true,
                                {{SaveStep::Replace, "favcol", ERROR_UNABLE_TO_MOVE_REPLACEMENT | Halfway},
                                 {SaveStep::PutBack, "favcol", ERROR_ACCESS_DENIED}},
                                true,
                                {save_probe::NewFav, Missing},
                                true,
                                Old},
                    FailureCase{"ReplaceRefusedAsInvalidFunction",
                                true,
                                {{SaveStep::Replace, Any, ERROR_INVALID_FUNCTION}},
                                false,
                                New,
                                false,
                                New},
                    FailureCase{"ReplaceRefusedAsNotSupported",
                                true,
                                {{SaveStep::Replace, Any, ERROR_NOT_SUPPORTED}},
                                false,
                                New,
                                false,
                                New},
                    FailureCase{"ReplaceRefusedAsInvalidParameter",
                                true,
                                {{SaveStep::Replace, Any, ERROR_INVALID_PARAMETER}},
                                false,
                                New,
                                false,
                                New},
                    FailureCase{"ReplaceRefusedAndTheSecondMoveFails",
                                true,
                                {{SaveStep::Replace, Any, ERROR_NOT_SUPPORTED},
                                 {SaveStep::Move, "favcol", ERROR_ACCESS_DENIED}},
                                true,
                                Old,
                                false,
                                Old},
                    FailureCase{"NewFileCannotBeWritten",
                                true,
                                {{SaveStep::WriteNew, "favcol", ERROR_DISK_FULL}},
                                true,
                                Old,
                                false,
                                Old},
                    FailureCase{"OldFileCannotBeCopied",
                                true,
                                {{SaveStep::CopyOld, "fav", ERROR_DISK_FULL}},
                                true,
                                Old,
                                false,
                                Old},
                    // Another program took the name between its choice and the file's making.
                    FailureCase{"NameTakenOnce",
                                true,
                                {{SaveStep::WriteNew, "favcol", ERROR_FILE_EXISTS, true}},
                                false,
                                New,
                                false,
                                New},
                    FailureCase{"RecordCannotBeMade",
                                true,
                                {{SaveStep::CreateRecord, Record, ERROR_ACCESS_DENIED}},
                                true,
                                Old,
                                false,
                                Old},
                    FailureCase{"PlanCannotBeWritten",
                                true,
                                {{SaveStep::WriteRecord, Record, ERROR_DISK_FULL}},
                                true,
                                Old,
                                false,
                                Old},
                    FailureCase{"ReadyMarkCannotBeWritten",
                                true,
                                {{SaveStep::MarkReady, Record, ERROR_DISK_FULL}},
                                true,
                                Old,
                                false,
                                Old},
                    // Not marked for undoing, the save stays ready: the next start finishes it.
                    FailureCase{"UndoMarkCannotBeWritten",
                                true,
                                {{SaveStep::Replace, "favcol", ERROR_SHARING_VIOLATION},
                                 {SaveStep::MarkUndo, Record, ERROR_DISK_FULL}},
                                true,
                                Mismatched,
                                true,
                                New},
                    FailureCase{"CopyCannotBeRemoved",
                                true,
                                {{SaveStep::RemoveTemp, "fav", ERROR_SHARING_VIOLATION}},
                                false,
                                New,
                                true,
                                New},
                    FailureCase{"RecordCannotBeRemoved",
                                true,
                                {{SaveStep::RemoveRecord, Record, ERROR_SHARING_VIOLATION}},
                                false,
                                New,
                                true,
                                New},
                    FailureCase{"FirstHadNoFileAndTheSecondFails",
                                false,
                                {{SaveStep::Replace, "favcol", ERROR_SHARING_VIOLATION}},
                                true,
                                NoFavOldFavCol,
                                false,
                                NoFavOldFavCol},
                    FailureCase{"FirstHadNoFileAndCannotBeRemovedAgain",
                                false,
                                {{SaveStep::Replace, "favcol", ERROR_SHARING_VIOLATION},
                                 {SaveStep::RemoveTarget, "fav", ERROR_SHARING_VIOLATION}},
                                true,
                                Mismatched,
                                true,
                                NoFavOldFavCol}),
    [](const auto& info) { return std::string(info.param.Name); });

// A settling that fails keeps the record, and the next one settles the save.
TEST(SaveSettling, ThatFailsIsTriedAgainAtTheNextStart) {
  TempFolder dir;
  WriteOldPair(dir, true);
  ASSERT_EQ(save_probe::Run(dir.Path(), Record, "Replace:favcol"), save_probe::StoppedCode);
  SetSaveStepHookForTests([](SaveStep step, const std::string& name) -> unsigned long {
    return step == SaveStep::Replace && name == "favcol" ? ERROR_SHARING_VIOLATION : 0;
  });
  EXPECT_THROW(FinishInterruptedSave(dir / Record), std::runtime_error);
  SetSaveStepHookForTests(nullptr);
  EXPECT_TRUE(misctest::Exists(dir / Record));
  FinishInterruptedSave(dir / Record);
  EXPECT_EQ(ReadPair(dir), New);
  EXPECT_EQ(Names(dir.Path()), PairNames(New));
}

// While another process's save holds the record, its files are not touched, and no second save
// runs beside it.
TEST(SaveSettling, LeavesASaveUnderWayAlone) {
  TempFolder dir;
  WriteOldPair(dir, true);
  ASSERT_EQ(save_probe::Run(dir.Path(), Record, "Replace:favcol"), save_probe::StoppedCode);
  const NameList cutShort = Names(dir.Path());
  HANDLE live = CreateFileW(Widen(dir / Record).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(live, INVALID_HANDLE_VALUE);
  EXPECT_THROW(FinishInterruptedSave(dir / Record), std::runtime_error);
  EXPECT_THROW(ReplaceFiles({{dir / "fav", "x\r\n"}, {dir / "favcol", "1\r\n"}}, dir / Record),
               std::runtime_error);
  CloseHandle(live);
  EXPECT_EQ(Names(dir.Path()), cutShort);
  EXPECT_EQ(ReadPair(dir), Mismatched);
}

// A file under the record's name that is no record of ours is left alone, and the save does not
// run over it.
TEST(SaveSettling, LeavesAFileThatIsNoRecordOfOursAlone) {
  TempFolder dir;
  WriteRaw(dir / "fav", OldFav);
  WriteRaw(dir / Record, "the user's own\r\n");
  FinishInterruptedSave(dir / Record);
  EXPECT_THROW(ReplaceFiles({{dir / "fav", "x\r\n"}}, dir / Record), std::runtime_error);
  EXPECT_EQ(ReadRaw(dir / Record), "the user's own\r\n");
  EXPECT_EQ(ReadRaw(dir / "fav"), OldFav);
  EXPECT_EQ(Names(dir.Path()), (NameList{"fav", Record}));
}

} // namespace

namespace {

// Another program makes a file under the name that the save chose for a new file, before the save
// makes it: the save takes other names, and that file stays as its owner made it.
TEST(SaveNames, ANameTakenBeforeItsFileIsMadeStaysItsOwners) {
  TempFolder dir;
  WriteOldPair(dir, true);
  // The save numbers its names in turn: the new "fav", its copy, then the new "favcol".
  const std::string taken = dir / (std::string(Record) + ".2.new");
  int tries = 0;
  SetSaveStepHookForTests([&](SaveStep step, const std::string& name) -> unsigned long {
    if (step == SaveStep::WriteNew && name == "favcol" && ++tries == 1) WriteRaw(taken, "the user's own\r\n");
    return 0;
  });
  ReplaceFiles({{dir / "fav", save_probe::NewFav}, {dir / "favcol", save_probe::NewFavCol}}, dir / Record);
  SetSaveStepHookForTests(nullptr);
  EXPECT_EQ(tries, 2) << "the save took its names again";
  EXPECT_EQ(ReadRaw(taken), "the user's own\r\n");
  EXPECT_EQ(ReadPair(dir), New);
  EXPECT_EQ(Names(dir.Path()), (NameList{"fav", "favcol", "record.2.new"}));
}

} // namespace

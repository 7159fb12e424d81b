#pragma once
// The record of a save under way, kept beside the files it saves: for each target the new file
// and the copy of the old file that stand beside it, and how far the save got. Names are plain
// file names (UTF-8) in the record's own folder. The plan is written whole first; the marks are
// added after it, each flushed before the step it allows.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SaveEntry {
  std::string Target, Fresh, Copy; // no Copy: the target had no file
  bool operator==(const SaveEntry&) const = default;
};

enum class SaveStage {
  NotOurs,   // some other file under the record's name: left alone
  Unwritten, // made, but its plan was not written whole: nothing else of the save exists yet
  Planned,   // the plan stands; its new files and copies may be missing or incomplete
  Ready,     // every new file and copy is complete on disk: the save goes forward
  Undoing,   // the save is being undone: every target gets its old file back
};

struct SaveRecord {
  SaveStage Stage = SaveStage::NotOurs;
  std::vector<SaveEntry> Entries;
};

std::string SavePlanText(const std::vector<SaveEntry>& entries);
extern const std::string_view SaveReadyMark, SaveUndoMark;
SaveRecord ParseSaveRecord(std::string_view text);

// A name that stays within its folder: no separator, drive or parent.
bool IsPlainFileName(std::string_view name);

} // namespace platform

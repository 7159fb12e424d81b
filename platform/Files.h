#pragma once
// Files by path (UTF-8), and the program's own folder.
#include <functional>
#include <string>
#include <vector>

namespace platform {

bool FileExists(const std::string& path);           // a folder of that name does not count
std::string ReadFileBytes(const std::string& path); // throws when it cannot be opened or read

struct FileBytes {
  std::string Path;
  std::string Bytes;
};
// Gives each file these bytes, all or none. Each new file is made under a name of its own beside
// its target (a name that no file had) and written whole through the handle that made it, and so
// is a copy of each old file; then they are put in place in order, each replacing its old file
// (keeping that file's attributes and security; the old file goes to the copy's name) or taking
// the name where there was none. Where the file system refuses ReplaceFile itself, the new file
// is moved over the old one. On a failure every old file is put back and it throws; when putting
// back fails too, it says so. No other file is touched.
// The record is a file of ours in the folder of every one of the files: while the save is under
// way it names the new files and copies (their names begin with the record's), and a save that
// the process did not live to end, or could not put back, is settled from it by
// FinishInterruptedSave. Once the set is in place, or all put back, the record and the files it
// names are removed; one that cannot be removed then stays, named in the record for the next
// settling, and changes nothing of the outcome.
void ReplaceFiles(const std::vector<FileBytes>& files, const std::string& record);
// One file alone, the same way but with no record: a process that ends mid-way, or a failure to
// put the old file back, can leave the new file and the copy beside it (names beginning with the
// file's own and ".zevsave.").
void ReplaceFileBytes(const std::string& path, const std::string& bytes);
// Settles the save that the record names, if one was cut short: finished when its record says
// that every new file was complete on disk, undone otherwise; then the files it names and the
// record are removed. No record, or a file under that name that is no record of ours: nothing to
// do. Waits a moment for a save of another process that is under way. Throws when it cannot
// settle the save; the record then stays for the next try.
void FinishInterruptedSave(const std::string& record);

std::string ProgramFolder(); // folder of the program file, with its final separator
// Makes ProgramFolder give this folder instead (tests run the program's logic in a temp folder);
// "" restores the real one.
void SetProgramFolderForTests(const std::string& folder);

// The steps of a save and of its settling, for the tests' hook.
enum class SaveStep {
  CreateRecord, // the record made, as a new file
  WriteRecord,  // its plan written and flushed
  WriteNew,     // a target's new file made and written whole
  CopyOld,      // the copy of a target's old file made and written whole
  MarkReady,    // the record marks every new file and copy complete
  Replace,      // a target replaced by its new file (ReplaceFile)
  Move,         // a new file moved to its target: none there, or ReplaceFile refused
  MarkUndo,     // the record marks the save as being undone
  PutBack,      // the old file moved back to its target
  RemoveTarget, // a target that had no old file removed again
  RemoveTemp,   // a new file or a copy removed
  RemoveRecord, // the record removed
};
// Called before each step with the name of the file it concerns (a target's name for the steps of
// a target, the record's for the record's): a nonzero result is a system error code that the step
// then fails with, its system call left undone. Unset, every step just runs.
using SaveStepHook = std::function<unsigned long(SaveStep step, const std::string& name)>;
void SetSaveStepHookForTests(SaveStepHook hook);

} // namespace platform

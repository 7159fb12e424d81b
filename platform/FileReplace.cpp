// Replacing a set of files all or none, and settling a save that was cut short.
// A save, step by step:
//  1. the record is made as a new file and held open, shared with nobody, until the save ends;
//  2. its plan names for each target a new file and, where there is an old file, a copy of it,
//     under names beginning with the record's that no file has; written whole and flushed;
//  3. each new file and each copy is made as a new file and written whole through its handle;
//  4. the record is marked ready: a save cut short before this is undone, after it finished;
//  5. the targets are replaced in order, each old file going to its copy's name;
//  6. the copies, then the record, are removed.
// A failure in step 5 marks the record for undoing and puts every old file back.
// What is left to do for each target is read from the disk, so that the save and its settling
// at the next start run the same code, and running it once more does no harm: a new file that is
// gone has been put in place, a copy that is gone has been put back.
#include "platform/Encoding.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/SaveRecord.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <windows.h>

namespace platform {

namespace {

// A failed system call, with its error code.
class FileError : public std::runtime_error {
public:
  FileError(DWORD code, const std::string& what)
      : std::runtime_error(what + " failed (error " + std::to_string(code) + ")"), Code(code) {}
  DWORD Code;
};

[[noreturn]] void Fail(const std::string& what) {
  throw FileError(GetLastError(), what);
}

SaveStepHook& StepHook() {
  static SaveStepHook hook;
  return hook;
}

std::wstring NameOf(const std::wstring& path) {
  const auto sep = path.find_last_of(L"\\/");
  return sep == std::wstring::npos ? path : path.substr(sep + 1);
}

std::wstring FolderOf(const std::wstring& path) {
  const auto sep = path.find_last_of(L"\\/");
  return sep == std::wstring::npos ? std::wstring() : path.substr(0, sep + 1);
}

// True when the tests' hook fails the step; its error code is then the last error.
bool Refused(SaveStep step, const std::wstring& path) {
  const SaveStepHook& hook = StepHook();
  if (!hook) return false;
  const DWORD error = hook(step, Narrow(NameOf(path)));
  if (error == 0) return false;
  SetLastError(error);
  return true;
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Collision(DWORD error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// What some file systems and network redirectors answer to ReplaceFile itself.
bool ReplaceUnsupported(DWORD error) {
  return error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_PARAMETER;
}

// Attributes that the new file takes over from the one it replaces; Wine's ReplaceFile keeps
// none of them. The read-only one never gets that far: a read-only file is not replaced.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

void WriteWhole(HANDLE h, std::string_view bytes, const std::string& name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0)
      Fail("WriteFile " + name);
    done += written;
  }
  if (!FlushFileBuffers(h)) Fail("FlushFileBuffers " + name);
}

// One target of a save and the files of ours beside it, by full path.
struct Item {
  std::wstring Target, Fresh, Copy; // no Copy: the target had no file
  bool FreshMade = false, CopyMade = false;
  bool HadOld = false;
};

// The record of a save, held open and shared with nobody: while a save runs, no other save under
// this record starts and no settling touches it.
class Record {
public:
  Record(std::wstring path, FileHandle handle) : path_(std::move(path)), h_(std::move(handle)) {}

  const std::wstring& Path() const { return path_; }

  void WritePlan(const std::vector<Item>& items) {
    std::vector<SaveEntry> entries;
    for (const auto& item : items)
      entries.push_back({Narrow(NameOf(item.Target)), Narrow(NameOf(item.Fresh)), Narrow(NameOf(item.Copy))});
    if (Refused(SaveStep::WriteRecord, path_) || !SetFilePointerEx(h_.Get(), {}, nullptr, FILE_BEGIN) ||
        !SetEndOfFile(h_.Get()))
      Fail("SetEndOfFile " + Narrow(path_));
    WriteWhole(h_.Get(), SavePlanText(entries), Narrow(path_));
  }

  void Mark(SaveStep step, std::string_view mark) {
    if (Refused(step, path_) || !SetFilePointerEx(h_.Get(), {}, nullptr, FILE_END))
      Fail("SetFilePointerEx " + Narrow(path_));
    WriteWhole(h_.Get(), mark, Narrow(path_));
  }

  std::string Read() const {
    std::string text;
    char buffer[4096];
    for (;;) {
      DWORD got = 0;
      if (!ReadFile(h_.Get(), buffer, sizeof buffer, &got, nullptr)) Fail("ReadFile " + Narrow(path_));
      if (got == 0) return text;
      text.append(buffer, got);
    }
  }

  // Removes the record once its handle closes. A record that stays is settled again later, to no
  // effect; so a failure here fails nothing.
  void Remove() {
    FILE_DISPOSITION_INFO gone{TRUE};
    if (!Refused(SaveStep::RemoveRecord, path_))
      SetFileInformationByHandle(h_.Get(), FileDispositionInfo, &gone, sizeof gone);
  }

private:
  std::wstring path_;
  FileHandle h_;
};

// Makes the file as a new one and writes the bytes whole through the handle that made it.
void WriteNewFile(SaveStep step, const std::wstring& target, const std::wstring& path, std::string_view bytes,
                  DWORD attributes, bool& made) {
  const std::string name = Narrow(path);
  if (Refused(step, target)) Fail("CreateFile " + name);
  FileHandle f(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!f.Valid()) Fail("CreateFile " + name);
  made = true;
  WriteWhole(f.Get(), bytes, name);
  if (!f.Close()) Fail("CloseHandle " + name);
}

// Puts a target's new file in its place; its old file, if any, goes to the copy's name.
void PutInPlace(const Item& item) {
  const std::string name = Narrow(item.Target);
  const DWORD old = GetFileAttributesW(item.Target.c_str());
  if (item.Copy.empty() || old == INVALID_FILE_ATTRIBUTES || (old & FILE_ATTRIBUTE_DIRECTORY)) {
    // Nothing to replace: whatever has come to stand in the way makes the move fail.
    if (Refused(SaveStep::Move, item.Target) ||
        !MoveFileExW(item.Fresh.c_str(), item.Target.c_str(), MOVEFILE_WRITE_THROUGH))
      Fail("MoveFileEx " + name);
    return;
  }
  if (!Refused(SaveStep::Replace, item.Target) &&
      ReplaceFileW(item.Target.c_str(), item.Fresh.c_str(), item.Copy.c_str(), 0, nullptr, nullptr))
    return;
  const DWORD error = GetLastError();
  if (!ReplaceUnsupported(error)) throw FileError(error, "ReplaceFile " + name);
  // The copy holds the old bytes already.
  if (Refused(SaveStep::Move, item.Target) ||
      !MoveFileExW(item.Fresh.c_str(), item.Target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    Fail("MoveFileEx " + name);
}

void GoForward(const std::vector<Item>& items) {
  for (const auto& item : items)
    if (Exists(item.Fresh)) PutInPlace(item);
}

// Gives every target its old file again, the last first. Where the new file is gone (it was put
// in place) or the target is gone (a replacement stopped half-way), the copy goes back; a target
// that had no file loses the new one.
void GoBack(const std::vector<Item>& items) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const bool placed = !Exists(it->Fresh);
    const std::string name = Narrow(it->Target);
    if (!it->Copy.empty()) {
      if (Exists(it->Copy) && (placed || !Exists(it->Target)) &&
          (Refused(SaveStep::PutBack, it->Target) ||
           !MoveFileExW(it->Copy.c_str(), it->Target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)))
        Fail("MoveFileEx " + Narrow(it->Copy) + " back to " + name);
    } else if (placed && Exists(it->Target) &&
               (Refused(SaveStep::RemoveTarget, it->Target) || !DeleteFileW(it->Target.c_str()))) {
      Fail("DeleteFile " + name);
    }
  }
}

// Removes the files of ours that were made and are left, each copy before its new file (so that
// a new file is only ever gone once it is in place or its copy is gone too). False when one
// stays.
bool RemoveTemps(const std::vector<Item>& items) {
  auto remove = [](const Item& item, const std::wstring& path, bool made) {
    return !made || path.empty() || !Exists(path) ||
           (!Refused(SaveStep::RemoveTemp, item.Target) && DeleteFileW(path.c_str()));
  };
  bool all = true;
  for (const auto& item : items)
    all = remove(item, item.Copy, item.CopyMade) && remove(item, item.Fresh, item.FreshMade) && all;
  return all;
}

// Names for each target's new file and copy: the base, a number and a kind, as no file has them.
void NameTemps(std::vector<Item>& items, const std::optional<Record>& record, unsigned& number) {
  for (auto& item : items) {
    const std::wstring base = record ? record->Path() : item.Target + L".zevsave";
    auto next = [&](const wchar_t* kind) {
      for (;;) {
        std::wstring path = base + L"." + std::to_wstring(number++) + kind;
        if (!Exists(path)) return path;
      }
    };
    item.Fresh = next(L".new");
    item.Copy = item.HadOld ? next(L".old") : std::wstring();
    item.FreshMade = item.CopyMade = false;
  }
}

// A save of another process is under way for a moment at most; one that takes longer than this
// is taken for stuck, and the settling fails.
constexpr int LiveSaveTries = 50;
constexpr DWORD LiveSaveWaitMs = 20;

// Settles what the record names. Nothing to settle: no record, or none of ours.
void Settle(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  FileHandle h;
  for (int tries = 0;; ++tries) {
    h = FileHandle(CreateFileW(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.Valid()) break;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return; // its save has just ended
    if (error != ERROR_SHARING_VIOLATION || tries + 1 >= LiveSaveTries) Fail("CreateFile " + Narrow(path));
    Sleep(LiveSaveWaitMs);
  }
  Record record(path, std::move(h));
  const SaveRecord saved = ParseSaveRecord(record.Read());
  if (saved.Stage == SaveStage::NotOurs) return;
  const std::wstring folder = FolderOf(path);
  std::vector<Item> items;
  for (const auto& e : saved.Entries)
    items.push_back({folder + Widen(e.Target), folder + Widen(e.Fresh),
                     e.Copy.empty() ? std::wstring() : folder + Widen(e.Copy), true, true});
  if (saved.Stage == SaveStage::Ready) GoForward(items);
  if (saved.Stage == SaveStage::Undoing) GoBack(items);
  if (RemoveTemps(items)) record.Remove();
}

// Makes the record as a new file. One that is there already is settled first: a save cut short,
// or a save of another process, which is waited for.
Record MakeRecord(const std::wstring& path) {
  for (int tries = 0;; ++tries) {
    if (!Refused(SaveStep::CreateRecord, path)) {
      FileHandle h(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
      if (h.Valid()) return Record(path, std::move(h));
    }
    if (!Collision(GetLastError()) || tries > 0) Fail("CreateFile " + Narrow(path));
    Settle(path);
  }
}

// Tries a few other names when a name is taken between its choice and the making of its file.
constexpr int NamingTries = 5;

void Save(const std::vector<FileBytes>& files, const std::wstring* recordPath) {
  std::vector<Item> items(files.size());
  std::vector<DWORD> kept(files.size(), 0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    items[i].Target = Widen(files[i].Path);
    if (recordPath && FolderOf(items[i].Target) != FolderOf(*recordPath))
      throw std::invalid_argument("not beside its save's record: " + files[i].Path);
    const DWORD old = GetFileAttributesW(items[i].Target.c_str());
    if (old != INVALID_FILE_ATTRIBUTES && !(old & FILE_ATTRIBUTE_DIRECTORY)) {
      items[i].HadOld = true;
      kept[i] = old & KeptAttributes;
    }
  }
  std::optional<Record> record;
  if (recordPath) record.emplace(MakeRecord(*recordPath));
  unsigned number = 0;
  try {
    for (int tries = 0;; ++tries) {
      NameTemps(items, record, number);
      if (record) record->WritePlan(items);
      try {
        for (std::size_t i = 0; i < files.size(); ++i) {
          Item& item = items[i];
          WriteNewFile(SaveStep::WriteNew, item.Target, item.Fresh, files[i].Bytes, kept[i], item.FreshMade);
          if (!item.Copy.empty())
            WriteNewFile(SaveStep::CopyOld, item.Target, item.Copy, ReadFileBytes(files[i].Path), kept[i],
                         item.CopyMade);
        }
        break;
      } catch (const FileError& e) {
        if (!Collision(e.Code) || tries + 1 >= NamingTries || !RemoveTemps(items)) throw;
      }
    }
    if (record) record->Mark(SaveStep::MarkReady, SaveReadyMark);
  } catch (...) {
    // Every old file is still in its place.
    if (RemoveTemps(items) && record) record->Remove();
    throw;
  }
  try {
    GoForward(items);
  } catch (const std::exception& failure) {
    try {
      if (record) record->Mark(SaveStep::MarkUndo, SaveUndoMark);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(failure.what()) +
                               "; the record stays ready, so the save is finished "
                               "when it is next settled: " +
                               e.what());
    }
    try {
      GoBack(items);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(failure.what()) +
                               "; putting the old files back failed: " + e.what());
    }
    if (RemoveTemps(items) && record) record->Remove();
    throw;
  }
  if (RemoveTemps(items) && record) record->Remove();
}

} // namespace

void ReplaceFiles(const std::vector<FileBytes>& files, const std::string& record) {
  const std::wstring path = Widen(record);
  Save(files, &path);
}

void ReplaceFileBytes(const std::string& path, const std::string& bytes) {
  Save({FileBytes{path, bytes}}, nullptr);
}

void FinishInterruptedSave(const std::string& record) {
  Settle(Widen(record));
}

void SetSaveStepHookForTests(SaveStepHook hook) {
  StepHook() = std::move(hook);
}

} // namespace platform

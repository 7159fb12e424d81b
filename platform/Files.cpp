#include "platform/Files.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <algorithm>
#include <windows.h>

namespace platform {

namespace {

std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

// Closes a file handle when it goes out of scope.
struct FileHandle {
  HANDLE h;
  explicit FileHandle(HANDLE handle) : h(handle) {}
  ~FileHandle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Close() {
    const bool ok = CloseHandle(h) != 0;
    h = INVALID_HANDLE_VALUE;
    return ok;
  }
};

void WriteWhole(HANDLE h, const std::string& bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0)
      ThrowLastError("WriteFile " + path);
    done += written;
  }
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

[[noreturn]] void ThrowError(DWORD error, const std::string& what) {
  SetLastError(error);
  ThrowLastError(what);
}

std::wstring FolderOf(const std::wstring& path) {
  const auto sep = path.find_last_of(L"\\/");
  return sep == std::wstring::npos ? std::wstring(L".") : path.substr(0, sep + 1);
}

// The system makes a new empty file in the folder, under a name that no file there has yet.
std::wstring MakeNewFile(const std::wstring& folder) {
  wchar_t name[MAX_PATH];
  if (!GetTempFileNameW(folder.c_str(), L"zev", 0, name)) ThrowLastError("GetTempFileName " + Narrow(folder));
  return name;
}

// Attributes that the new file takes over from the one it replaces; Wine's ReplaceFile keeps
// none of them. The read-only one never gets that far: a read-only file is not replaced.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// One file of a set: its new bytes stand under `fresh` until they are put in place; the old file
// then stands under `backup` until the whole set is in place.
struct Replacement {
  std::wstring target, fresh, backup;
  bool hadOld = false, placed = false;
};

void WriteNew(Replacement& r, const std::string& bytes, const std::string& path) {
  r.fresh = MakeNewFile(FolderOf(r.target));
  const std::string name = Narrow(r.fresh);
  FileHandle f(CreateFileW(r.fresh.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (f.h == INVALID_HANDLE_VALUE) ThrowLastError("CreateFile " + name + " for " + path);
  WriteWhole(f.h, bytes, name);
  if (!FlushFileBuffers(f.h)) ThrowLastError("FlushFileBuffers " + name);
  if (!f.Close()) ThrowLastError("CloseHandle " + name);
}

void PutInPlace(Replacement& r) {
  const std::string path = Narrow(r.target);
  const DWORD old = GetFileAttributesW(r.target.c_str());
  if (old == INVALID_FILE_ATTRIBUTES || (old & FILE_ATTRIBUTE_DIRECTORY)) {
    // Nothing to replace; a folder in the way makes the move fail.
    if (!MoveFileExW(r.fresh.c_str(), r.target.c_str(), MOVEFILE_WRITE_THROUGH))
      ThrowLastError("MoveFileEx " + path);
    r.placed = true;
    return;
  }
  if ((old & KeptAttributes) && !SetFileAttributesW(r.fresh.c_str(), old & KeptAttributes))
    ThrowLastError("SetFileAttributes " + Narrow(r.fresh));
  // Only the name is wanted: the old file goes there itself.
  r.backup = MakeNewFile(FolderOf(r.target));
  DeleteFileW(r.backup.c_str());
  if (!ReplaceFileW(r.target.c_str(), r.fresh.c_str(), r.backup.c_str(), 0, nullptr, nullptr)) {
    const DWORD error = GetLastError();
    // Moved aside but not replaced: the old file goes back to its name. Should that fail, it
    // stays under the backup name rather than being lost.
    if (!Exists(r.target) && Exists(r.backup)) MoveFileExW(r.backup.c_str(), r.target.c_str(), 0);
    if (Exists(r.target)) DeleteFileW(r.backup.c_str());
    r.backup.clear();
    ThrowError(error, "ReplaceFile " + path);
  }
  r.hadOld = true;
  r.placed = true;
}

// Undoes a file already put in place: the old file back under its name, or no file where there
// was none. What cannot be undone keeps the old bytes under the backup name.
void PutBack(Replacement& r) {
  if (!r.placed) return;
  if (r.hadOld)
    MoveFileExW(r.backup.c_str(), r.target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  else
    DeleteFileW(r.target.c_str());
  r.backup.clear();
}

} // namespace

bool FileExists(const std::string& path) {
  const DWORD attr = GetFileAttributesW(Widen(path).c_str());
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadFileBytes(const std::string& path) {
  FileHandle f(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (f.h == INVALID_HANDLE_VALUE) ThrowLastError("CreateFile " + path);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(f.h, buffer, sizeof buffer, &got, nullptr)) ThrowLastError("ReadFile " + path);
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  return bytes;
}

void ReplaceFiles(const std::vector<FileBytes>& files) {
  std::vector<Replacement> set(files.size());
  for (std::size_t i = 0; i < files.size(); ++i)
    set[i].target = Widen(files[i].Path);
  try {
    // Every new file is complete on disk before any old one is replaced.
    for (std::size_t i = 0; i < files.size(); ++i)
      WriteNew(set[i], files[i].Bytes, files[i].Path);
    for (auto& r : set)
      PutInPlace(r);
  } catch (...) {
    for (auto r = set.rbegin(); r != set.rend(); ++r)
      PutBack(*r);
    for (const auto& r : set)
      if (!r.placed && !r.fresh.empty()) DeleteFileW(r.fresh.c_str());
    throw;
  }
  for (const auto& r : set)
    if (!r.backup.empty()) DeleteFileW(r.backup.c_str());
}

void ReplaceFileBytes(const std::string& path, const std::string& bytes) {
  ReplaceFiles({FileBytes{path, bytes}});
}

std::string ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) ThrowLastError("GetModuleFileName");
    if (n < name.size()) {
      name.resize(n);
      break;
    }
    name.resize(name.size() * 2);
  }
  return Narrow(name.substr(0, name.find_last_of(L"\\/") + 1));
}

void SetProgramFolderForTests(const std::string& folder) {
  ProgramFolderOverride() = folder;
}

} // namespace platform

#include "platform/Strings.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"
#include "platform/ListFile.h"

#include <algorithm>
#include <stdexcept>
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

// Valid indexes run from 0 to count - 1.
void CheckIndex(int index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count)
    throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
}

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

} // namespace

std::vector<std::string> Strings::ToVector() const {
  std::vector<std::string> v;
  const int n = Count();
  v.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    v.push_back(Get(i));
  return v;
}

void Strings::Assign(const std::vector<std::string>& lines) {
  Clear();
  for (const auto& l : lines)
    Add(l);
}

void Strings::LoadFromFile(const std::string& path) {
  // Read and convert everything before touching the list, so a failed read leaves it as it was.
  auto lines = SplitListText(ReadFileBytes(path));
  for (auto& l : lines)
    l = AnsiToUtf8(l);
  Assign(lines);
}

void Strings::SaveToFile(const std::string& path) const {
  auto lines = ToVector();
  for (auto& l : lines)
    l = Utf8ToAnsi(l);
  ReplaceFileBytes(path, JoinListText(lines));
}

std::string StringList::Get(int index) const {
  CheckIndex(index, items_.size());
  return items_[static_cast<std::size_t>(index)];
}

void StringList::Insert(int index, const std::string& s) {
  CheckIndex(index, items_.size() + 1);
  items_.insert(items_.begin() + index, s);
}

void StringList::Delete(int index) {
  CheckIndex(index, items_.size());
  items_.erase(items_.begin() + index);
}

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

void ReplaceFileBytes(const std::string& path, const std::string& bytes) {
  // The old file is replaced only once the new one is completely on disk.
  const std::string temp = path + ".new";
  const std::wstring wideTemp = Widen(temp);
  FileHandle f(CreateFileW(wideTemp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr));
  if (f.h == INVALID_HANDLE_VALUE) ThrowLastError("CreateFile " + temp);
  try {
    WriteWhole(f.h, bytes, temp);
    if (!FlushFileBuffers(f.h)) ThrowLastError("FlushFileBuffers " + temp);
    if (!f.Close()) ThrowLastError("CloseHandle " + temp);
    if (!MoveFileExW(wideTemp.c_str(), Widen(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      ThrowLastError("MoveFileEx " + path);
  } catch (...) {
    if (f.h != INVALID_HANDLE_VALUE) f.Close();
    DeleteFileW(wideTemp.c_str());
    throw;
  }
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

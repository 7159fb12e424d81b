/*
 * Reads whole files and finds the program's folder, with paths in UTF-8 outside and wide inside.
 * Failed system calls in the reading and the folder lookup go to ThrowLastError. The folder set
 * for tests lives in one static string, which ProgramFolder looks at before it asks the system.
 */
#include "platform/Files.h"
#include "platform/Encoding.h"
#include "platform/FileHandle.h"
#include "platform/LastError.h"

#include <windows.h>

namespace platform {

namespace {

std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

} // namespace

bool FileExists(const std::string& path) {
  const DWORD attr = GetFileAttributesW(Widen(path).c_str());
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadFileBytes(const std::string& path) {
  FileHandle f(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!f.Valid()) ThrowLastError("CreateFile " + path);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(f.Get(), buffer, sizeof buffer, &got, nullptr)) ThrowLastError("ReadFile " + path);
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  return bytes;
}

std::string ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) ThrowLastError("GetModuleFileName");
    // A result equal to the buffer's size means the path was cut short, so the buffer doubles
    // (260, then 520) and the call is made again.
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

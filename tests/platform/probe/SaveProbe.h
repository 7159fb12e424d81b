#pragma once
// The save probe: a process of its own that saves the favourites' pair of files and ends itself at
// a chosen step of the save, leaving the disk as a crash there would. Shared by the probe and the
// tests that run it.
//   save_probe.exe FOLDER RECORD STOP [FAULT...]
// FOLDER ends with its separator and holds "fav" and "favcol"; RECORD is the record's name in it.
// STOP is "Step:name" (the step's first call for that file), "Step:name#n" (its n-th call) or
// "Step:name!" (its first call, after the file itself is removed, as a replacement that stops
// half-way leaves it); "-" runs the save to its end. Each FAULT, "Step:name=code", fails every
// call of that step for that file with the system error code.
// Exit codes: StoppedCode when it stopped, 0 when the save ended well, 1 when it threw.
#include "platform/Encoding.h"
#include "platform/Files.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace save_probe {

// What the probe saves.
inline const std::string NewFav = "f0\r\nf1\r\n", NewFavCol = "0\r\n255\r\n";
constexpr unsigned long StoppedCode = 3;

inline const std::vector<std::pair<std::string_view, platform::SaveStep>>& StepNames() {
  using platform::SaveStep;
  static const std::vector<std::pair<std::string_view, SaveStep>> names{
      {"CreateRecord", SaveStep::CreateRecord},
      {"WriteRecord", SaveStep::WriteRecord},
      {"WriteNew", SaveStep::WriteNew},
      {"CopyOld", SaveStep::CopyOld},
      {"MarkReady", SaveStep::MarkReady},
      {"Replace", SaveStep::Replace},
      {"Move", SaveStep::Move},
      {"MarkUndo", SaveStep::MarkUndo},
      {"PutBack", SaveStep::PutBack},
      {"RemoveTarget", SaveStep::RemoveTarget},
      {"RemoveTemp", SaveStep::RemoveTemp},
      {"RemoveRecord", SaveStep::RemoveRecord}};
  return names;
}

// Runs the probe, which stands beside the running test program; gives its exit code.
inline unsigned long Run(const std::string& folder, const std::string& record, const std::string& stop,
                         const std::vector<std::string>& faults = {}) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring probe(self);
  probe = probe.substr(0, probe.find_last_of(L"\\/") + 1) + L"save_probe.exe";
  // The folder goes without its final separator, which would escape the closing quote.
  std::wstring commandLine = L"\"" + probe + L"\" \"" + platform::Widen(folder.substr(0, folder.size() - 1)) +
                             L"\" " + platform::Widen(record) + L" " + platform::Widen(stop);
  for (const auto& f : faults)
    commandLine += L" " + platform::Widen(f);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(probe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &si, &pi))
    return 1000 + GetLastError();
  CloseHandle(pi.hThread);
  // A probe that hangs is ended, and reported by its exit code.
  if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  return code;
}

} // namespace save_probe

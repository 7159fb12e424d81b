// A program block that fails ends its process quietly: no window of it appears (no message box
// of the runtime or the system, no abort dialog) and its exit code tells how it ended. Each case
// runs the probe program, which fails in the named way, as a process of its own.
#include "program/ProgramBlock.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::wstring ProbePath() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"quiet_end_probe.exe";
}

// The titles of the visible top-level windows of a process.
std::vector<std::wstring> VisibleWindows(DWORD process) {
  struct Search {
    DWORD process;
    std::vector<std::wstring> titles;
  } s{process, {}};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        if (owner == s->process && IsWindowVisible(h)) {
          wchar_t title[256] = {};
          GetWindowTextW(h, title, 256);
          s->titles.push_back(title);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.titles;
}

struct EndCase {
  const char* How;
  DWORD ExitCode;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.How;
}

class QuietEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(QuietEnd, ShowsNoWindowAndEndsWithItsExitCode) {
  const std::wstring probe = ProbePath();
  std::wstring commandLine = L"\"" + probe + L"\" ";
  for (const char* c = GetParam().How; *c; ++c)
    commandLine += static_cast<wchar_t>(*c);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(probe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &si, &pi))
      << "cannot start the probe, error " << GetLastError();
  CloseHandle(pi.hThread);
  // A box would keep the process alive: a visible window of it, or no end within a generous bound.
  std::vector<std::wstring> shown;
  const ULONGLONG giveUp = GetTickCount64() + 60000;
  DWORD waited = WAIT_TIMEOUT;
  while (shown.empty() && GetTickCount64() < giveUp) {
    waited = WaitForSingleObject(pi.hProcess, 50);
    if (waited == WAIT_OBJECT_0) break;
    shown = VisibleWindows(pi.dwProcessId);
  }
  if (waited != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  for (const std::wstring& title : shown)
    ADD_FAILURE() << "the probe showed a window titled \"" << std::string(title.begin(), title.end()) << "\"";
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "the probe did not end";
  EXPECT_EQ(code, GetParam().ExitCode);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuietEnd,
                         ::testing::Values(EndCase{"normal", 0}, EndCase{"throw", program::FailedExitCode},
                                           EndCase{"window", program::FailedExitCode},
                                           EndCase{"terminate", program::TerminatedExitCode},
                                           EndCase{"abort", program::TerminatedExitCode}),
                         [](const auto& info) { return std::string(info.param.How); });

} // namespace

// What other Windows programs and the system do to the program under test, for the end-to-end cases:
//   e2e_helper hold FILE none|read   holds FILE open, letting others open it for nothing or only for
//                                    reading; prints "held" once it does, then waits to be ended
//   e2e_helper endsession CAPTION    ends the session for the window of that caption as Windows does:
//                                    asks with WM_QUERYENDSESSION, tells with WM_ENDSESSION, then ends
//                                    its process if it is still there; prints what became of it
//   e2e_helper open ADDRESS          asks the shell to open the address, as the program does
//   e2e_helper move CAPTION X Y      moves the window of that caption there, as a drag of its title does
//   e2e_helper minimize CAPTION      minimises the window of that caption, as its title bar does
//   e2e_helper state CAPTION         prints whether that window is "shown", "minimised" or "hidden"
#include <cstdio>
#include <cwchar>
#include <windows.h>

#include <shellapi.h>

namespace {

int Hold(const wchar_t* file, const wchar_t* share) {
  const DWORD mode = std::wcscmp(share, L"read") == 0 ? FILE_SHARE_READ : 0;
  HANDLE h = CreateFileW(file, GENERIC_READ, mode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    std::printf("cannot open (error %lu)\n", GetLastError());
    return 2;
  }
  std::printf("held\n");
  std::fflush(stdout);
  Sleep(10 * 60 * 1000); // ended by the case long before
  CloseHandle(h);
  return 0;
}

int EndSession(const wchar_t* caption) {
  HWND w = FindWindowW(nullptr, caption);
  if (!w) {
    std::printf("no window\n");
    return 2;
  }
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
  if (!process) {
    std::printf("cannot open the process (error %lu)\n", GetLastError());
    return 2;
  }
  DWORD_PTR mayEnd = 0;
  if (!SendMessageTimeoutW(w, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 20000, &mayEnd) || !mayEnd) {
    std::printf("the session may not end\n");
    return 3;
  }
  DWORD_PTR ignored = 0;
  // The program may end before it answers.
  SendMessageTimeoutW(w, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 20000, &ignored);
  if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process, 1);
    std::printf("ended by the system\n");
  } else {
    std::printf("ended by itself\n");
  }
  CloseHandle(process);
  return 0;
}

int Open(const wchar_t* address) {
  ShellExecuteW(nullptr, L"open", address, nullptr, nullptr, SW_SHOWNORMAL);
  std::printf("asked\n");
  return 0;
}

HWND Window(const wchar_t* caption) {
  HWND w = FindWindowW(nullptr, caption);
  if (!w) std::printf("no window\n");
  return w;
}

int State(const wchar_t* caption) {
  HWND w = Window(caption);
  if (!w) return 2;
  std::printf("%s\n", !IsWindowVisible(w) ? "hidden" : IsIconic(w) ? "minimised" : "shown");
  return 0;
}

int Move(const wchar_t* caption, const wchar_t* x, const wchar_t* y) {
  HWND w = Window(caption);
  if (!w) return 2;
  SetWindowPos(w, nullptr, _wtoi(x), _wtoi(y), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return State(caption);
}

int Minimize(const wchar_t* caption) {
  HWND w = Window(caption);
  if (!w) return 2;
  ShowWindow(w, SW_MINIMIZE);
  return State(caption);
}

} // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv && argc == 4 && std::wcscmp(argv[1], L"hold") == 0) return Hold(argv[2], argv[3]);
  if (argv && argc == 3 && std::wcscmp(argv[1], L"endsession") == 0) return EndSession(argv[2]);
  if (argv && argc == 3 && std::wcscmp(argv[1], L"open") == 0) return Open(argv[2]);
  if (argv && argc == 5 && std::wcscmp(argv[1], L"move") == 0) return Move(argv[2], argv[3], argv[4]);
  if (argv && argc == 3 && std::wcscmp(argv[1], L"minimize") == 0) return Minimize(argv[2]);
  if (argv && argc == 3 && std::wcscmp(argv[1], L"state") == 0) return State(argv[2]);
  std::printf(
      "usage: e2e_helper hold FILE none|read | endsession CAPTION | open ADDRESS | move CAPTION X Y | "
      "minimize CAPTION | state CAPTION\n");
  return 1;
}

#pragma once
// Helpers for driving the companion windows as the message loop and the user would.
#include "platform/Application.h"
#include "platform/Encoding.h"
#include "platform/Form.h"
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace companion::testing {

inline constexpr const char* TestHost = "http://127.0.0.1:8765";

// Makes a window as its opener does: owned by the main window, then its creation handler.
template <class T, class... A> std::unique_ptr<T> MakeForm(A&&... args) {
  auto form = std::make_unique<T>(platform::App().MainForm(), std::forward<A>(args)...);
  form->DoCreate();
  return form;
}

inline RECT WindowRect(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

inline RECT ClientRect(HWND h) {
  RECT r{};
  GetClientRect(h, &r);
  return r;
}

inline std::string WindowText(HWND h) {
  wchar_t buf[256] = {};
  GetWindowTextW(h, buf, 256);
  return platform::Narrow(buf);
}

inline LPARAM Point(int x, int y) {
  return MAKELPARAM(x, y);
}

// Queues what a press and release of a mouse button at a client point of h sends.
inline void PostPress(HWND h, int x, int y, UINT down = WM_LBUTTONDOWN, WPARAM keys = MK_LBUTTON) {
  PostMessageW(h, WM_MOUSEMOVE, 0, Point(x, y));
  PostMessageW(h, down, keys, Point(x, y));
  PostMessageW(h, down + 1, 0, Point(x, y)); // the matching button-up message
}

inline void Pump() {
  platform::App().ProcessMessages();
}

// The file that the stand-in browser launcher (tests/e2e/bin/xdg-open) appends each address to.
class UrlLog {
public:
  UrlLog() {
    char buf[MAX_PATH] = {};
    if (GetEnvironmentVariableA("ZEV_URL_LOG", buf, MAX_PATH) > 0 && buf[0] == '/')
      path_ = std::string("Z:") + buf;
    if (!path_.empty()) std::ofstream(path_, std::ios::trunc).flush();
  }
  bool Usable() const { return !path_.empty(); }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  // The shell starts the browser in another process: wait (pumping messages) until the
  // launcher has written this many lines, or give up after a generous while.
  std::vector<std::string> WaitForLines(std::size_t count) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Lines().size() < count && std::chrono::steady_clock::now() < giveUp) {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Lines();
  }

private:
  std::string path_;
};

// An address as the launcher receives it: Wine's shell completes a bare host with a final "/".
inline std::string AsLaunched(const std::string& address) {
  const auto host = address.find("://");
  if (host != std::string::npos && address.find('/', host + 3) == std::string::npos) return address + "/";
  return address;
}

inline const char* UrlLogMissing =
    "ZEV_URL_LOG must name the launcher's log and tests/e2e/bin must come first on PATH";

} // namespace companion::testing

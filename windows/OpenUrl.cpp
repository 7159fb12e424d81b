#include "windows/OpenUrl.h"
#include "platform/Application.h"
#include "platform/Screen.h"

namespace companion {

std::string WithDefaultScheme(const std::string& Url) {
  if (Url.find("://") == std::string::npos) return "http://" + Url;
  return Url;
}

void OpenUrl(const std::string& Url) {
  try {
    platform::ShellOpen(platform::App().MainHandle(), WithDefaultScheme(Url));
  } catch (...) {
  }
}

} // namespace companion

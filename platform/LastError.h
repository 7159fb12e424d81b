#pragma once
// Turns a failed Win32 call into an exception that names the call and the system's error code.
#include <stdexcept>
#include <string>
#include <windows.h>

namespace platform {

[[noreturn]] inline void ThrowLastError(const std::string& what) {
  throw std::runtime_error(what + " failed (error " + std::to_string(GetLastError()) + ")");
}

} // namespace platform

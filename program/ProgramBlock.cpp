#include "program/ProgramBlock.h"
#include <cstdlib>
#include <exception>
#include <windows.h>

namespace program {

namespace {

// The default terminate handler prints and aborts, which shows the runtime's box in a window
// program; this one ends the process at once.
[[noreturn]] void EndTerminated() {
  std::_Exit(TerminatedExitCode);
}

} // namespace

void SilenceFailureDialogs() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // Abort and assertion messages go to standard error, which a window program does not show.
  _set_error_mode(_OUT_TO_STDERR);
  std::set_terminate(EndTerminated);
}

int RunProgramBlock(const std::function<void()>& block) {
  try {
    block();
    return 0;
  } catch (...) {
    // Start-up failed (COM, the common controls, the main window) or the loop did: the exit code
    // is all that tells.
    return FailedExitCode;
  }
}

} // namespace program

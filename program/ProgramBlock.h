#pragma once
// How the program ends when its start-up or its message loop fails: quietly, with an exit code
// that says so. The program shows no error messages, so no failure may open a box either.
#include <functional>

namespace program {

inline constexpr int FailedExitCode = 1;     // an exception escaped the program block
inline constexpr int TerminatedExitCode = 3; // std::terminate or abort, the runtime's own abort code

// No system error boxes (critical errors, missing files), no runtime message boxes (abort,
// assertions) and no abort dialog of the C++ runtime's terminate handler.
void SilenceFailureDialogs();

// Runs the program block: 0 when it ends normally, FailedExitCode when an exception escapes it.
int RunProgramBlock(const std::function<void()>& block);

} // namespace program

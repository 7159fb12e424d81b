// Saves the favourites' pair of files and ends itself at the step its command line names (see
// SaveProbe.h), so that a test can see what a crash there leaves and what the next start makes
// of it.
#include "SaveProbe.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

#include <exception>
#include <optional>
#include <shellapi.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using platform::SaveStep;

// An unknown name gives nullopt, which main turns into exit code 2 instead of running a save that
// would never stop.
std::optional<SaveStep> StepNamed(std::string_view name) {
  for (const auto& [text, step] : save_probe::StepNames())
    if (text == name) return step;
  return std::nullopt;
}

// "Step:name" followed by what the caller reads off the rest.
struct Point {
  SaveStep Step{};
  std::string Name, Rest;
};

// Splits at the first colon and then at the first character from ends, which stays at the front of
// Rest. "Replace:fav#2" with ends "#!" gives the step Replace, the name "fav" and the rest "#2".
// Where no such character follows, end is npos, the length becomes huge and substr takes
// everything up to the end of the text.
std::optional<Point> ParsePoint(const std::string& text, const char* ends) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const auto step = StepNamed(std::string_view(text).substr(0, colon));
  if (!step) return std::nullopt;
  const auto end = text.find_first_of(ends, colon + 1);
  return Point{*step, text.substr(colon + 1, end - colon - 1),
               end == std::string::npos ? "" : text.substr(end)};
}

} // namespace

// Exit code 2 stands for a command line that cannot be used, apart from the codes that tell how a
// save ended.
int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 4) return 2;
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i)
    args.push_back(platform::Narrow(argv[i]));
  // Run passes the folder without its final separator, so it is put back before file names are
  // joined on.
  const std::string folder = args[1] + "\\";

  std::optional<Point> stop;
  int stopCall = 1;
  bool removeFirst = false;
  if (args[3] != "-") {
    stop = ParsePoint(args[3], "#!");
    if (!stop) return 2;
    if (stop->Rest == "!")
      removeFirst = true;
    else if (stop->Rest.starts_with("#"))
      stopCall = std::stoi(stop->Rest.substr(1));
  }
  std::vector<std::pair<Point, unsigned long>> faults;
  for (std::size_t i = 4; i < args.size(); ++i) {
    const auto fault = ParsePoint(args[i], "=");
    // The rest must be "=" and at least one more character; a fault without a code is refused.
    if (!fault || fault->Rest.size() < 2) return 2;
    faults.emplace_back(*fault, std::stoul(fault->Rest.substr(1)));
  }

  int calls = 0;
  platform::SetSaveStepHookForTests([&](SaveStep step, const std::string& name) -> unsigned long {
    // The counter stands last in the condition so that only calls of this step for this file raise
    // it. With "#2" the first such call goes on to the faults below and the second ends the
    // process.
    if (stop && step == stop->Step && name == stop->Name && ++calls == stopCall) {
      if (removeFirst) DeleteFileW(platform::Widen(folder + name).c_str());
      // ExitProcess does not unwind the stack, so no handler or destructor of the running save can
      // tidy the folder first. That is what makes this like a crash.
      ExitProcess(save_probe::StoppedCode);
    }
    for (const auto& [point, code] : faults)
      if (step == point.Step && name == point.Name) return code;
    return 0;
  });
  try {
    platform::ReplaceFiles({{folder + "fav", save_probe::NewFav}, {folder + "favcol", save_probe::NewFavCol}},
                           folder + args[2]);
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}

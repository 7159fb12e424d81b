#pragma once
// Open and save dialogs: a filter of "description|pattern" pairs, no default extension,
// no read-only box, no overwrite question.
#include <string>
#include <windows.h>

namespace platform {

class FileDialog {
public:
  enum class Kind { Open, Save };
  FileDialog(Kind kind, std::string filter) : kind_(kind), filter_(std::move(filter)) {}
  bool Execute(HWND owner); // true when the user confirmed; FileName holds the name chosen
  std::string FileName;     // UTF-8, exactly as chosen (no extension added)

private:
  Kind kind_;
  std::string filter_;
};

} // namespace platform

#include "platform/FileDialog.h"
#include "platform/Application.h"
#include "platform/Encoding.h"

#include <commdlg.h>
#include <stdexcept>
#include <string>

namespace platform {

bool FileDialog::Execute(HWND owner) {
  // "description|pattern|..." becomes the NUL-separated list ending in two NULs.
  std::wstring filter = Widen(filter_);
  for (auto& c : filter)
    if (c == L'|') c = L'\0';
  filter.append(2, L'\0');

  std::wstring name(32768, L'\0');
  const std::wstring initial = Widen(FileName);
  initial.copy(name.data(), std::min(initial.size(), name.size() - 1));

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = static_cast<DWORD>(name.size());
  ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  ofn.lpstrDefExt = nullptr; // a name without extension stays without one

  const BOOL ok = [&] {
    const Application::ForeignLoop loop;
    return kind_ == Kind::Open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
  }();
  if (!ok) {
    if (const DWORD err = CommDlgExtendedError())
      throw std::runtime_error("file dialog failed (error " + std::to_string(err) + ")");
    return false;
  }
  FileName = Narrow(name.c_str());
  return true;
}

} // namespace platform

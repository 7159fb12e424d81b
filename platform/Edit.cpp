#include "platform/Edit.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

namespace platform {

Edit::Edit(std::string name) : WinControl(std::move(name)) {
  ParentColor = false;
  color_ = clWindow;
}

const wchar_t* Edit::WindowClass() const {
  return L"EDIT";
}

DWORD Edit::Style() const {
  return WS_TABSTOP | ES_AUTOHSCROLL | (readOnly_ ? ES_READONLY : 0);
}

DWORD Edit::ExStyle() const {
  return Border ? WS_EX_CLIENTEDGE : 0;
}

std::string Edit::Text() const {
  if (!hwnd_) return {};
  const int n = GetWindowTextLengthW(hwnd_);
  std::wstring w(static_cast<std::size_t>(n) + 1, L'\0');
  const int got = GetWindowTextW(hwnd_, w.data(), n + 1);
  w.resize(static_cast<std::size_t>(got));
  return Narrow(w);
}

void Edit::SetText(const std::string& utf8) {
  if (hwnd_ && !SetWindowTextW(hwnd_, Widen(utf8).c_str())) ThrowLastError("SetWindowText");
}

bool Edit::ReadOnly() const {
  return readOnly_;
}

void Edit::SetReadOnly(bool r) {
  readOnly_ = r;
  if (hwnd_) SendMessageW(hwnd_, EM_SETREADONLY, r ? TRUE : FALSE, 0);
}

// Read-only edits ask with WM_CTLCOLORSTATIC, editable ones with WM_CTLCOLOREDIT: both get the
// edit's own background and its font's colour.
bool Edit::HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  return WinControl::HandleReflected(msg, wp, lp, result);
}

} // namespace platform

#include "platform/Application.h"
#include "platform/Form.h"

#include <commctrl.h>
#include <objbase.h>
#include <stdexcept>

namespace platform {

Application& Application::Instance() {
  static Application app;
  return app;
}

void Application::Initialize() {
  if (initialized_) return;
  // The embedded browser controls need a single-threaded apartment on the GUI thread.
  const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (FAILED(hr) && hr != RPC_E_CHANGED_MODE) throw std::runtime_error("CoInitializeEx failed");
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  if (!InitCommonControlsEx(&icc)) throw std::runtime_error("InitCommonControlsEx failed");
  initialized_ = true;
}

void Application::SetTitle(const std::string& utf8) {
  title_ = utf8;
}

void Application::AdoptForm(std::unique_ptr<Form> f) {
  if (f) owned_.push_back(std::move(f));
}

void Application::Run() {
  if (mainForm_) mainForm_->Show();
  MSG m;
  for (;;) {
    const BOOL got = GetMessageW(&m, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    DispatchOne(m);
  }
  terminated_ = true;
  DestroyForms();
}

void Application::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

void Application::EndSession() {
  terminated_ = true;
  DestroyForms();
  // Whatever loop or handler the message came through must not run on into the freed forms.
  ExitProcess(0);
}

void Application::ProcessMessages() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      // Left for the loop that owns it.
      terminated_ = true;
      PostQuitMessage(static_cast<int>(m.wParam));
      return;
    }
    DispatchOne(m);
  }
}

HWND Application::MainHandle() const {
  return mainForm_ ? mainForm_->Handle() : nullptr;
}

bool Application::IsMinimized() const {
  HWND h = MainHandle();
  return h && IsIconic(h);
}

void Application::HandleException(std::exception_ptr e) {
  if (!OnException) return;
  try {
    OnException(e);
  } catch (...) {
    // The exception handler itself failed: nothing is left to report it to.
  }
}

void Application::DestroyForms() {
  // Reverse order of creation: the main form, made first, goes last.
  while (!owned_.empty()) {
    std::unique_ptr<Form> f = std::move(owned_.back());
    owned_.pop_back();
    if (f.get() == mainForm_) {
      f.reset();
      mainForm_ = nullptr;
    }
  }
  mainForm_ = nullptr;
}

bool Application::DispatchOne(const MSG& m) {
  TranslateMessage(&m);
  DispatchMessageW(&m);
  return true;
}

} // namespace platform

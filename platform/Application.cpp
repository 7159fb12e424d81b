#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/WebBrowser.h"

#include <commctrl.h>
#include <ole2.h>
#include <stdexcept>

namespace platform {

Application& Application::Instance() {
  static Application app;
  return app;
}

void Application::Initialize() {
  if (initialized_) return;
  // The embedded browser controls need OLE on the GUI thread: a single-threaded apartment, and
  // OLE's clipboard and drag and drop for a control that is active in place.
  const HRESULT hr = OleInitialize(nullptr);
  if (FAILED(hr) && hr != RPC_E_CHANGED_MODE) throw std::runtime_error("OleInitialize failed");
  oleInitialized_ = SUCCEEDED(hr);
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
  // The controls that needed OLE are gone with their forms.
  if (oleInitialized_) OleUninitialize();
  oleInitialized_ = false;
  initialized_ = false;
}

void Application::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

void Application::EndSession() {
  terminated_ = true;
  endingSession_ = true;
  for (const auto& f : owned_)
    f->StopTimers();
  // What the program keeps is written before any window, a browser among them, is taken down.
  if (mainForm_) mainForm_->RunDestroyHandler();
  DestroyForms();
  // Whatever loop or handler the message came through must not run on into the freed forms.
  ExitProcess(0);
}

bool Application::ProcessMessages() {
  if (InForeignLoop()) return false;
  MSG m;
  bool any = false;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    any = true;
    if (m.message == WM_QUIT) {
      // Left for the loop that owns it.
      terminated_ = true;
      PostQuitMessage(static_cast<int>(m.wParam));
      return true;
    }
    DispatchOne(m);
  }
  return any;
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
  // No tick may run into a form while any form is taken down.
  for (const auto& f : owned_)
    f->StopTimers();
  // The program's window is out of sight before its destroy handler saves and opens the exit page.
  if (mainForm_) mainForm_->Hide();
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
  if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST && WebBrowser::OfferKey(m)) return true;
  TranslateMessage(&m);
  DispatchMessageW(&m);
  return true;
}

} // namespace platform

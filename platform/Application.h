#pragma once
// The application object: OLE for the GUI thread, the title, the main form, the message loop.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <windows.h>

namespace platform {

class Form;

class Application {
public:
  static Application& Instance();

  void Initialize();                      // OLE (single-threaded apartment), common controls
  void SetTitle(const std::string& utf8); // the program's name on the taskbar
  const std::string& Title() const { return title_; }

  // Makes the form (layout, handlers bound by its constructor, then OnCreate); the first one
  // made becomes the main form.
  template <class T> T* CreateForm(T*& variable) {
    auto f = std::make_unique<T>(static_cast<Form*>(nullptr));
    variable = f.get();
    if (!mainForm_) mainForm_ = variable;
    f->DoCreate();
    owned_.push_back(std::move(f));
    return variable;
  }
  void AdoptForm(std::unique_ptr<Form> f); // a form made elsewhere, freed with the application

  void Run();       // shows the main form, runs the loop, destroys the forms, ends OLE
  void Terminate(); // posts the quit message
  // The Windows session ends: the main form's destroy handler runs first, before anything is
  // taken down (the system gives the program only a few seconds), then the program ends as after
  // its loop, then the process at once (the system may end it as soon as the message is
  // answered). Does not return.
  [[noreturn]] void EndSession();
  bool EndingSession() const { return endingSession_; } // from the start of EndSession on
  bool Terminated() const { return terminated_; }
  // Dispatches everything pending, then returns; false when nothing was. Inside a modal loop that
  // the layer does not run it dispatches nothing: the input waiting there is that loop's.
  bool ProcessMessages();

  // A menu's, a dialog's or the system's move and size loop reads its own keys and clicks from
  // the queue; a handler that pumps while one runs would take them from it. Each such loop is
  // marked for as long as it runs.
  void EnterForeignLoop() { ++foreignLoops_; }
  void LeaveForeignLoop() {
    if (foreignLoops_ > 0) --foreignLoops_;
  }
  bool InForeignLoop() const { return foreignLoops_ > 0; }
  class ForeignLoop {
  public:
    ForeignLoop() { Instance().EnterForeignLoop(); }
    ~ForeignLoop() { Instance().LeaveForeignLoop(); }
    ForeignLoop(const ForeignLoop&) = delete;
    ForeignLoop& operator=(const ForeignLoop&) = delete;
  };
  Form* MainForm() const { return mainForm_; }
  HWND MainHandle() const;
  bool IsMinimized() const; // the window that stands for the program in the taskbar

  // Receives every exception that escapes an event handler; when empty, it is dropped.
  std::function<void(std::exception_ptr)> OnException;
  void HandleException(std::exception_ptr e);

  // Calls an event handler the way the message loop does: what escapes goes to OnException.
  template <class F> void Guard(F&& f) {
    try {
      f();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }

  void DestroyForms();            // main form last... in reverse order of creation
  bool DispatchOne(const MSG& m); // keys to a browser control first, then Translate/Dispatch

private:
  Application() = default;
  std::string title_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  bool endingSession_ = false;
  bool initialized_ = false;
  bool oleInitialized_ = false;
  int foreignLoops_ = 0;
  std::vector<std::unique_ptr<Form>> owned_;
};

inline Application& App() {
  return Application::Instance();
}

} // namespace platform

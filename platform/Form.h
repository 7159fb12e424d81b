#pragma once
// A top-level window: built from a layout, then its handlers are bound, then OnCreate runs.
// Closing a form that is not the main form hides it; closing the main form ends the program, and
// so does the end of the Windows session.
#include "platform/Control.h"
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct LayoutSpec;
class Timer;
class PopupMenu;

enum class BorderStyle { Sizeable, Single };
enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

class Form : public WinControl {
public:
  // Creates the window (hidden) and the controls of the layout.
  Form(Form* owner, const LayoutSpec& layout);
  ~Form() override;

  Form* Owner() const { return owner_; }
  void SetCaption(const std::string& utf8);
  std::string Caption() const;

  // Outer bounds (frame included) in screen coordinates; client size for the layout.
  void SetBounds(int left, int top, int width, int height) override;
  void SetClientSize(int width, int height);
  Rect ClientRectOnScreen() const;

  void Show();             // visible and to the front; already visible: to the front only
  ModalResult ShowModal(); // ends with one result however it was closed
  void Close();            // as the close box: main form ends the application, others hide
  bool IsModal() const { return modal_; }
  ModalResult Result = ModalResult::None;

  std::function<void()> OnCreate;
  std::function<void()> OnDestroy;
  std::function<void()> OnShow;

  // Runs OnCreate; the creator calls it after the derived class bound its handlers.
  void DoCreate();
  // Runs OnDestroy, once: as the form is destroyed, or earlier at the end of the session.
  void RunDestroyHandler();

  // Controls of the layout and those created at run time, by name.
  template <class T> T& Find(const std::string& name) const {
    auto* c = dynamic_cast<T*>(FindControl(name));
    if (!c) throw std::logic_error("no control " + name);
    return *c;
  }
  Control* FindControl(const std::string& name) const;
  Timer& FindTimer(const std::string& name) const;
  PopupMenu& FindMenu(const std::string& name) const;

  // The form owns every control made for it (layout or run time).
  template <class T, class... A> T& Make(A&&... args) {
    auto p = std::make_unique<T>(std::forward<A>(args)...);
    T& r = *p;
    owned_.push_back(std::move(p));
    return r;
  }
  Timer& MakeTimer(const std::string& name, unsigned interval, bool enabled);
  // Stops every timer of the form for good: the first step of its end, so that no tick runs into
  // a form whose parts are being destroyed (the destroy handler and a closing control may pump).
  void StopTimers();
  PopupMenu& MakeMenu(const std::string& name);

  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  void SetVisible(bool v) override; // true: as Show; false: hides (a modal showing ends)

  // Set by the layout.
  bool StayOnTop = false;
  bool CenterOnFirstShow = false;

protected:
  void CreateHandle(HWND parent) override;
  DWORD Style() const override;
  DWORD ExStyle() const override;

private:
  Form* owner_;
  BorderStyle border_ = BorderStyle::Sizeable;
  bool maximizeBox_ = true;
  bool shownOnce_ = false;
  bool modal_ = false;
  void UpdateBounds(); // from the window system, after the user or a call moved the window
  // The system runs a menu loop or a move and size loop for this window.
  bool inMenuLoop_ = false, inSizeMove_ = false;
  void SetInForeignLoop(bool& inLoop, bool entering);
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<PopupMenu>> menus_;
  friend void BuildLayout(Form&, const LayoutSpec&);
};

} // namespace platform

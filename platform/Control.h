#pragma once
// Base of every control. Painted controls (labels, images, speed buttons) have no window of
// their own: their windowed parent paints them in stacking order and hands them mouse events.
// Windowed controls (WinControl) own a child window; they always stay above painted siblings.
#include "platform/Canvas.h"
#include "platform/Types.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

namespace platform {

class WinControl;
class Form;
class PopupMenu;

struct SizeConstraints {
  int MinWidth = 0, MaxWidth = 0, MinHeight = 0, MaxHeight = 0; // 0 = no constraint
};

class Control {
public:
  explicit Control(std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  WinControl* Parent() const { return parent_; }
  // Adds the control on top of the parent's stacking order (windowed controls get their window here).
  virtual void SetParent(WinControl* parent);
  Form* ParentForm() const;

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  Rect BoundsRect() const { return bounds_; }
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height); // applies Constraints
  SizeConstraints Constraints;

  Align Alignment() const { return align_; }
  void SetAlign(Align a);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  TColor Color() const { return color_; }
  virtual void SetColor(TColor c);
  const platform::Font& GetFont() const { return font_; }
  virtual void SetFont(const platform::Font& f);
  // The font as a GDI font for painting, made on first use and kept until the font changes.
  HFONT FontHandle();
  void SetFontColor(TColor c);

  std::string Hint; // UTF-8; empty = no hint
  int Tag = 0;
  // True until the control's own colour or font is set: it then follows its parent's.
  bool ParentColor = true;
  bool ParentFont = true;

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;

  // Runs the click action as a user's click does (the OnClick handler, at once).
  virtual void Click();

  virtual bool IsWindowed() const { return false; }
  // Painted controls draw themselves here, in their own coordinates (the origin is their top-left).
  virtual void Paint(Canvas& canvas);
  void Invalidate();

  // Mouse events that the windowed parent hands to a painted control.
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void MouseDown(MouseButton b, ShiftState s, int x, int y);
  virtual void MouseUp(MouseButton b, ShiftState s, int x, int y);
  // The press under way lost the mouse capture: the release that follows is no click.
  virtual void CancelPress();

protected:
  virtual void BoundsChanged() {}
  Rect bounds_;
  TColor color_ = clBtnFace;
  platform::Font font_;

private:
  std::string name_;
  HFONT paintFont_ = nullptr;
  WinControl* parent_ = nullptr;
  Align align_ = Align::None;
  bool visible_ = true;
  bool pressed_ = false;
};

class WinControl : public Control {
public:
  explicit WinControl(std::string name);
  ~WinControl() override;

  bool IsWindowed() const override { return true; }
  HWND Handle() const { return hwnd_; }
  void SetParent(WinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool v) override;
  void SetColor(TColor c) override;
  void SetFont(const platform::Font& f) override;

  const std::vector<Control*>& Children() const { return children_; } // stacking order, bottom first
  // The area that aligned children share (inside borders and bevels), in client coordinates.
  virtual Rect AlignRect() const;
  void Realign();

  bool DoubleBuffered = false;
  PopupMenu* Popup = nullptr;
  void SetFocus();

  // Window message handling; derived classes extend it. Returns true when handled (result set).
  virtual bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  // Messages a parent reflects to the child they concern (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM,
  // WM_MEASUREITEM, WM_CTLCOLOR*, WM_HSCROLL/WM_VSCROLL from controls).
  virtual bool HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  static WinControl* FromHandle(HWND h);

protected:
  friend class Control;
  // Creates the window; called from SetParent (or by Form for top-level windows).
  virtual void CreateHandle(HWND parent);
  // The native class and styles; the default is our own painted container class.
  virtual const wchar_t* WindowClass() const;
  virtual DWORD Style() const;
  virtual DWORD ExStyle() const;
  void AttachHandle(HWND h); // subclasses native controls so HandleMessage sees their messages
  // Height given to the window for a control of this height (a combo box adds its drop-down list).
  virtual int NativeHeight(int height) const { return height; }
  void AddChild(Control* c);
  void RemoveChild(Control* c);
  void PaintContents(HDC dc, const RECT& dirty); // background + painted children
  virtual void PaintBackground(Canvas& canvas, const Rect& client);
  void ApplyFont();

  HWND hwnd_ = nullptr;
  HFONT hfont_ = nullptr;
  HBRUSH brush_ = nullptr;
  WNDPROC nativeProc_ = nullptr;
  std::vector<Control*> children_;
  Control* hover_ = nullptr;
  Control* captured_ = nullptr;
  HWND tooltip_ = nullptr;
  bool aligning_ = false;                 // Realign is placing the children
  bool tipsDirty_ = true;                 // the hint tools no longer match the children
  bool tracking_ = false;                 // asked for WM_MOUSELEAVE
  Control* PaintedAt(int x, int y) const; // topmost visible painted child at a client point
  void HandleMouse(UINT msg, WPARAM wp, LPARAM lp);
  void CancelCapturedPress(); // the capture was taken away, or the system cancels the press
  bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  bool TipText(LPARAM lp);
  void SyncTips();
  HBRUSH Brush();
  static LRESULT CALLBACK ContainerProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Dispatch(UINT msg, WPARAM wp, LPARAM lp);
};

} // namespace platform

#pragma once
// Native list box. Multi-select lists use extended selection and their item index is the caret
// row. Every change of the selection by the user (mouse, keys, type-ahead) is reported as a click.
// Owner-drawn rows: the canvas is set to the list's font and colours (selection colours for a
// selected row) before OnDrawItem, and the focus rectangle is drawn after it.
#include "platform/Control.h"
#include "platform/Strings.h"

namespace platform {

class ListBox : public WinControl {
public:
  explicit ListBox(std::string name);
  ~ListBox() override;

  // Set by the layout before the window is made.
  bool MultiSelect = false;
  bool OwnerDrawFixed = false;
  bool Border = true; // sunken client edge
  int ItemHeight = 13;

  Strings& Items() { return *items_; }
  const Strings& Items() const { return *items_; }
  int ItemIndex() const;    // caret row of a multi-select list; selected row otherwise; -1 none
  void SetItemIndex(int i); // runs no handler
  bool Selected(int i) const;
  void SetSelected(int i, bool s);
  int SelCount() const;
  void DeleteSelected(); // from the last row to the first
  Canvas& GetCanvas() { return canvas_; }

  std::function<void(ListBox&, int index, const Rect& rect, UINT state)> OnDrawItem;
  std::function<void(WORD& key, ShiftState shift)> OnKeyDown;

  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  bool HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

protected:
  void CreateHandle(HWND parent) override;
  const wchar_t* WindowClass() const override;
  DWORD Style() const override;
  DWORD ExStyle() const override;

private:
  class Items;
  std::unique_ptr<Strings> items_;
  Canvas canvas_;
};

} // namespace platform

#pragma once
// Drop-down combo box with an editable text; OnChange on choosing an item and on every edit.
#include "platform/Control.h"
#include "platform/Strings.h"

namespace platform {

class ComboBox : public WinControl {
public:
  explicit ComboBox(std::string name);
  ~ComboBox() override;
  Strings& Items() { return *items_; }
  int ItemIndex() const;
  void SetItemIndex(int i); // runs no handler
  std::string Text() const;
  void SetText(const std::string& utf8);
  int ItemHeight = 15;
  std::function<void()> OnChange;
  bool HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

protected:
  void CreateHandle(HWND parent) override;
  int NativeHeight(int height) const override;
  const wchar_t* WindowClass() const override;
  DWORD Style() const override;

private:
  class Items;
  std::unique_ptr<Strings> items_;
};

} // namespace platform

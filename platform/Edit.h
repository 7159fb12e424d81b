#pragma once
// Single-line edit box with its own background and text colours.
#include "platform/Control.h"

namespace platform {

class Edit : public WinControl {
public:
  explicit Edit(std::string name);
  std::string Text() const;
  void SetText(const std::string& utf8);
  bool ReadOnly() const;
  void SetReadOnly(bool r);
  bool Border = true;
  bool HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

protected:
  const wchar_t* WindowClass() const override;
  DWORD Style() const override;
  DWORD ExStyle() const override;

private:
  bool readOnly_ = false;
};

} // namespace platform

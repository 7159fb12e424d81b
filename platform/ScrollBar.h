#pragma once
// Horizontal scroll bar. Setting a new position runs OnChange before the setter returns;
// setting the position it has runs nothing. Each user step runs OnChange once per new position.
#include "platform/Control.h"

namespace platform {

class ScrollBar : public WinControl {
public:
  explicit ScrollBar(std::string name);
  int Min = 0, Max = 255, SmallChange = 1, LargeChange = 1;
  int Position() const { return position_; }
  void SetPosition(int p); // clamped to Min..Max
  std::function<void()> OnChange;
  bool HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

protected:
  void CreateHandle(HWND parent) override;
  const wchar_t* WindowClass() const override;
  DWORD Style() const override;

private:
  int position_ = 0;
};

class TrackBar : public WinControl {
public:
  explicit TrackBar(std::string name);
  int Min = 1, Max = 4;
  int Position() const { return position_; }
  void SetPosition(int p); // clamped to Min..Max
  bool HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

protected:
  void CreateHandle(HWND parent) override;
  const wchar_t* WindowClass() const override;
  DWORD Style() const override;

private:
  int position_ = 1;
};

} // namespace platform

/*
 * Keeps a position for the system's scroll bar and trackbar, valid before a window exists and
 * handed over by CreateHandle. User moves come back as reflected WM_HSCROLL messages. ScrollBar
 * works out the new position and sends it through SetPosition, sharing its clamping and OnChange;
 * TrackBar reads back what the control already shows.
 */
#include "platform/ScrollBar.h"
#include "platform/Application.h"

#include <algorithm>
#include <commctrl.h>

namespace platform {

ScrollBar::ScrollBar(std::string name) : WinControl(std::move(name)) {
  ParentColor = false;
}

const wchar_t* ScrollBar::WindowClass() const {
  return L"SCROLLBAR";
}

DWORD ScrollBar::Style() const {
  return WS_TABSTOP | SBS_HORZ;
}

void ScrollBar::CreateHandle(HWND parent) {
  WinControl::CreateHandle(parent);
  // A page of 0 lets the thumb reach Max; with a page of 10 over 0..255 the system would stop it
  // at 246.
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, Min, Max, 0, position_, 0};
  SetScrollInfo(hwnd_, SB_CTL, &si, TRUE);
}

void ScrollBar::SetPosition(int p) {
  // The inner max keeps clamp's bounds in order: Min 5 with Max 3 gives 5.
  p = std::clamp(p, Min, std::max(Min, Max));
  if (p == position_) return;
  // Stored before OnChange runs, so a handler reading Position sees the new value.
  position_ = p;
  if (hwnd_) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, Min, Max, 0, position_, 0};
    SetScrollInfo(hwnd_, SB_CTL, &si, TRUE);
  }
  // Before the setter returns, as the callers rely on.
  if (OnChange) OnChange();
}

bool ScrollBar::HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_CTLCOLORSCROLLBAR) return false; // the system's own colours
  if (msg != WM_HSCROLL) return WinControl::HandleReflected(msg, wp, lp, result);
  int p = position_;
  switch (LOWORD(wp)) {
  case SB_LINELEFT:
    p -= SmallChange;
    break;
  case SB_LINERIGHT:
    // Steps may overshoot: 255 plus 1 gives 256, which SetPosition clamps back to 255 without
    // running OnChange.
    p += SmallChange;
    break;
  case SB_PAGELEFT:
    p -= LargeChange;
    break;
  case SB_PAGERIGHT:
    p += LargeChange;
    break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: {
    // The 32-bit track position, not the 16-bit one of the message.
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    p = GetScrollInfo(hwnd_, SB_CTL, &si) ? si.nTrackPos : static_cast<int>(static_cast<short>(HIWORD(wp)));
    break;
  }
  case SB_LEFT:
    p = Min;
    break;
  case SB_RIGHT:
    p = Max;
    break;
  default:
    break;
  }
  App().Guard([&] { SetPosition(p); });
  result = 0;
  return true;
}

TrackBar::TrackBar(std::string name) : WinControl(std::move(name)) {}

const wchar_t* TrackBar::WindowClass() const {
  return TRACKBAR_CLASSW;
}

DWORD TrackBar::Style() const {
  return WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS;
}

void TrackBar::CreateHandle(HWND parent) {
  WinControl::CreateHandle(parent);
  SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, Min);
  SendMessageW(hwnd_, TBM_SETRANGEMAX, FALSE, Max);
  SendMessageW(hwnd_, TBM_SETPAGESIZE, 0, 1);
  // Sent after the range, because the control limits a position to the range it has at that
  // moment.
  SendMessageW(hwnd_, TBM_SETPOS, TRUE, position_);
}

void TrackBar::SetPosition(int p) {
  p = std::clamp(p, Min, std::max(Min, Max));
  position_ = p;
  if (hwnd_) SendMessageW(hwnd_, TBM_SETPOS, TRUE, p);
}

bool TrackBar::HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg != WM_HSCROLL) return WinControl::HandleReflected(msg, wp, lp, result);
  // The trackbar moves its own thumb, so the position is only copied here, not set.
  position_ = static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0));
  result = 0;
  return true;
}

} // namespace platform

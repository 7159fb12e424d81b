#include "platform/ListBox.h"
#include "platform/Application.h"
#include "platform/Encoding.h"
#include "platform/Menu.h"

#include <stdexcept>
#include <windowsx.h>

namespace platform {

namespace {

constexpr TColor clHighlight = static_cast<TColor>(0xFF00000D);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000E);

ShiftState KeyShift() {
  return ShiftState{.Shift = GetKeyState(VK_SHIFT) < 0,
                    .Ctrl = GetKeyState(VK_CONTROL) < 0,
                    .Alt = GetKeyState(VK_MENU) < 0};
}

} // namespace

// The rows as stored, kept in step with the native list, which holds what each row shows.
class ListBox::Items : public Strings {
public:
  explicit Items(ListBox& owner) : owner_(owner) {}
  int Count() const override { return static_cast<int>(rows_.size()); }
  const StringEntry& Entry(int index) const override {
    CheckListIndex(index, Count());
    return rows_[static_cast<std::size_t>(index)];
  }
  void InsertEntry(int index, StringEntry entry) override {
    CheckListIndex(index, Count() + 1);
    if (HWND h = owner_.Handle()) {
      const LRESULT r = SendMessageW(h, LB_INSERTSTRING, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(ShownText(entry).c_str()));
      if (r == LB_ERR || r == LB_ERRSPACE) throw std::runtime_error("the list box refused a row");
    }
    rows_.insert(rows_.begin() + index, std::move(entry));
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    if (HWND h = owner_.Handle()) SendMessageW(h, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    rows_.erase(rows_.begin() + index);
  }
  void Clear() override {
    if (HWND h = owner_.Handle()) SendMessageW(h, LB_RESETCONTENT, 0, 0);
    rows_.clear();
  }
  // Rows added before the window existed.
  void Fill() {
    HWND h = owner_.Handle();
    for (const auto& e : rows_)
      SendMessageW(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ShownText(e).c_str()));
  }

private:
  ListBox& owner_;
  std::vector<StringEntry> rows_;
};

ListBox::ListBox(std::string name)
    : WinControl(std::move(name)), items_(std::make_unique<class ListBox::Items>(*this)) {
  ParentColor = false;
  color_ = clWindow;
}

ListBox::~ListBox() = default;

const wchar_t* ListBox::WindowClass() const {
  return L"LISTBOX";
}

DWORD ListBox::Style() const {
  DWORD s = WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
  if (OwnerDrawFixed) s |= LBS_OWNERDRAWFIXED;
  if (MultiSelect) s |= LBS_EXTENDEDSEL;
  return s;
}

DWORD ListBox::ExStyle() const {
  return Border ? WS_EX_CLIENTEDGE : 0;
}

void ListBox::CreateHandle(HWND parent) {
  WinControl::CreateHandle(parent);
  if (ItemHeight > 0) SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, ItemHeight);
  static_cast<class ListBox::Items&>(*items_).Fill();
}

int ListBox::ItemIndex() const {
  if (!hwnd_ || items_->Count() == 0) return -1;
  const LRESULT r = SendMessageW(hwnd_, MultiSelect ? LB_GETCARETINDEX : LB_GETCURSEL, 0, 0);
  return r == LB_ERR ? -1 : static_cast<int>(r);
}

void ListBox::SetItemIndex(int i) {
  if (!hwnd_) return;
  if (MultiSelect)
    SendMessageW(hwnd_, LB_SETCARETINDEX, static_cast<WPARAM>(i), FALSE);
  else
    SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

bool ListBox::Selected(int i) const {
  if (!hwnd_) return false;
  const LRESULT r = SendMessageW(hwnd_, LB_GETSEL, static_cast<WPARAM>(i), 0);
  return r != LB_ERR && r > 0;
}

void ListBox::SetSelected(int i, bool s) {
  if (!hwnd_) return;
  if (MultiSelect) {
    SendMessageW(hwnd_, LB_SETSEL, s ? TRUE : FALSE, static_cast<LPARAM>(i));
  } else if (s) {
    SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
  } else if (ItemIndex() == i) {
    SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  }
}

int ListBox::SelCount() const {
  if (!hwnd_) return 0;
  if (!MultiSelect) return SendMessageW(hwnd_, LB_GETCURSEL, 0, 0) == LB_ERR ? 0 : 1;
  const LRESULT r = SendMessageW(hwnd_, LB_GETSELCOUNT, 0, 0);
  return r == LB_ERR ? 0 : static_cast<int>(r);
}

void ListBox::DeleteSelected() {
  for (int i = items_->Count() - 1; i >= 0; --i)
    if (Selected(i)) items_->Delete(i);
}

bool ListBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
  case WM_KEYDOWN: {
    if (!OnKeyDown) return false;
    WORD key = static_cast<WORD>(wp);
    const ShiftState shift = KeyShift();
    App().Guard([&] { OnKeyDown(key, shift); });
    if (!hwnd_) return true;
    // A handler that cleared the key has taken it; one that changed it passes the new key on.
    if (key == 0) {
      result = 0;
      return true;
    }
    if (key == static_cast<WORD>(wp)) return false;
    result = CallWindowProcW(nativeProc_, hwnd_, msg, key, lp);
    return true;
  }
  case WM_RBUTTONDOWN:
    // With a popup menu, a right click leaves the selection alone.
    if (!Popup) return false;
    result = 0;
    return true;
  case WM_RBUTTONUP: {
    if (!Popup) return false;
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    ClientToScreen(hwnd_, &pt);
    Popup->Popup(hwnd_, pt.x, pt.y);
    result = 0;
    return true;
  }
  case WM_CONTEXTMENU: {
    if (!Popup) return false;
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    // From the keyboard (Shift+F10, the menu key) both coordinates are -1; the whole LPARAM is
    // not -1 where it is wider than the two.
    if (pt.x == -1 && pt.y == -1) {
      // Below the caret row.
      RECT r{};
      const int caret = ItemIndex();
      if (caret < 0 || SendMessageW(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(caret),
                                    reinterpret_cast<LPARAM>(&r)) == LB_ERR)
        r = RECT{0, 0, 0, 0};
      pt = POINT{r.left, r.bottom};
      ClientToScreen(hwnd_, &pt);
    }
    Popup->Popup(hwnd_, pt.x, pt.y);
    result = 0;
    return true;
  }
  case WM_SETFONT:
    // A new font resets the row height of a list that is not owner-drawn.
    result = CallWindowProcW(nativeProc_, hwnd_, msg, wp, lp);
    if (ItemHeight > 0) SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, ItemHeight);
    return true;
  default:
    return WinControl::HandleMessage(msg, wp, lp, result);
  }
}

bool ListBox::HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
  case WM_COMMAND:
    // Sent for the user's changes only: mouse, keys, type-ahead.
    if (HIWORD(wp) != LBN_SELCHANGE) return false;
    App().Guard([this] {
      if (OnClick) OnClick();
    });
    result = 0;
    return true;
  case WM_MEASUREITEM: {
    auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
    if (ItemHeight > 0) m->itemHeight = static_cast<UINT>(ItemHeight);
    result = TRUE;
    return true;
  }
  case WM_DRAWITEM: {
    auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
    const int index = static_cast<int>(d->itemID);
    canvas_.SetHandle(d->hDC);
    canvas_.CanvasFont = font_;
    canvas_.BrushColor = color_;
    if (index >= 0 && (d->itemState & ODS_SELECTED)) {
      canvas_.BrushColor = clHighlight;
      canvas_.CanvasFont.Color = clHighlightText;
    }
    const Rect r{d->rcItem.left, d->rcItem.top, d->rcItem.right, d->rcItem.bottom};
    App().Guard([&] {
      if (index < 0) {
        canvas_.FillRect(r); // an empty list shows only its focus rectangle
      } else if (OnDrawItem) {
        OnDrawItem(*this, index, r, d->itemState);
      } else {
        canvas_.FillRect(r);
        if (index < items_->Count()) canvas_.TextOut(r.Left + 2, r.Top, items_->Get(index));
      }
    });
    canvas_.SetHandle(nullptr);
    if (d->itemState & ODS_FOCUS) DrawFocusRect(d->hDC, &d->rcItem);
    result = TRUE;
    return true;
  }
  default:
    return WinControl::HandleReflected(msg, wp, lp, result);
  }
}

} // namespace platform

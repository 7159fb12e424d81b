#include "platform/ComboBox.h"
#include "platform/Application.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <stdexcept>

namespace platform {

namespace {

// Set while the program itself changes the text, which is no change by the user.
int settingText = 0;

} // namespace

class ComboBox::Items : public Strings {
public:
  explicit Items(ComboBox& owner) : owner_(owner) {}
  int Count() const override { return static_cast<int>(rows_.size()); }
  const StringEntry& Entry(int index) const override {
    CheckListIndex(index, Count());
    return rows_[static_cast<std::size_t>(index)];
  }
  void InsertEntry(int index, StringEntry entry) override {
    CheckListIndex(index, Count() + 1);
    if (HWND h = owner_.Handle()) {
      const LRESULT r = SendMessageW(h, CB_INSERTSTRING, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(ShownText(entry).c_str()));
      if (r == CB_ERR || r == CB_ERRSPACE) throw std::runtime_error("the combo box refused an item");
    }
    rows_.insert(rows_.begin() + index, std::move(entry));
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    if (HWND h = owner_.Handle()) SendMessageW(h, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    rows_.erase(rows_.begin() + index);
  }
  void Clear() override {
    if (HWND h = owner_.Handle()) {
      ++settingText;
      SendMessageW(h, CB_RESETCONTENT, 0, 0);
      --settingText;
    }
    rows_.clear();
  }
  void Fill() {
    HWND h = owner_.Handle();
    for (const auto& e : rows_)
      SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ShownText(e).c_str()));
  }

private:
  ComboBox& owner_;
  std::vector<StringEntry> rows_;
};

ComboBox::ComboBox(std::string name)
    : WinControl(std::move(name)), items_(std::make_unique<class ComboBox::Items>(*this)) {
  ParentColor = false;
  color_ = clWindow;
}

ComboBox::~ComboBox() = default;

const wchar_t* ComboBox::WindowClass() const {
  return L"COMBOBOX";
}

DWORD ComboBox::Style() const {
  return WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL;
}

// The window's height also sets how far the list drops down.
int ComboBox::NativeHeight(int height) const {
  return height + 8 * (ItemHeight > 0 ? ItemHeight : 15) + 2;
}

void ComboBox::CreateHandle(HWND parent) {
  WinControl::CreateHandle(parent);
  if (ItemHeight > 0) SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, ItemHeight);
  static_cast<class ComboBox::Items&>(*items_).Fill();
}

int ComboBox::ItemIndex() const {
  if (!hwnd_) return -1;
  const LRESULT r = SendMessageW(hwnd_, CB_GETCURSEL, 0, 0);
  return r == CB_ERR ? -1 : static_cast<int>(r);
}

void ComboBox::SetItemIndex(int i) {
  if (!hwnd_) return;
  ++settingText;
  SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  --settingText;
}

std::string ComboBox::Text() const {
  if (!hwnd_) return {};
  const int n = GetWindowTextLengthW(hwnd_);
  std::wstring w(static_cast<std::size_t>(n) + 1, L'\0');
  const int got = GetWindowTextW(hwnd_, w.data(), n + 1);
  w.resize(static_cast<std::size_t>(got));
  return Narrow(w);
}

void ComboBox::SetText(const std::string& utf8) {
  if (!hwnd_) return;
  ++settingText;
  const BOOL ok = SetWindowTextW(hwnd_, Widen(utf8).c_str());
  --settingText;
  if (!ok) ThrowLastError("SetWindowText");
}

bool ComboBox::HandleReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_COMMAND) {
    const WORD code = HIWORD(wp);
    if (code != CBN_SELCHANGE && code != CBN_EDITCHANGE) return false;
    if (settingText == 0)
      App().Guard([this] {
        if (OnChange) OnChange();
      });
    result = 0;
    return true;
  }
  return WinControl::HandleReflected(msg, wp, lp, result);
}

} // namespace platform

#include "platform/Menu.h"
#include "platform/Application.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <stdexcept>

namespace platform {

MenuItem& PopupMenu::Add(std::string name, std::string caption) {
  items_.push_back(MenuItem{std::move(name), std::move(caption), {}});
  return items_.back();
}

MenuItem& PopupMenu::Item(const std::string& name) {
  for (auto& i : items_)
    if (i.Name == name) return i;
  throw std::logic_error("no menu item " + name);
}

void PopupMenu::Popup(HWND owner, int screenX, int screenY) {
  HMENU menu = CreatePopupMenu();
  if (!menu) ThrowLastError("CreatePopupMenu");
  for (std::size_t i = 0; i < items_.size(); ++i)
    AppendMenuW(menu, MF_STRING, i + 1, Widen(items_[i].Caption).c_str());
  // The menu closes when the user clicks elsewhere only if its owner is in the foreground.
  SetForegroundWindow(owner);
  const int chosen = [&] {
    const Application::ForeignLoop loop;
    return static_cast<int>(TrackPopupMenu(menu,
                                           TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                           screenX, screenY, 0, owner, nullptr));
  }();
  DestroyMenu(menu);
  PostMessageW(owner, WM_NULL, 0, 0);
  if (chosen <= 0 || static_cast<std::size_t>(chosen) > items_.size()) return;
  // Copied: the handler may change the menu.
  const std::function<void()> handler = items_[static_cast<std::size_t>(chosen) - 1].OnClick;
  if (handler) App().Guard(handler);
}

} // namespace platform

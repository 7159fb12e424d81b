#pragma once
// Popup menus: a list box with a popup shows it on a right click without changing the selection.
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

namespace platform {

struct MenuItem {
  std::string Name;
  std::string Caption; // UTF-8
  std::function<void()> OnClick;
};

class PopupMenu {
public:
  explicit PopupMenu(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  MenuItem& Add(std::string name, std::string caption);
  MenuItem& Item(const std::string& name);
  std::vector<MenuItem>& Items() { return items_; }
  void Popup(HWND owner, int screenX, int screenY); // runs the chosen item's OnClick

private:
  std::string name_;
  std::vector<MenuItem> items_;
};

} // namespace platform

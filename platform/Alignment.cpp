#include "platform/Alignment.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

// Indexes of the visible items with this alignment, in the order the rule places them.
std::vector<std::size_t> Placed(const std::vector<AlignItem>& items, Align a) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Visible && items[i].Alignment == a) order.push_back(i);
  // Ties keep the stacking order.
  auto key = [&](std::size_t i) {
    const Rect& b = items[i].Bounds;
    switch (a) {
    case Align::Top:
      return b.Top;
    case Align::Bottom:
      return -b.Bottom; // nearest the bottom edge first
    case Align::Left:
      return b.Left;
    case Align::Right:
      return -b.Right; // nearest the right edge first
    default:
      return 0;
    }
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return key(x) < key(y); });
  return order;
}

} // namespace

std::vector<Rect> ComputeAlignment(const Rect& client, const std::vector<AlignItem>& items) {
  std::vector<Rect> out;
  out.reserve(items.size());
  for (const auto& it : items)
    out.push_back(it.Bounds);

  Rect rest = client;
  auto clampRest = [&] {
    if (rest.Bottom < rest.Top) rest.Bottom = rest.Top;
    if (rest.Right < rest.Left) rest.Right = rest.Left;
  };

  for (std::size_t i : Placed(items, Align::Top)) {
    const int h = items[i].Bounds.Height();
    out[i] = Rect{rest.Left, rest.Top, rest.Right, rest.Top + h};
    rest.Top += h;
    clampRest();
  }
  for (std::size_t i : Placed(items, Align::Bottom)) {
    const int h = items[i].Bounds.Height();
    out[i] = Rect{rest.Left, rest.Bottom - h, rest.Right, rest.Bottom};
    rest.Bottom -= h;
    clampRest();
  }
  for (std::size_t i : Placed(items, Align::Left)) {
    const int w = items[i].Bounds.Width();
    out[i] = Rect{rest.Left, rest.Top, rest.Left + w, rest.Bottom};
    rest.Left += w;
    clampRest();
  }
  for (std::size_t i : Placed(items, Align::Right)) {
    const int w = items[i].Bounds.Width();
    out[i] = Rect{rest.Right - w, rest.Top, rest.Right, rest.Bottom};
    rest.Right -= w;
    clampRest();
  }
  for (std::size_t i : Placed(items, Align::Client))
    out[i] = rest;
  return out;
}

} // namespace platform

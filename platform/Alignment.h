#pragma once
// The alignment rule: top-aligned controls stacked from the top edge in the order of their design
// tops, then bottom-aligned from the bottom edge upwards, then left and right (full remaining
// height), then client. Portable so it can be tested natively.
#include "platform/Types.h"
#include <vector>

namespace platform {

struct AlignItem {
  Align Alignment = Align::None;
  Rect Bounds; // current bounds, in parent client coordinates
  bool Visible = true;
};

// Returns the new bounds of every item (unaligned and invisible items keep theirs).
std::vector<Rect> ComputeAlignment(const Rect& client, const std::vector<AlignItem>& items);

} // namespace platform

#pragma once
// The parallel value lists are made by the settings loader; a handler that runs before them
// fails like any other failed step instead of touching a missing list.
#include "platform/Strings.h"
#include <memory>
#include <stdexcept>

namespace picker {

inline platform::StringList& Existing(const std::unique_ptr<platform::StringList>& list) {
  if (!list) throw std::logic_error("value list not made yet");
  return *list;
}

} // namespace picker

/*
 * Checks indexes for the string lists and turns a whole list into file text and back. Loaded lines
 * keep their stored bytes with no UTF-8 form beside them, so saving them again needs no
 * conversion.
 */
#include "platform/Strings.h"
#include "platform/ListFile.h"

#include <stdexcept>

namespace platform {

void CheckListIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
}

std::string Strings::Text() const {
  std::vector<std::string> lines;
  const int n = Count();
  lines.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    lines.push_back(Stored(i));
  return JoinListText(lines);
}

void Strings::SetText(std::string_view bytes) {
  // Split first, so a failure there leaves the list as it was.
  auto lines = SplitListText(bytes);
  Clear();
  for (auto& l : lines)
    InsertEntry(Count(), StringEntry{std::move(l), std::nullopt});
}

const StringEntry& StringList::Entry(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void StringList::InsertEntry(int index, StringEntry entry) {
  // One more than Count admits the end: with 3 entries, index 3 appends and 4 throws, whereas
  // Entry and Delete already refuse 3.
  CheckListIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, std::move(entry));
}

void StringList::Delete(int index) {
  CheckListIndex(index, Count());
  items_.erase(items_.begin() + index);
}

} // namespace platform

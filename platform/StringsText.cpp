// The UTF-8 side of the string lists and their files.
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace platform {

std::string Strings::Get(int index) const {
  const StringEntry& e = Entry(index);
  return e.Added ? *e.Added : AnsiToUtf8(e.Stored);
}

void Strings::Insert(int index, const std::string& utf8) {
  InsertEntry(index, StringEntry{Utf8ToAnsi(utf8), utf8});
}

std::vector<std::string> Strings::ToVector() const {
  std::vector<std::string> v;
  const int n = Count();
  v.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    v.push_back(Get(i));
  return v;
}

void Strings::Assign(const std::vector<std::string>& lines) {
  Clear();
  for (const auto& l : lines)
    Add(l);
}

void Strings::LoadFromFile(const std::string& path) {
  // Read everything before touching the list, so a failed read leaves it as it was.
  SetText(ReadFileBytes(path));
}

void Strings::SaveToFile(const std::string& path) const {
  ReplaceFileBytes(path, Text());
}

std::wstring ShownText(const StringEntry& entry) {
  return entry.Added ? Widen(*entry.Added) : AnsiToWide(entry.Stored);
}

} // namespace platform

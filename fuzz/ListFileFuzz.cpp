// libFuzzer target for the list files, from the bytes read to the bytes written, through the
// string list that holds the entries as the program does: any bytes are read without a fault;
// each entry is its line's bytes as they stand; what is written is the list-file form of the
// input, and an input already in that form is written back byte for byte.
#include "platform/ListFile.h"
#include "platform/Strings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Reads the bytes into a list as a list file is loaded, then gives what saving it writes.
std::string ReadAndWrite(std::string_view bytes, platform::StringList& list) {
  list.SetText(bytes);
  return list.Text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = platform::SplitListText(bytes);
  for (const auto& l : lines)
    Check(l.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  const std::string canonical = platform::JoinListText(lines);
  Check(platform::SplitListText(canonical) == lines);

  platform::StringList list;
  list.SetText("left over from before");
  const std::string written = ReadAndWrite(bytes, list);
  Check(list.Count() == static_cast<int>(lines.size()));
  for (int i = 0; i < list.Count(); ++i)
    Check(list.Stored(i) == lines[static_cast<std::size_t>(i)] && !list.Entry(i).Added);
  Check(written == canonical);
  // The form the format leaves unchanged comes back exactly, however often it is read and written.
  Check(ReadAndWrite(canonical, list) == canonical);
  Check(ReadAndWrite(written, list) == written);
  return 0;
}

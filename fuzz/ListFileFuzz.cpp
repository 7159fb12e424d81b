// libFuzzer target for the list-file reader: any bytes are read without a fault, and the
// entries read, written again and read back, come out the same.
#include "platform/ListFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = platform::SplitListText(bytes);
  for (const auto& l : lines)
    if (l.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) std::abort();
  const auto text = platform::JoinListText(lines);
  if (platform::SplitListText(text) != lines) std::abort();
  return 0;
}

#pragma once
// The list-file line format: 8-bit text, one entry per line.
// Reading: the text ends at its first zero byte; CR LF, lone CR and lone LF each end a line; no
// trimming; a line end at the very end adds no empty entry. Writing: CR LF after every entry.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::vector<std::string> SplitListText(std::string_view bytes);
std::string JoinListText(const std::vector<std::string>& lines);

} // namespace platform

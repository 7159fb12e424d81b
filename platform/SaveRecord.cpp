#include "platform/SaveRecord.h"

namespace platform {

namespace {

constexpr std::string_view Header = "zev save record 1\r\n";
constexpr std::string_view PlanEnd = "end";
constexpr std::string_view LineEnd = "\r\n";

// Splits "target|fresh|copy"; false unless it has exactly these three parts.
bool SplitEntry(std::string_view line, SaveEntry& entry) {
  const auto first = line.find('|');
  if (first == std::string_view::npos) return false;
  const auto second = line.find('|', first + 1);
  if (second == std::string_view::npos || line.find('|', second + 1) != std::string_view::npos) return false;
  entry.Target = line.substr(0, first);
  entry.Fresh = line.substr(first + 1, second - first - 1);
  entry.Copy = line.substr(second + 1);
  return IsPlainFileName(entry.Target) && IsPlainFileName(entry.Fresh) &&
         (entry.Copy.empty() || IsPlainFileName(entry.Copy));
}

} // namespace

const std::string_view SaveReadyMark = "ready\r\n";
const std::string_view SaveUndoMark = "undo\r\n";

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      return false;
  return true;
}

std::string SavePlanText(const std::vector<SaveEntry>& entries) {
  std::string text(Header);
  for (const auto& e : entries)
    text += e.Target + "|" + e.Fresh + "|" + e.Copy + std::string(LineEnd);
  return text + std::string(PlanEnd) + std::string(LineEnd);
}

SaveRecord ParseSaveRecord(std::string_view text) {
  SaveRecord record;
  if (!text.starts_with(Header)) {
    // Cut short while its first line was written.
    if (Header.starts_with(text)) record.Stage = SaveStage::Unwritten;
    return record;
  }
  text.remove_prefix(Header.size());
  for (;;) {
    const auto end = text.find(LineEnd);
    if (end == std::string_view::npos) {
      // The plan was cut short: its files were never made.
      record.Entries.clear();
      record.Stage = SaveStage::Unwritten;
      return record;
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + LineEnd.size());
    if (line == PlanEnd) break;
    SaveEntry entry;
    if (!SplitEntry(line, entry)) return SaveRecord{};
    record.Entries.push_back(std::move(entry));
  }
  record.Stage = SaveStage::Planned;
  if (text.starts_with(SaveReadyMark)) {
    text.remove_prefix(SaveReadyMark.size());
    record.Stage = SaveStage::Ready;
    if (text.starts_with(SaveUndoMark)) {
      text.remove_prefix(SaveUndoMark.size());
      record.Stage = SaveStage::Undoing;
    }
  }
  // A mark cut short while it was written counts as not written.
  const std::string_view next = record.Stage == SaveStage::Planned ? SaveReadyMark
                                : record.Stage == SaveStage::Ready ? SaveUndoMark
                                                                   : std::string_view();
  if (!text.empty() && (text.size() >= next.size() || !next.starts_with(text))) return SaveRecord{};
  return record;
}

} // namespace platform

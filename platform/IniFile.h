#pragma once
// INI file over the profile API: every read and write goes to the file at once, no cache.
#include <string>

namespace platform {

class IniFile {
public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}
  const std::string& FileName() const { return path_; }
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal text; missing, empty or not an integer gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // An integer; any value other than 0 is true.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  // Each write replaces the key where it stands, or adds it at the end of its section;
  // throws when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value); // "1" / "0"

private:
  std::string path_;
};

} // namespace platform

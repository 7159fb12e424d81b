#pragma once
// Files by path (UTF-8), and the program's own folder.
#include <string>
#include <vector>

namespace platform {

bool FileExists(const std::string& path);           // a folder of that name does not count
std::string ReadFileBytes(const std::string& path); // throws when it cannot be opened or read

struct FileBytes {
  std::string Path;
  std::string Bytes;
};
// Gives each file these bytes, all or none: each new file is first written whole under a name
// that no file in its folder has yet, then they are put in place in order, each replacing its old
// file (keeping that file's attributes and security) or taking the name where there was none.
// On any failure the new files are deleted, the old ones are left or put back as they were, and
// it throws. No other file is touched.
void ReplaceFiles(const std::vector<FileBytes>& files);
void ReplaceFileBytes(const std::string& path, const std::string& bytes);

std::string ProgramFolder(); // folder of the program file, with its final separator
// Makes ProgramFolder give this folder instead (tests run the program's logic in a temp folder);
// "" restores the real one.
void SetProgramFolderForTests(const std::string& folder);

} // namespace platform

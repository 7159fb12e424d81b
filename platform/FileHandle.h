#pragma once
// A file handle that closes itself, for the file routines of the layer.
#include <windows.h>

namespace platform {

class FileHandle {
public:
  explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : h_(handle) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(h_);
  }
  FileHandle(FileHandle&& other) noexcept : h_(other.h_) { other.h_ = INVALID_HANDLE_VALUE; }
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      if (Valid()) CloseHandle(h_);
      h_ = other.h_;
      other.h_ = INVALID_HANDLE_VALUE;
    }
    return *this;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  HANDLE Get() const { return h_; }
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  // Closes it now; false when the system reports a failure (the handle is gone all the same).
  bool Close() {
    const bool ok = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

private:
  HANDLE h_;
};

} // namespace platform

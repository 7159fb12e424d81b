#include "platform/Resources.h"
#include "platform/Bitmap.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <stdexcept>
#include <windows.h>

namespace platform {

namespace {

// FindResource compares string names and types without regard to case.
HRSRC Find(const std::string& name, const std::string& type) {
  return FindResourceW(GetModuleHandleW(nullptr), Widen(name).c_str(), Widen(type).c_str());
}

} // namespace

std::span<const std::uint8_t> ResourceBytes(const std::string& name, const std::string& type) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC info = Find(name, type);
  if (!info) throw std::runtime_error("no resource " + name + " of type " + type);
  HGLOBAL data = LoadResource(module, info);
  if (!data) ThrowLastError("LoadResource " + name);
  const void* bytes = LockResource(data);
  const DWORD size = SizeofResource(module, info);
  if (!bytes) ThrowLastError("LockResource " + name);
  // Resource data stays mapped for the life of the module.
  return {static_cast<const std::uint8_t*>(bytes), size};
}

bool HasResource(const std::string& name, const std::string& type) {
  return Find(name, type) != nullptr;
}

void LoadPicture(Bitmap& target, const std::string& name) {
  const auto bytes = ResourceBytes(name, HasResource(name, "jpeg") ? "jpeg" : "bmp");
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
    target.LoadFromJpeg(bytes);
  else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
    target.LoadFromBmp(bytes);
  else
    throw std::runtime_error("resource " + name + " is neither a JPEG nor a BMP picture");
}

} // namespace platform

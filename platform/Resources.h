#pragma once
// The program's own resources (pictures of type "jpeg" and "bmp").
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// The bytes of a resource of this module; names and types match without regard to case.
// Throws when there is no such resource.
std::span<const std::uint8_t> ResourceBytes(const std::string& name, const std::string& type);
bool HasResource(const std::string& name, const std::string& type);

class Bitmap;
// Loads a picture resource: type "jpeg" or "bmp" (decided by the data). Throws on failure.
void LoadPicture(Bitmap& target, const std::string& name);

} // namespace platform

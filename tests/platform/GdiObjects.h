#pragma once
// Counting the GDI objects of this process, to find what a piece of code leaves behind.
#include <windows.h>

namespace coretest {

// Live GDI objects of this process, of one kind (OBJ_DC, OBJ_BITMAP, ...) or, with 0, of every
// kind. Wine does not count them in GetGuiResources; there, every live object answers
// GetObjectType through the low word of its handle.
inline int GdiObjects(DWORD kind = 0) {
  if (kind == 0)
    if (DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(n);
  int n = 0;
  for (ULONG_PTR h = 1; h <= 0xFFFF; ++h) {
    const DWORD k = GetObjectType(reinterpret_cast<HGDIOBJ>(h));
    if (k != 0 && (kind == 0 || k == kind)) ++n;
  }
  return n;
}

} // namespace coretest

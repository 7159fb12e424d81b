#pragma once
// The off-screen picture that windows paint into first, so that overlapping pictures never
// flicker: one for the whole program, kept for its life and grown to the largest area painted.
#include <windows.h>

namespace platform {

class BackBuffer;

// The back buffer for the length of one painting, or none (Get() is null) when it cannot be had:
// painting runs on the GUI thread, and a painting inside another (nothing does that) gets none.
class BackBufferLease {
public:
  BackBufferLease(HDC like, int width, int height); // at least width x height, compatible with `like`
  ~BackBufferLease();
  BackBufferLease(const BackBufferLease&) = delete;
  BackBufferLease& operator=(const BackBufferLease&) = delete;
  HDC Get() const { return dc_; }

private:
  BackBuffer* buffer_ = nullptr;
  HDC dc_ = nullptr;
};

} // namespace platform

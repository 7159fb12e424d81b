#include "platform/BackBuffer.h"

#include <algorithm>

namespace platform {

class BackBuffer {
public:
  ~BackBuffer() {
    if (dc_) {
      SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
    if (bmp_) DeleteObject(bmp_);
  }
  HDC Acquire(HDC like, int width, int height) {
    if (busy_) return nullptr;
    if (!dc_) {
      dc_ = CreateCompatibleDC(like);
      if (!dc_) return nullptr;
    }
    if (!bmp_ || width > width_ || height > height_) {
      const int w = std::max(width, width_), h = std::max(height, height_);
      HBITMAP bigger = CreateCompatibleBitmap(like, w, h);
      if (!bigger) return nullptr;
      HGDIOBJ previous = SelectObject(dc_, bigger);
      if (bmp_)
        DeleteObject(bmp_);
      else
        old_ = previous;
      bmp_ = bigger;
      width_ = w;
      height_ = h;
    }
    saved_ = SaveDC(dc_); // what one painting leaves in the DC does not reach the next
    if (!saved_) return nullptr;
    busy_ = true;
    return dc_;
  }
  void Release() {
    RestoreDC(dc_, saved_);
    busy_ = false;
  }

private:
  HDC dc_ = nullptr;
  HBITMAP bmp_ = nullptr;
  HGDIOBJ old_ = nullptr;
  int width_ = 0, height_ = 0, saved_ = 0;
  bool busy_ = false;
};

BackBufferLease::BackBufferLease(HDC like, int width, int height) {
  static BackBuffer buffer;
  dc_ = buffer.Acquire(like, width, height);
  if (dc_) buffer_ = &buffer;
}

BackBufferLease::~BackBufferLease() {
  if (buffer_) buffer_->Release();
}

} // namespace platform

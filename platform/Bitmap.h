#pragma once
// A 24-bit device-independent bitmap with a canvas, loaded from BMP or JPEG bytes or made blank.
#include "platform/Canvas.h"
#include <memory>
#include <span>
#include <string>
#include <windows.h>

namespace platform {

class Bitmap {
public:
  Bitmap() = default;
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  bool Empty() const { return bmp_ == nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  HBITMAP Handle() const { return bmp_; }

  void SetSize(int width, int height);                        // a new white bitmap of that size
  void LoadFromBmp(std::span<const std::uint8_t> fileBytes);  // whole BMP file; throws when unreadable
  void LoadFromJpeg(std::span<const std::uint8_t> jpegBytes); // libjpeg, from memory; throws when unreadable
  void Assign(const Bitmap& other);
  void Clear();

  Canvas& GetCanvas();                        // draws on this bitmap; needs a picture (SetSize first)
  TColor Pixel(int x, int y) const;           // for tests and glyph transparency
  bool SamePixels(const Bitmap& other) const; // same size and every pixel alike
  // Packed DIB (BITMAPINFOHEADER + pixels), as the clipboard's CF_DIB wants it.
  std::string ToPackedDib() const;

  // Draws the bitmap at (x, y) on dc, clipped by the DC; when transparent, pixels of the
  // colour of the lower-left pixel are left out.
  void Draw(HDC dc, int x, int y, bool transparent = false) const;

private:
  void Adopt(HBITMAP bmp, void* bits, int w, int h);
  HBITMAP bmp_ = nullptr;
  void* bits_ = nullptr;
  int width_ = 0, height_ = 0;
  HDC memDc_ = nullptr;
  HGDIOBJ oldBmp_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
};

} // namespace platform

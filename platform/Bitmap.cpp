#include "platform/Bitmap.h"
#include "platform/LastError.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

namespace platform {

namespace {

// Rows of a 24-bit DIB are padded to a multiple of four bytes.
std::size_t Stride(int width) {
  return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

// An uninitialised top-down 24-bit DIB section (the caller fills it), or nullptr.
HBITMAP TryCreateDib(int width, int height, void*& bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height; // top-down: row 0 is the top row
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bmp && !bits) {
    DeleteObject(bmp);
    bmp = nullptr;
  }
  return bmp;
}

HBITMAP CreateDib(int width, int height, void*& bits) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("bitmap size must be positive");
  HBITMAP bmp = TryCreateDib(width, height, bits);
  if (!bmp) ThrowLastError("CreateDIBSection");
  return bmp;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// decoder, which cleans up and reports the failure as an exception outside libjpeg's frames.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings mean damaged data (a truncated file, a corrupt segment): such a picture is refused
// rather than shown with grey filler.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0) JpegErrorExit(cinfo);
}

struct DecodedJpeg {
  HBITMAP bmp;
  void* bits;
  int width, height;
};

// Plain C-style code between setjmp and longjmp: no objects with destructors live here.
bool DecodeJpeg(const std::uint8_t* data, unsigned long size, DecodedJpeg& out, char* message) {
  jpeg_decompress_struct cinfo;
  std::memset(&cinfo, 0, sizeof cinfo); // so that cleaning up after an early failure is safe
  JpegError err;
  HBITMAP volatile bmp = nullptr;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegEmitMessage;
  err.message[0] = '\0';
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    if (bmp) DeleteObject(bmp);
    std::memcpy(message, err.message, JMSG_LENGTH_MAX);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_EXT_BGR; // the byte order of a 24-bit DIB
  jpeg_start_decompress(&cinfo);
  const int width = static_cast<int>(cinfo.output_width), height = static_cast<int>(cinfo.output_height);
  void* bits = nullptr;
  bmp = TryCreateDib(width, height, bits);
  if (!bmp) {
    std::snprintf(err.message, sizeof err.message, "CreateDIBSection failed for %dx%d", width, height);
    std::longjmp(err.jump, 1);
  }
  const std::size_t stride = Stride(width);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = static_cast<JSAMPROW>(bits) + stride * cinfo.output_scanline;
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
      std::snprintf(err.message, sizeof err.message, "JPEG data ended at row %u", cinfo.output_scanline);
      std::longjmp(err.jump, 1);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  out = DecodedJpeg{bmp, bits, width, height};
  return true;
}

// A DC to draw the bitmap from: its own canvas DC when it has one (a bitmap can be selected
// into one DC only), else a temporary memory DC.
class SourceDc {
public:
  SourceDc(HDC own, HBITMAP bmp) : dc_(own) {
    if (dc_) return;
    temp_ = CreateCompatibleDC(nullptr);
    if (!temp_) ThrowLastError("CreateCompatibleDC");
    old_ = SelectObject(temp_, bmp);
    dc_ = temp_;
  }
  ~SourceDc() {
    if (!temp_) return;
    SelectObject(temp_, old_);
    DeleteDC(temp_);
  }
  SourceDc(const SourceDc&) = delete;
  SourceDc& operator=(const SourceDc&) = delete;
  HDC Get() const { return dc_; }

private:
  HDC dc_ = nullptr;
  HDC temp_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

} // namespace

Bitmap::~Bitmap() {
  canvas_.reset();
  if (memDc_) {
    SelectObject(memDc_, oldBmp_);
    DeleteDC(memDc_);
  }
  if (bmp_) DeleteObject(bmp_);
}

void Bitmap::Adopt(HBITMAP bmp, void* bits, int w, int h) {
  // The canvas (if any) stays valid and now draws on the new picture.
  if (memDc_) SelectObject(memDc_, bmp ? static_cast<HGDIOBJ>(bmp) : oldBmp_);
  if (bmp_) DeleteObject(bmp_);
  bmp_ = bmp;
  bits_ = bits;
  width_ = w;
  height_ = h;
}

void Bitmap::Clear() {
  Adopt(nullptr, nullptr, 0, 0);
}

void Bitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Clear();
    return;
  }
  void* bits = nullptr;
  HBITMAP bmp = CreateDib(width, height, bits);
  std::memset(bits, 0xFF, Stride(width) * static_cast<std::size_t>(height));
  Adopt(bmp, bits, width, height);
}

void Bitmap::LoadFromBmp(std::span<const std::uint8_t> b) {
  constexpr std::size_t fileHeader = 14, infoHeader = 40;
  if (b.size() < fileHeader + infoHeader || b[0] != 'B' || b[1] != 'M')
    throw std::runtime_error("not a BMP file");
  const std::uint32_t offBits = U32(b, 10), headerSize = U32(b, 14);
  const auto width = static_cast<std::int32_t>(U32(b, 18)), rawHeight = static_cast<std::int32_t>(U32(b, 22));
  const std::uint16_t planes = U16(b, 26), bitCount = U16(b, 28);
  const std::uint32_t compression = U32(b, 30);
  if (headerSize < infoHeader || planes != 1 || bitCount != 24 || compression != BI_RGB)
    throw std::runtime_error("unsupported BMP: only uncompressed 24-bit pictures are read");
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) throw std::runtime_error("BMP with a bad size");
  const bool bottomUp = rawHeight > 0;
  const int height = bottomUp ? rawHeight : -rawHeight;
  const std::size_t stride = Stride(width);
  const unsigned long long needed = static_cast<unsigned long long>(stride) * static_cast<unsigned>(height);
  if (offBits < fileHeader + headerSize || offBits > b.size() || needed > b.size() - offBits)
    throw std::runtime_error("BMP file is cut short");

  void* bits = nullptr;
  HBITMAP bmp = CreateDib(width, height, bits);
  auto* dest = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    const std::size_t srcRow =
        bottomUp ? static_cast<std::size_t>(height - 1 - y) : static_cast<std::size_t>(y);
    std::memcpy(dest + stride * static_cast<std::size_t>(y), b.data() + offBits + stride * srcRow, stride);
  }
  Adopt(bmp, bits, width, height);
}

void Bitmap::LoadFromJpeg(std::span<const std::uint8_t> jpegBytes) {
  if (jpegBytes.size() > 0xFFFFFFFFu) throw std::runtime_error("JPEG data too large");
  DecodedJpeg out{};
  char message[JMSG_LENGTH_MAX];
  if (!DecodeJpeg(jpegBytes.data(), static_cast<unsigned long>(jpegBytes.size()), out, message))
    throw std::runtime_error(std::string("JPEG picture unreadable: ") + message);
  Adopt(out.bmp, out.bits, out.width, out.height);
}

void Bitmap::Assign(const Bitmap& other) {
  if (&other == this) return;
  if (other.Empty()) {
    Clear();
    return;
  }
  GdiFlush();
  void* bits = nullptr;
  HBITMAP bmp = CreateDib(other.width_, other.height_, bits);
  std::memcpy(bits, other.bits_, Stride(other.width_) * static_cast<std::size_t>(other.height_));
  Adopt(bmp, bits, other.width_, other.height_);
}

Canvas& Bitmap::GetCanvas() {
  if (Empty()) throw std::logic_error("bitmap has no picture to draw on");
  if (!memDc_) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) ThrowLastError("CreateCompatibleDC");
    oldBmp_ = SelectObject(dc, bmp_);
    memDc_ = dc;
    canvas_ = std::make_unique<Canvas>(memDc_);
  }
  return *canvas_;
}

TColor Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the bitmap");
  GdiFlush(); // drawing through the canvas may still be queued
  const auto* p = static_cast<const std::uint8_t*>(bits_) + Stride(width_) * static_cast<std::size_t>(y) +
                  static_cast<std::size_t>(x) * 3;
  return static_cast<TColor>(RGB(p[2], p[1], p[0]));
}

bool Bitmap::SamePixels(const Bitmap& other) const {
  if (Empty() || other.Empty() || width_ != other.width_ || height_ != other.height_) return false;
  GdiFlush();
  // Row by row: the padding at the end of each row is no pixel.
  const std::size_t stride = Stride(width_), row = static_cast<std::size_t>(width_) * 3;
  const auto* a = static_cast<const std::uint8_t*>(bits_);
  const auto* b = static_cast<const std::uint8_t*>(other.bits_);
  for (int y = 0; y < height_; ++y)
    if (std::memcmp(a + stride * static_cast<std::size_t>(y), b + stride * static_cast<std::size_t>(y),
                    row) != 0)
      return false;
  return true;
}

std::string Bitmap::ToPackedDib() const {
  if (Empty()) return {};
  GdiFlush();
  const std::size_t stride = Stride(width_);
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width_;
  h.biHeight = height_; // bottom-up, the form every reader of CF_DIB accepts
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  h.biSizeImage = static_cast<DWORD>(stride * static_cast<std::size_t>(height_));
  std::string dib(sizeof h + h.biSizeImage, '\0');
  std::memcpy(dib.data(), &h, sizeof h);
  const auto* src = static_cast<const char*>(bits_);
  for (int y = 0; y < height_; ++y)
    std::memcpy(dib.data() + sizeof h + stride * static_cast<std::size_t>(height_ - 1 - y),
                src + stride * static_cast<std::size_t>(y), stride);
  return dib;
}

void Bitmap::Draw(HDC dc, int x, int y, bool transparent) const {
  if (Empty()) return;
  SourceDc src(memDc_, bmp_);
  BOOL ok;
  if (transparent) {
    const COLORREF key = static_cast<COLORREF>(Pixel(0, height_ - 1));
    ok = TransparentBlt(dc, x, y, width_, height_, src.Get(), 0, 0, width_, height_, key);
  } else {
    ok = BitBlt(dc, x, y, width_, height_, src.Get(), 0, 0, SRCCOPY);
  }
  if (!ok) ThrowLastError(transparent ? "TransparentBlt" : "BitBlt");
}

} // namespace platform

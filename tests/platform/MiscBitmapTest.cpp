/*
 * Feeds the bitmap class pictures from memory and from resources, then reads single pixels back to
 * check decoding, copying and drawing. BMP input is built by a small writer that can also produce
 * files the loader must refuse, while JPEG input comes from a fixed array. The failure tests first
 * give the bitmap a picture, since a load that throws must leave the old one in place. The drawing
 * tests paint onto a second bitmap, so that pixels around the drawn area can be checked too.
 */
#include "platform/Bitmap.h"
#include "platform/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// 16 x 8 JPEG: left half red, right half blue (ImageMagick, quality 95, no chroma subsampling).
const std::uint8_t kJpeg[] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00,
    0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x02, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02, 0x01, 0x01,
    0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x04, 0x03, 0x02, 0x02, 0x02, 0x02, 0x05, 0x04, 0x04, 0x03, 0x04,
    0x06, 0x05, 0x06, 0x06, 0x06, 0x05, 0x06, 0x06, 0x06, 0x07, 0x09, 0x08, 0x06, 0x07, 0x09, 0x07, 0x06,
    0x06, 0x08, 0x0b, 0x08, 0x09, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x06, 0x08, 0x0b, 0x0c, 0x0b, 0x0a, 0x0c,
    0x09, 0x0a, 0x0a, 0x0a, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x05, 0x03,
    0x03, 0x05, 0x0a, 0x07, 0x06, 0x07, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x10, 0x03, 0x01, 0x11,
    0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xc4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0xff, 0xc4, 0x00, 0x14, 0x10,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xff, 0xc4, 0x00, 0x16, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x0a, 0x08, 0x09, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03,
    0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0x17, 0xa5, 0x36, 0xfe, 0x08, 0x65, 0x50, 0x35,
    0xef, 0xff, 0xd9};

// The view refers to a static array, so it and the shorter views cut from it stay valid
// throughout. sizeof serves as the element count because each element is one byte.
std::span<const std::uint8_t> JpegFixture() {
  return {kJpeg, sizeof kJpeg};
}

// JPEG is lossy, so each channel may be off by the tolerance on its own.
bool Near(TColor c, int r, int g, int b, int tolerance = 8) {
  return std::abs(GetRValue(c) - r) <= tolerance && std::abs(GetGValue(c) - g) <= tolerance &&
         std::abs(GetBValue(c) - b) <= tolerance;
}

// A 24-bit BMP file; pixel(x, y) gives the colour of each pixel (y = 0 is the top row).
template <class F>
std::vector<std::uint8_t> MakeBmp(int width, int height, F pixel, bool topDown = false, int bitCount = 24,
                                  std::uint32_t compression = 0) {
  // BMP rows are padded to a multiple of four bytes: width 3 gives 9 bytes, rounded up to 12, and
  // width 5 gives 15, rounded up to 16.
  const int stride = (width * 3 + 3) & ~3;
  // Pixels follow the 14-byte file header and the 40-byte info header. A 3 x 4 picture takes 54 +
  // 12 * 4 = 102 bytes.
  const std::uint32_t offBits = 54, size = offBits + stride * height;
  std::vector<std::uint8_t> b(size, 0);
  // Stores the lowest byte first, as BMP headers require, whatever the alignment of the offset.
  auto u32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, size);
  u32(10, offBits);
  u32(14, 40);
  u32(18, static_cast<std::uint32_t>(width));
  // A negative height is how a BMP says that its first stored row is the top one.
  u32(22, static_cast<std::uint32_t>(topDown ? -height : height));
  b[26] = 1;
  // Only the header takes this value and the compression; the rows are written as plain 24-bit
  // pixels regardless. Other values therefore serve to make files that must be refused.
  b[28] = static_cast<std::uint8_t>(bitCount);
  u32(30, compression);
  for (int y = 0; y < height; ++y) {
    // In the usual bottom-up order the top row is stored last: with height 4, y = 0 goes to row 3.
    const int row = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = pixel(x, y);
      std::uint8_t* p = &b[offBits + row * stride + x * 3];
      // BMP stores blue first, the reverse of the order in RGB().
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  }
  return b;
}

// Red follows the column and green the row, so in these small pictures a swapped axis, a flipped
// row order or exchanged channels changes the colour: (1, 0) gives red 10, (0, 1) gives green 20.
COLORREF Pattern(int x, int y) {
  return RGB(10 * x, 20 * y, 200);
}

TEST(MiscBitmap, NewBitmapIsEmpty) {
  Bitmap b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.ToPackedDib(), "");
  // An empty bitmap has nothing to paint on, so asking for its canvas is a logic error, whereas
  // the packed form above is just an empty string.
  EXPECT_THROW(b.GetCanvas(), std::logic_error);
}

TEST(MiscBitmap, SetSizeMakesAWhitePicture) {
  Bitmap b;
  b.SetSize(51, 25);
  ASSERT_FALSE(b.Empty());
  EXPECT_EQ(b.Width(), 51);
  EXPECT_EQ(b.Height(), 25);
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(50, 24), clWhite);
  // Width and height are exclusive bounds: 50 is the last column of 51.
  EXPECT_THROW(b.Pixel(51, 0), std::out_of_range);
  EXPECT_THROW(b.Pixel(0, -1), std::out_of_range);
  b.Clear();
  EXPECT_TRUE(b.Empty());
}

TEST(MiscBitmap, JpegDecodesToItsSizeAndColours) {
  Bitmap b;
  b.LoadFromJpeg(JpegFixture());
  ASSERT_EQ(b.Width(), 16);
  ASSERT_EQ(b.Height(), 8);
  // Columns 0 and 5 lie in the red half and 10 and 15 in the blue one, away from the edge at 8.
  // Both outer rows are read.
  for (int y : {0, 7}) {
    EXPECT_TRUE(Near(b.Pixel(0, y), 255, 0, 0)) << std::hex << b.Pixel(0, y);
    EXPECT_TRUE(Near(b.Pixel(5, y), 255, 0, 0)) << std::hex << b.Pixel(5, y);
    EXPECT_TRUE(Near(b.Pixel(10, y), 0, 0, 255)) << std::hex << b.Pixel(10, y);
    EXPECT_TRUE(Near(b.Pixel(15, y), 0, 0, 255)) << std::hex << b.Pixel(15, y);
  }
}

TEST(MiscBitmap, DamagedJpegThrowsAndKeepsThePicture) {
  Bitmap b;
  b.SetSize(3, 3);
  const auto all = JpegFixture();
  // The cuts run from no data at all to a file that lacks just its last two bytes.
  for (std::size_t cut :
       {std::size_t{0}, std::size_t{2}, std::size_t{100}, all.size() - 40, all.size() - 2}) {
    SCOPED_TRACE(cut);
    EXPECT_THROW(b.LoadFromJpeg(all.first(cut)), std::runtime_error);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Pixel(1, 1), clWhite);
  }
  std::vector<std::uint8_t> garbage(300, 0x5A);
  // The first two bytes match those of the fixture, so the data opens like a JPEG and has to be
  // refused for what follows.
  garbage[0] = 0xFF;
  garbage[1] = 0xD8;
  EXPECT_THROW(b.LoadFromJpeg(garbage), std::runtime_error);
  // The decoder is left in order: a good picture loads afterwards.
  b.LoadFromJpeg(all);
  EXPECT_EQ(b.Width(), 16);
}

TEST(MiscBitmap, JpegResourceLoadsAtItsSize) {
  Bitmap b;
  LoadPicture(b, "ZOOM_BG");
  EXPECT_EQ(b.Width(), 317);
  EXPECT_EQ(b.Height(), 143);
  LoadPicture(b, "zoom_bg"); // names match without regard to case
  EXPECT_EQ(b.Width(), 317);
}

TEST(MiscBitmap, ToggleFaceLoadsFromItsBmpResource) {
  ASSERT_TRUE(HasResource("ccolorpre", "bmp"));
  // A resource is looked up by name and type together; the same name under another type does not
  // count.
  EXPECT_FALSE(HasResource("ccolorpre", "jpeg"));
  Bitmap b;
  b.LoadFromBmp(ResourceBytes("ccolorpre", "bmp"));
  EXPECT_EQ(b.Width(), 83);
  EXPECT_EQ(b.Height(), 19);
  // A colour value holds blue in its high byte and red in its low one, so this is red 0xF5, green
  // 0xFA, blue 0xFE. Row 18 is the last of 19.
  EXPECT_EQ(b.Pixel(0, 18), 0xFEFAF5) << "the panel colour in the lower-left corner";
  Bitmap viaPicture;
  LoadPicture(viaPicture, "NCCOLORPRE");
  EXPECT_EQ(viaPicture.Width(), 83);
}

TEST(MiscBitmap, MissingResourceThrows) {
  EXPECT_FALSE(HasResource("NO_SUCH_PICTURE", "bmp"));
  EXPECT_THROW(ResourceBytes("NO_SUCH_PICTURE", "bmp"), std::runtime_error);
  Bitmap b;
  EXPECT_THROW(LoadPicture(b, "NO_SUCH_PICTURE"), std::runtime_error);
  // A failed load does not leave a half-made picture in a bitmap that had none.
  EXPECT_TRUE(b.Empty());
}

TEST(MiscBitmap, BmpBottomUpAndTopDownRowsWithPadding) {
  // Both files describe the same picture and must read back alike, although their rows are stored
  // in opposite order.
  for (bool topDown : {false, true}) {
    SCOPED_TRACE(topDown);
    Bitmap b;
    b.LoadFromBmp(MakeBmp(3, 4, Pattern, topDown)); // 9 bytes a row, padded to 12
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(b.Pixel(x, y), static_cast<TColor>(Pattern(x, y))) << x << "," << y;
  }
}

TEST(MiscBitmap, UnreadableBmpThrowsAndKeepsThePicture) {
  Bitmap b;
  b.SetSize(2, 2);
  auto good = MakeBmp(3, 4, Pattern);
  auto notBm = good;
  notBm[0] = 'X';
  auto truncated = good;
  // The byte cut off is padding of the last stored row, not a colour, and the file must still be
  // refused as too short.
  truncated.resize(good.size() - 1);
  // In order: no data, a wrong signature, a missing byte, a header that claims 32 bits, a header
  // that claims compression, and a width of zero.
  const std::vector<std::vector<std::uint8_t>> bad = {{},
                                                      notBm,
                                                      truncated,
                                                      MakeBmp(3, 4, Pattern, false, 32),
                                                      MakeBmp(3, 4, Pattern, false, 24, 1),
                                                      MakeBmp(0, 4, Pattern)};
  for (std::size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(b.LoadFromBmp(bad[i]), std::runtime_error);
    EXPECT_EQ(b.Width(), 2);
  }
}

TEST(MiscBitmap, PackedDibIsBottomUpWithItsHeader) {
  Bitmap b;
  b.LoadFromBmp(MakeBmp(3, 2, Pattern));
  const std::string dib = b.ToPackedDib();
  // The packed form has no file header: 40 bytes of info header, then two rows of 9 bytes padded
  // to 12, which makes 64.
  ASSERT_EQ(dib.size(), 40u + 12 * 2);
  BITMAPINFOHEADER h;
  // Copied out because a string's bytes need not be aligned for the header struct.
  memcpy(&h, dib.data(), sizeof h);
  EXPECT_EQ(h.biSize, 40u);
  EXPECT_EQ(h.biWidth, 3);
  EXPECT_EQ(h.biHeight, 2);
  EXPECT_EQ(h.biPlanes, 1);
  EXPECT_EQ(h.biBitCount, 24);
  const auto* p = reinterpret_cast<const std::uint8_t*>(dib.data()) + 40;
  EXPECT_EQ(RGB(p[2], p[1], p[0]), Pattern(0, 1)) << "first stored row is the bottom row";
  p += 12;
  // The second stored row is the top one, and bytes 3 to 5 are its pixel x = 1, blue first.
  EXPECT_EQ(RGB(p[5], p[4], p[3]), Pattern(1, 0));
}

TEST(MiscBitmap, AssignCopiesThePixels) {
  Bitmap a, b;
  a.LoadFromBmp(MakeBmp(3, 4, Pattern));
  b.Assign(a);
  // Painting the source black after the copy shows whether the two share pixels; b must keep the
  // pattern.
  a.GetCanvas().BrushColor = clBlack;
  a.GetCanvas().FillRect({0, 0, 3, 4});
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Pixel(2, 3), static_cast<TColor>(Pattern(2, 3)));
  EXPECT_EQ(a.Pixel(2, 3), clBlack);
  b.Assign(Bitmap());
  EXPECT_TRUE(b.Empty());
}

TEST(MiscBitmap, CanvasStaysValidAcrossNewPictures) {
  Bitmap b;
  b.SetSize(4, 4);
  Canvas& c = b.GetCanvas();
  // The new picture differs in size from the old one, yet the canvas reference taken before must
  // go on working and paint into the new picture.
  b.LoadFromBmp(MakeBmp(5, 5, Pattern));
  EXPECT_EQ(&b.GetCanvas(), &c);
  c.BrushColor = 0x00FF00;
  c.FillRect({0, 0, 1, 1});
  EXPECT_EQ(b.Pixel(0, 0), 0x00FF00);
  // The right edge of a filled rectangle is excluded, so the neighbouring pixel keeps its pattern.
  EXPECT_EQ(b.Pixel(1, 0), static_cast<TColor>(Pattern(1, 0)));
}

// Draws the bitmap on a 10 x 10 green picture at (2, 3) and gives that picture.
void DrawOnGreen(const Bitmap& glyph, bool transparent, Bitmap& target) {
  // None of the glyphs drawn through this helper contains pure green, so a green pixel afterwards
  // is one the drawing left alone.
  target.SetSize(10, 10);
  target.GetCanvas().BrushColor = 0x00FF00;
  target.GetCanvas().FillRect({0, 0, 10, 10});
  glyph.Draw(target.GetCanvas().Handle(), 2, 3, transparent);
}

TEST(MiscBitmap, DrawCopiesEveryPixel) {
  Bitmap glyph, target;
  glyph.LoadFromBmp(MakeBmp(3, 2, [](int x, int) { return x == 1 ? RGB(9, 8, 7) : RGB(250, 1, 1); }));
  DrawOnGreen(glyph, false, target);
  // Drawn at (2, 3), the glyph covers columns 2 to 4 and rows 3 to 4, so this is its pixel (0, 1).
  // Columns 1 and 5 below lie just outside.
  EXPECT_EQ(target.Pixel(2, 4), RGB(250, 1, 1));
  EXPECT_EQ(target.Pixel(3, 3), RGB(9, 8, 7));
  EXPECT_EQ(target.Pixel(1, 3), 0x00FF00);
  EXPECT_EQ(target.Pixel(5, 3), 0x00FF00);
}

TEST(MiscBitmap, TransparentDrawLeavesOutTheLowerLeftColour) {
  Bitmap glyph, target;
  // Lower-left pixel (0, 1) is the background colour; the middle column and one top pixel differ.
  glyph.LoadFromBmp(MakeBmp(3, 2, [](int x, int y) {
    if (x == 1) return RGB(9, 8, 7);
    if (x == 2 && y == 0) return RGB(0, 0, 255);
    return RGB(245, 250, 254);
  }));
  DrawOnGreen(glyph, true, target);
  // This and the next two are glyph pixels (0, 0), (0, 1) and (2, 1). All have the lower-left
  // colour, so the green shows through wherever that colour occurs, not just in the corner.
  EXPECT_EQ(target.Pixel(2, 3), 0x00FF00);
  EXPECT_EQ(target.Pixel(2, 4), 0x00FF00);
  EXPECT_EQ(target.Pixel(4, 4), 0x00FF00);
  EXPECT_EQ(target.Pixel(3, 3), RGB(9, 8, 7));
  EXPECT_EQ(target.Pixel(3, 4), RGB(9, 8, 7));
  EXPECT_EQ(target.Pixel(4, 3), RGB(0, 0, 255));
}

TEST(MiscBitmap, DrawIsClippedByTheTarget) {
  Bitmap glyph, target;
  glyph.LoadFromBmp(MakeBmp(3, 2, Pattern));
  target.SetSize(10, 10);
  // The region's right edge is excluded, so columns 0 to 2 can be painted. The glyph starts at
  // column 2, which leaves only its first column inside.
  HRGN clip = CreateRectRgn(0, 0, 3, 10);
  SelectClipRgn(target.GetCanvas().Handle(), clip);
  // SelectClipRgn works with a copy of the region, so the handle can be deleted at once.
  DeleteObject(clip);
  glyph.Draw(target.GetCanvas().Handle(), 2, 0, false);
  SelectClipRgn(target.GetCanvas().Handle(), nullptr);
  EXPECT_EQ(target.Pixel(2, 0), static_cast<TColor>(Pattern(0, 0)));
  EXPECT_EQ(target.Pixel(3, 0), clWhite);
}

} // namespace

/*
 * Paints through a Canvas into a small Bitmap and checks the result by reading single pixels back,
 * or by asking GDI about the canvas's DC. The fixture gives a test a fresh white picture, so
 * clWhite stands for "not painted here". Colours are COLORREF values with red in the low byte:
 * 0x0000FF is red and 0x00FF00 green. The last test works without the fixture and compares the
 * number of GDI objects before and after a thousand rounds of drawing.
 */
#include "GdiObjects.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using coretest::GdiObjects;

class MiscCanvas : public testing::Test {
protected:
  // Runs before each test on a new fixture object, so brush and font settings do not carry over.
  // The canvas belongs to picture and is valid no longer than it.
  void SetUp() override {
    picture.SetSize(40, 30);
    canvas = &picture.GetCanvas();
  }
  Bitmap picture;
  Canvas* canvas = nullptr;
};

TEST_F(MiscCanvas, FillRectFillsToTheRightAndBottomEdgesExcluded) {
  canvas->BrushColor = 0x336699;
  // Left, top, right, bottom: columns 5 to 9 and rows 6 to 11 are painted, so (9, 11) is the last
  // pixel inside.
  canvas->FillRect({5, 6, 10, 12});
  EXPECT_EQ(picture.Pixel(5, 6), 0x336699);
  EXPECT_EQ(picture.Pixel(9, 11), 0x336699);
  EXPECT_EQ(picture.Pixel(10, 11), clWhite);
  EXPECT_EQ(picture.Pixel(9, 12), clWhite);
  EXPECT_EQ(picture.Pixel(4, 6), clWhite);
}

TEST_F(MiscCanvas, SystemColoursAreResolvedWhenPainting) {
  EXPECT_EQ(ResolveColor(clBtnFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ResolveColor(clWindow), GetSysColor(COLOR_WINDOW));
  // A plain RGB value is no system colour and comes back unchanged.
  EXPECT_EQ(ResolveColor(0x123456), 0x123456u);
  canvas->BrushColor = clWindowText;
  canvas->FillRect({0, 0, 2, 2});
  EXPECT_EQ(static_cast<COLORREF>(picture.Pixel(1, 1)), GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(MiscCanvas, ClearBrushPaintsNothing) {
  // BrushClear wins over BrushColor, even though the colour is set after it.
  canvas->BrushClear = true;
  canvas->BrushColor = clBlack;
  canvas->FillRect({0, 0, 40, 30});
  EXPECT_EQ(picture.Pixel(3, 3), clWhite);
}

TEST_F(MiscCanvas, TextHasTheBrushColourBehindItAndTheFontColour) {
  canvas->BrushColor = 0x00FF00;
  canvas->CanvasFont = Font{.Name = "宋体", .Height = 19, .Color = 0x0000FF};
  canvas->TextOut(2, 3, "颜色");
  const int w = canvas->TextWidth("颜色"), h = canvas->TextHeight("颜色");
  // Stops here if nothing was measured, because the loops below would then have no pixels to look
  // at.
  ASSERT_GT(w, 10);
  ASSERT_GT(h, 10);
  EXPECT_EQ(picture.Pixel(2, 3), 0x00FF00) << "the cell's corner is background";
  EXPECT_EQ(picture.Pixel(1, 3), clWhite) << "nothing left of the text";
  int red = 0;
  // The bounds 30 and 40 keep the reads inside the picture when the text cell reaches past its
  // edge.
  for (int y = 3; y < 3 + h && y < 30; ++y)
    for (int x = 2; x < 2 + w && x < 40; ++x)
      red += picture.Pixel(x, y) == 0x0000FF;
  EXPECT_GT(red, 10) << "glyph pixels in the font colour";
}

TEST_F(MiscCanvas, FontHeightIsTheCharacterHeightInPixels) {
  canvas->CanvasFont = Font{.Name = "宋体", .Height = 20};
  // The width itself is not used: measuring makes the canvas select its font into the DC, which
  // GetTextMetricsW then reads.
  canvas->TextWidth("x");
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetricsW(canvas->Handle(), &tm));
  // Character height (a negative LOGFONT height), not cell height; the rasteriser may round by one.
  EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 20, 1);
  EXPECT_GT(tm.tmHeight, 20);
  canvas->CanvasFont.Bold = true;
  // Measured again so that the changed font, now bold, replaces the one selected before.
  canvas->TextWidth("x");
  ASSERT_TRUE(GetTextMetricsW(canvas->Handle(), &tm));
  EXPECT_GE(tm.tmWeight, FW_BOLD);
}

TEST_F(MiscCanvas, EmptyFontLeavesTheDcsFontAndChangingTheDcRestoresIt) {
  HDC dc = canvas->Handle();
  // Taken before the canvas has used a font of its own, as the value to compare with later.
  HGDIOBJ original = GetCurrentObject(dc, OBJ_FONT);
  canvas->TextOut(0, 0, "a"); // "" / 0: the DC's own font
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), original);
  canvas->CanvasFont = Font{.Name = "黑体", .Height = 12};
  canvas->TextOut(0, 0, "a");
  EXPECT_NE(GetCurrentObject(dc, OBJ_FONT), original);
  // Detaching the canvas puts the first font back. The DC itself lives on with the bitmap, so it
  // can still be asked, while the canvas has nothing left to paint on and throws.
  canvas->SetHandle(nullptr);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), original);
  EXPECT_THROW(canvas->FillRect({0, 0, 1, 1}), std::logic_error);
}

TEST_F(MiscCanvas, LineToUsesABlackOnePixelPenAndLeavesOutItsEndPoint) {
  canvas->MoveTo(2, 5);
  canvas->LineTo(10, 5);
  for (int x = 2; x < 10; ++x)
    EXPECT_EQ(picture.Pixel(x, 5), clBlack) << x;
  EXPECT_EQ(picture.Pixel(10, 5), clWhite);
  EXPECT_EQ(picture.Pixel(5, 4), clWhite);
  EXPECT_EQ(picture.Pixel(5, 6), clWhite);
  canvas->MoveTo(20, 2);
  canvas->LineTo(20, 8);
  EXPECT_EQ(picture.Pixel(20, 7), clBlack);
  EXPECT_EQ(picture.Pixel(20, 8), clWhite);
}

TEST_F(MiscCanvas, CopyRectStretchesByRepeatingPixels) {
  Bitmap source;
  source.SetSize(2, 2);
  source.GetCanvas().BrushColor = 0x0000FF;
  source.GetCanvas().FillRect({0, 0, 1, 1});
  source.GetCanvas().BrushColor = 0x00FF00;
  source.GetCanvas().FillRect({1, 1, 2, 2});
  // Doubling the size turns each source pixel into a 2 by 2 block: source (0, 0) covers (10, 10)
  // to (11, 11), the unpainted (1, 0) starts at (12, 10), and (1, 1) covers (12, 12) to (13, 13).
  canvas->CopyRect({10, 10, 14, 14}, source.GetCanvas(), {0, 0, 2, 2});
  EXPECT_EQ(picture.Pixel(10, 10), 0x0000FF);
  EXPECT_EQ(picture.Pixel(11, 11), 0x0000FF);
  EXPECT_EQ(picture.Pixel(12, 10), clWhite);
  EXPECT_EQ(picture.Pixel(12, 12), 0x00FF00);
  EXPECT_EQ(picture.Pixel(13, 13), 0x00FF00);
  EXPECT_EQ(picture.Pixel(14, 14), clWhite);
}

// The focus rectangle is drawn by XOR, so the same call a second time restores the pixels. Its
// outline is dotted, which is why the first pass asks for more than 3 changed pixels and not for
// all 16.
TEST_F(MiscCanvas, FocusRectangleDrawnTwiceIsGoneAgain) {
  canvas->DrawFocusRect({4, 4, 20, 12});
  int changed = 0;
  for (int x = 4; x < 20; ++x)
    changed += picture.Pixel(x, 4) != clWhite;
  EXPECT_GT(changed, 3);
  EXPECT_EQ(picture.Pixel(10, 8), clWhite) << "only the outline";
  canvas->DrawFocusRect({4, 4, 20, 12});
  for (int x = 4; x < 20; ++x)
    EXPECT_EQ(picture.Pixel(x, 4), clWhite);
}

TEST_F(MiscCanvas, TextRectAlignsWithinTheRectangle) {
  // Without a background, a pixel that is not white must belong to a glyph, so counting such
  // pixels measures ink.
  canvas->BrushClear = true;
  canvas->CanvasFont = Font{.Name = "宋体", .Height = 12, .Color = clBlack};
  canvas->TextRect({0, 0, 40, 30}, "ab", DT_RIGHT | DT_SINGLELINE);
  int leftInk = 0, rightInk = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 40; ++x)
      (x < 20 ? leftInk : rightInk) += picture.Pixel(x, y) != clWhite;
  EXPECT_EQ(leftInk, 0);
  EXPECT_GT(rightInk, 0);
}

TEST(MiscGdi, DrawingAndPicturesLeaveNoGdiObjectsBehind) {
  Bitmap glyph;
  glyph.SetSize(5, 5);
  // Warm-up: the system's own one-time objects (stock fonts, caches) are made here.
  {
    Bitmap b;
    b.SetSize(8, 8);
    b.GetCanvas().CanvasFont = Font{};
    b.GetCanvas().TextOut(0, 0, "颜色");
    ReadScreenPixel(1, 1);
  }
  // Counted once the warm-up bitmap is gone. The glyph bitmap exists at both counts and so cancels
  // out.
  const int before = GdiObjects();
  for (int i = 0; i < 1000; ++i) {
    Bitmap b;
    b.SetSize(20, 20);
    Canvas& c = b.GetCanvas();
    c.BrushColor = i;
    c.FillRect({0, 0, 20, 20});
    // Name, height and weight change from pass to pass, repeating after 12, so fonts are replaced
    // again and again: pass 0 is bold at height 12, pass 1 is not bold at height 13.
    c.CanvasFont = Font{.Name = i % 2 ? "宋体" : "黑体", .Height = 12 + i % 3, .Bold = i % 4 == 0};
    c.TextOut(1, 1, "#FF0000");
    c.TextWidth("x");
    c.TextRect({0, 0, 20, 20}, "x", DT_CENTER);
    c.MoveTo(0, 0);
    c.LineTo(19, 19);
    c.DrawFocusRect({1, 1, 10, 10});
    glyph.Draw(c.Handle(), 2, 2, i % 2 == 0);
    Canvas onTheSameDc(c.Handle());
    onTheSameDc.CanvasFont = Font{.Name = "宋体", .Height = 9};
    onTheSameDc.TextOut(0, 0, "a");
    // Takes the second canvas's font out of the shared DC before c draws with that DC again.
    onTheSameDc.SetHandle(nullptr);
    Bitmap copy;
    copy.Assign(b);
    c.CopyRect({0, 0, 20, 20}, copy.GetCanvas(), {0, 0, 10, 10});
    DeleteObject(CreateFontFor(Font{}));
    ReadScreenPixel(i % 50, 3);
  }
  // The counts must match exactly; one object lost per pass would show as a difference of 1000.
  EXPECT_EQ(GdiObjects(), before);
}

} // namespace

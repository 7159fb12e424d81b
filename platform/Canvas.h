#pragma once
// A drawing surface over a device context, with a brush, a font and the default pen.
// GDI objects it selects are released when it is destroyed or its DC changes.
#include "platform/Types.h"
#include <string_view>
#include <windows.h>

namespace platform {

class Canvas {
public:
  Canvas() = default;
  explicit Canvas(HDC dc); // does not own the DC
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void SetHandle(HDC dc); // restores the old DC's objects first; nullptr detaches
  HDC Handle() const { return dc_; }

  TColor BrushColor = clWhite; // solid brush; system colours resolved when used
  Font CanvasFont{.Name = "", .Height = 0, .Color = clBlack, .Charset = 1}; // "" / 0: the DC's default font

  void FillRect(const Rect& r);
  void TextOut(int x, int y, std::string_view utf8); // text background = brush colour
  void MoveTo(int x, int y);
  void LineTo(int x, int y); // default pen: black, 1 px, solid; end point left out
  // Stretched copy from another canvas, plain source copy with the DC's current stretch mode.
  void CopyRect(const Rect& dest, Canvas& source, const Rect& src);
  bool TryCopyRect(const Rect& dest, Canvas& source, const Rect& src); // false where StretchBlt fails
  void DrawFocusRect(const Rect& r);

  // Like a clear brush: text is drawn without a background and FillRect paints nothing.
  bool BrushClear = false;
  // Size of a single line of text in the canvas font.
  int TextWidth(std::string_view utf8);
  int TextHeight(std::string_view utf8);
  // DrawText in the canvas font and colours (DT_* flags: alignment, word wrap, ...).
  void TextRect(const Rect& r, std::string_view utf8, UINT format);

private:
  void SelectFont();
  void ReleaseFont();
  void PrepareText();
  void RequireDc() const;
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  Font selected_{};
  bool fontSelected_ = false;
};

// GetSysColor for system colours, the value itself for RGB colours.
COLORREF ResolveColor(TColor c);

// Creates a GDI font for a layout font (the caller owns it).
HFONT CreateFontFor(const Font& f);

// Fills a rectangle with a solid colour through the DC's own brush: no brush object is made.
void FillSolid(HDC dc, const RECT& r, TColor c);

} // namespace platform

#include "platform/Canvas.h"
#include "platform/Encoding.h"
#include "platform/LastError.h"

#include <climits>
#include <stdexcept>

namespace platform {

namespace {

RECT ToRECT(const Rect& r) {
  return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

// Everything of a font but its colour, which the DC takes separately.
bool SameFace(const Font& a, const Font& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Bold == b.Bold && a.Underline == b.Underline &&
         a.Charset == b.Charset;
}

int TextLength(const std::wstring& w) {
  if (w.size() > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to draw");
  return static_cast<int>(w.size());
}

} // namespace

COLORREF ResolveColor(TColor c) {
  if (c < 0) return GetSysColor(c & 0xFF);
  return static_cast<COLORREF>(c);
}

HFONT CreateFontFor(const Font& f) {
  LOGFONTW lf{};
  lf.lfHeight = -f.Height;
  lf.lfWeight = f.Bold ? FW_BOLD : FW_NORMAL;
  lf.lfUnderline = f.Underline ? TRUE : FALSE;
  lf.lfCharSet = static_cast<BYTE>(f.Charset);
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH;
  const std::wstring face = Widen(f.Name).substr(0, LF_FACESIZE - 1);
  face.copy(lf.lfFaceName, face.size());
  HFONT font = CreateFontIndirectW(&lf);
  if (!font) ThrowLastError("CreateFontIndirect");
  return font;
}

void FillSolid(HDC dc, const RECT& r, TColor c) {
  if (SetDCBrushColor(dc, ResolveColor(c)) == CLR_INVALID) ThrowLastError("SetDCBrushColor");
  if (!::FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)))) ThrowLastError("FillRect");
}

Canvas::Canvas(HDC dc) : dc_(dc) {}

Canvas::~Canvas() {
  ReleaseFont();
}

void Canvas::SetHandle(HDC dc) {
  if (dc == dc_) return;
  ReleaseFont();
  dc_ = dc;
}

void Canvas::RequireDc() const {
  if (!dc_) throw std::logic_error("canvas has no device context");
}

void Canvas::ReleaseFont() {
  if (!fontSelected_) return;
  if (dc_) SelectObject(dc_, oldFont_);
  DeleteObject(font_);
  font_ = nullptr;
  oldFont_ = nullptr;
  fontSelected_ = false;
}

void Canvas::SelectFont() {
  // No face and no height: the DC keeps whatever font it has.
  if (CanvasFont.Name.empty() && CanvasFont.Height == 0) {
    ReleaseFont();
    return;
  }
  if (fontSelected_ && SameFace(selected_, CanvasFont)) return;
  HFONT font = CreateFontFor(CanvasFont);
  HGDIOBJ previous = SelectObject(dc_, font);
  if (!previous || previous == HGDI_ERROR) {
    DeleteObject(font);
    throw std::runtime_error("SelectObject failed for the canvas font");
  }
  if (fontSelected_) {
    DeleteObject(font_);
  } else {
    oldFont_ = previous;
    fontSelected_ = true;
  }
  font_ = font;
  selected_ = CanvasFont;
}

void Canvas::PrepareText() {
  RequireDc();
  SelectFont();
  SetTextColor(dc_, ResolveColor(CanvasFont.Color));
  if (BrushClear) {
    SetBkMode(dc_, TRANSPARENT);
  } else {
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, ResolveColor(BrushColor));
  }
}

void Canvas::FillRect(const Rect& r) {
  RequireDc();
  if (BrushClear || r.Right <= r.Left || r.Bottom <= r.Top) return;
  FillSolid(dc_, ToRECT(r), BrushColor);
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  PrepareText();
  const std::wstring text = Widen(utf8);
  if (!ExtTextOutW(dc_, x, y, 0, nullptr, text.c_str(), static_cast<UINT>(TextLength(text)), nullptr))
    ThrowLastError("ExtTextOut");
}

int Canvas::TextWidth(std::string_view utf8) {
  RequireDc();
  SelectFont();
  const std::wstring text = Widen(utf8);
  SIZE size{};
  if (!GetTextExtentPoint32W(dc_, text.c_str(), TextLength(text), &size))
    ThrowLastError("GetTextExtentPoint32");
  return size.cx;
}

int Canvas::TextHeight(std::string_view utf8) {
  RequireDc();
  SelectFont();
  const std::wstring text = Widen(utf8);
  SIZE size{};
  if (!GetTextExtentPoint32W(dc_, text.c_str(), TextLength(text), &size))
    ThrowLastError("GetTextExtentPoint32");
  return size.cy;
}

void Canvas::TextRect(const Rect& r, std::string_view utf8, UINT format) {
  PrepareText();
  const std::wstring text = Widen(utf8);
  RECT rc = ToRECT(r);
  if (!text.empty() && DrawTextW(dc_, text.c_str(), TextLength(text), &rc, format) == 0)
    ThrowLastError("DrawText");
}

void Canvas::MoveTo(int x, int y) {
  RequireDc();
  if (!MoveToEx(dc_, x, y, nullptr)) ThrowLastError("MoveToEx");
}

void Canvas::LineTo(int x, int y) {
  RequireDc();
  if (!::LineTo(dc_, x, y)) ThrowLastError("LineTo");
}

void Canvas::CopyRect(const Rect& dest, Canvas& source, const Rect& src) {
  if (!TryCopyRect(dest, source, src)) ThrowLastError("StretchBlt");
}

bool Canvas::TryCopyRect(const Rect& dest, Canvas& source, const Rect& src) {
  RequireDc();
  source.RequireDc();
  return StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), source.dc_, src.Left, src.Top,
                    src.Width(), src.Height(), SRCCOPY) != FALSE;
}

void Canvas::DrawFocusRect(const Rect& r) {
  RequireDc();
  const RECT rc = ToRECT(r);
  if (!::DrawFocusRect(dc_, &rc)) ThrowLastError("DrawFocusRect");
}

} // namespace platform

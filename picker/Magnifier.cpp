// The magnifier: an enlarged picture of the screen around the pointer, 40 times a second.
#include "picker/Magnifier.h"
#include "picker/Tinzora.h"
#include "platform/LastError.h"
#include "platform/RunningMark.h"
#include "platform/Screen.h"
#include <cmath>
#include <optional>

namespace picker {

namespace {

// 14 points at 96 dots per inch, as a character height in pixels.
constexpr int NoticeFontHeight = (14 * 96 + 36) / 72;

// Left and top edges count as inside, right and bottom edges as outside.
bool Contains(const RECT& r, platform::Point p) {
  return p.X >= r.left && p.X < r.right && p.Y >= r.top && p.Y < r.bottom;
}

void OffsetBy(platform::Rect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

} // namespace

ZoomGeometry ComputeZoomGeometry(platform::Point pointer, int level, int width, int height, int screenWidth,
                                 int screenHeight) {
  ZoomGeometry g;
  // Rounded to the nearest integer, a half to the even one.
  g.Dx = static_cast<int>(std::nearbyint(static_cast<double>(width) / (4.0 * level)));
  g.Dy = static_cast<int>(std::nearbyint(static_cast<double>(height) / (4.0 * level)));

  platform::Rect& s = g.Source;
  s = {pointer.X - g.Dx, pointer.Y - g.Dy, pointer.X + g.Dx, pointer.Y + g.Dy};
  // Moved onto the screen, never shrunk; each test sees what the previous one left.
  if (s.Left < 0) OffsetBy(s, -s.Left, 0);
  if (s.Top < 0) OffsetBy(s, 0, -s.Top);
  if (screenWidth < s.Right) OffsetBy(s, -(s.Right - screenWidth), 0);
  if (screenHeight < s.Bottom) OffsetBy(s, 0, -(s.Bottom - screenHeight));

  // The factor, not the exact stretch ratio: the centre may sit a pixel or two off.
  const int zoom = 2 * level;
  g.Centre = {zoom * (pointer.X - s.Left), zoom * (pointer.Y - s.Top)};
  const int armX = width / 4, armY = height / 4;
  g.HorzFrom = {g.Centre.X - armX, g.Centre.Y};
  g.HorzTo = {g.Centre.X + armX, g.Centre.Y};
  g.VertFrom = {g.Centre.X, g.Centre.Y - armY};
  g.VertTo = {g.Centre.X, g.Centre.Y + armY};
  return g;
}

platform::Bitmap& ZoomShown::Fresh(int width, int height) {
  platform::Bitmap& b = screens_[1 - drawn_];
  if (b.Empty() || b.Width() != width || b.Height() != height) b.SetSize(width, height);
  return b;
}

bool ZoomShown::Shows(const ZoomView& view) const {
  return shows_ == Shown::Magnified && view == view_ && screens_[1 - drawn_].SamePixels(screens_[drawn_]);
}

void ZoomShown::DrewMagnified(const ZoomView& view) {
  shows_ = Shown::Magnified;
  view_ = view;
  drawn_ = 1 - drawn_;
}

TFrmTinzora::ZoomDrawing TFrmTinzora::ShowZoomNotice() {
  // Drawn over itself, the notice changes no pixel.
  if (FZoomShown.ShowsNotice()) return ZoomDrawing::Unchanged;
  FZoomShown.Forget();
  platform::Canvas& canvas = ImgZoom.GetCanvas(); // the picture is repainted after the drawing
  canvas.CanvasFont.Color = 255;
  canvas.CanvasFont.Height = NoticeFontHeight;
  canvas.TextOut(6, 15, "小提示：只有当鼠标移动");
  canvas.TextOut(6, 45, std::string("到") + AppTitle + "窗体以外");
  canvas.TextOut(6, 75, "此放大镜才有效。");
  FZoomShown.DrewNotice();
  return ZoomDrawing::Drawn;
}

TFrmTinzora::ZoomDrawing TFrmTinzora::ShowMagnified(platform::Point p, const RECT& window) {
  if (!ImgZoom.Visible()) ImgZoom.Show();
  PnlZoom.Show();
  const int w = ImgZoom.Width(), h = ImgZoom.Height();
  const ZoomGeometry g =
      ComputeZoomGeometry(p, Slider.Position(), w, h, platform::ScreenWidth(), platform::ScreenHeight());
  const platform::Rect whole{0, 0, g.Source.Width(), g.Source.Height()};
  // The screen under the source is read on every tick: it may change under a resting pointer.
  platform::Bitmap& seen = FZoomShown.Fresh(whole.Width(), whole.Height());
  if (!platform::CopyFromScreen(seen.GetCanvas(), whole, g.Source)) return ZoomDrawing::Unreadable;
  const ZoomView view{p, {window.left, window.top, window.right, window.bottom}, Slider.Position(), g.Source};
  if (FZoomShown.Shows(view)) return ZoomDrawing::Unchanged;
  FZoomShown.Forget();
  platform::Canvas& canvas = ImgZoom.GetCanvas();
  // Stretched as from the screen itself: the same pixels, repeated, not smoothed.
  canvas.CopyRect({0, 0, w, h}, seen.GetCanvas(), whole);
  canvas.MoveTo(g.HorzFrom.X, g.HorzFrom.Y);
  canvas.LineTo(g.HorzTo.X, g.HorzTo.Y);
  canvas.MoveTo(g.VertFrom.X, g.VertFrom.Y);
  canvas.LineTo(g.VertTo.X, g.VertTo.Y);
  FZoomShown.DrewMagnified(view);
  return ZoomDrawing::Drawn;
}

void TFrmTinzora::TimerShowZoomTimer() {
  // A tick handed out by another tick's pump, or by a modal loop opened inside that pump, still
  // draws and writes the position; only its pump is left out, so the nesting cannot grow.
  const platform::RunningMark mark(FZoomTickRunning);
  try {
    std::optional<platform::Point> first; // the first reading, while a second would tell the same
    if (!platform::App().IsMinimized()) {
      // While the secure desktop is shown the pointer and the screen cannot be read: such a tick
      // does nothing, and picking goes on by itself once they can be read again.
      const std::optional<platform::Point> read = platform::TryCursorPos();
      if (!read) return;
      const platform::Point p = *read;
      RECT window{};
      if (!GetWindowRect(Handle(), &window)) platform::ThrowLastError("GetWindowRect");
      // Magnifying the window itself would only show the magnifier again.
      const ZoomDrawing drawing = Contains(window, p) ? ShowZoomNotice() : ShowMagnified(p, window);
      if (drawing == ZoomDrawing::Unreadable) return;
      const bool handled = !mark.Nested() && platform::App().ProcessMessages();
      if (drawing == ZoomDrawing::Unchanged && !handled) first = p;
    }
    // Read again, unless nothing was drawn and no message handled since the first reading: the
    // second would follow it within a fraction of a millisecond.
    if (const std::optional<platform::Point> q = first ? first : platform::TryCursorPos())
      LblHnit.SetCaption("当前位置x=" + std::to_string(q->X) + ",y=" + std::to_string(q->Y));
  } catch (...) {
    try {
      TimerGetColor.SetEnabled(false);
      TimerShowZoom.SetEnabled(false);
    } catch (...) {
    }
  }
}

void TFrmTinzora::BtnZoomInClick() {
  try {
    if (Slider.Position() < Slider.Max) {
      Slider.SetPosition(Slider.Position() + 1);
      LblZoomBei.SetCaption(std::to_string(2 * Slider.Position()));
    }
  } catch (...) {
  }
}

void TFrmTinzora::BtnZoomoutClick() {
  try {
    if (Slider.Position() > Slider.Min) {
      Slider.SetPosition(Slider.Position() - 1);
      LblZoomBei.SetCaption(std::to_string(2 * Slider.Position()));
    }
  } catch (...) {
  }
}

} // namespace picker

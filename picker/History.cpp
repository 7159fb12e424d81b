// Sampling the screen once a second into the history list, and the history's rows and buttons.
#include "picker/Tinzora.h"
#include "picker/ValueLists.h"
#include "platform/Files.h"
#include "platform/RunningMark.h"
#include "platform/Screen.h"
#include <optional>

namespace picker {

namespace {

constexpr int HistoryLimit = 99;

// The colour a row stands for: its stored value when it has one that reads as an integer.
TColor RowColor(const platform::Strings& values, int index) {
  std::int32_t value = 0;
  if (index >= 0 && index < values.Count() && color::TryStrToInt(values.Get(index), value)) return value;
  return platform::clWhite;
}

} // namespace

TColor GetScreenPixel(int X, int Y) {
  try {
    return platform::ReadScreenPixel(X, Y);
  } catch (...) {
    return static_cast<TColor>(CLR_INVALID); // as for a point that cannot be read
  }
}

void TFrmTinzora::TimerGetColorTimer() {
  const platform::RunningMark mark(FColorTickRunning);
  if (mark.Nested()) return; // handed out by a message pump inside this tick
  try {
    if (FFirstTick) {
      // The first tick only starts picking: the rows read from "colors" go, nothing is sampled.
      FFirstTick = false;
      SwitchPicking(true);
      LbColors.Items().Clear();
      TimerGetColor.SetInterval(1000);
      return;
    }
    if (BtnStartGetColor.Tag != 1) return;

    // No position while the secure desktop is shown: nothing is sampled, picking goes on.
    const std::optional<platform::Point> p = platform::TryCursorPos();
    if (!p) return;
    const TColor c = GetScreenPixel(p->X, p->Y);

    platform::StringList& values = Existing(FColorValues);
    if (LbColors.Items().Count() > 0) {
      // Only the focused row is compared, by value; a row without a stored value compares with nothing.
      const int focused = LbColors.ItemIndex();
      if (focused >= 0 && focused < values.Count()) {
        std::int32_t stored = 0;
        if (!color::TryStrToInt(values.Get(focused), stored) || stored == c) return;
      }
    }

    ShowCurrentColor(c);
    LbColors.Items().Insert(0, LblCurVal.Text());
    values.Insert(0, color::IntToStr(LblCurVal.Color()));
    if (LbColors.Items().Count() > HistoryLimit) {
      LbColors.Items().Clear();
      values.Clear();
    }
    FillSwatch();
  } catch (...) {
    try {
      TimerGetColor.SetEnabled(false);
      TimerShowZoom.SetEnabled(false);
    } catch (...) {
    }
  }
}

void TFrmTinzora::DrawColorRow(platform::ListBox& list, const platform::Strings& values, int Index,
                               const platform::Rect& Rect) {
  const TColor fill = RowColor(values, Index);
  platform::Canvas& canvas = list.GetCanvas();
  // Every row gets its own colours, so a selected row looks like any other.
  canvas.BrushColor = fill;
  canvas.FillRect(Rect);
  canvas.CanvasFont.Color = color::IsDarkColor(fill) ? platform::clWhite : platform::clBlack;
  canvas.TextOut(Rect.Left, Rect.Top, list.Items().Get(Index));
}

void TFrmTinzora::LbColorsDrawItem(platform::ListBox& list, int Index, const platform::Rect& Rect,
                                   unsigned /*State*/) {
  try {
    DrawColorRow(list, Existing(FColorValues), Index, Rect);
  } catch (...) {
  }
}

void TFrmTinzora::LbFavColorDrawItem(platform::ListBox& list, int Index, const platform::Rect& Rect,
                                     unsigned /*State*/) {
  try {
    DrawColorRow(list, Existing(FFavValues), Index, Rect);
  } catch (...) {
  }
}

void TFrmTinzora::LbColorsClick() {
  try {
    SwitchPicking(false);
    const platform::StringList& values = Existing(FColorValues);
    const int focused = LbColors.ItemIndex();
    if (focused < 0 || focused >= values.Count()) return;
    ShowCurrentColorText(values.Get(focused));
    FillSwatch();
    UpdateRGBScrollBars();
    CopyCurrentColor();
  } catch (...) {
  }
}

void TFrmTinzora::BtnClearClick() {
  try {
    LbColors.Items().Clear();
    Existing(FColorValues).Clear();
  } catch (...) {
  }
}

void TFrmTinzora::BtnSaveAsClick() {
  try {
    if (SaveDialog1.Execute(Handle())) LbColors.Items().SaveToFile(SaveDialog1.FileName);
  } catch (...) {
  }
}

void TFrmTinzora::BtnOpenClick() {
  try {
    if (!OpenDialog1.Execute(Handle()) || !platform::FileExists(OpenDialog1.FileName)) return;
    LbColors.Items().LoadFromFile(OpenDialog1.FileName);
    // A file holds texts only. Pairing them with the colours of the entries they replaced would
    // draw and copy wrong colours, so opened rows carry no colour at all.
    Existing(FColorValues).Clear();
  } catch (...) {
  }
}

} // namespace picker

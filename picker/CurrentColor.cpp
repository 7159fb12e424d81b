// The current colour (the value box's background), the swatch and the clipboard output.
#include "picker/Tinzora.h"
#include "platform/Clipboard.h"
#include "platform/Screen.h"
#include <string_view>

namespace picker {

namespace {

constexpr int SwatchWidth = 51;
constexpr int SwatchHeight = 25;

constexpr std::string_view TextHint =
    "颜色值(%s)已放入剪贴板，打开任何文本编辑工具，鼠标右键后，可选择粘贴颜色数值";
constexpr std::string_view SwatchHint =
    "颜色样图(%s)已放入剪贴板，打开任何图像工具，鼠标右键后，可选择粘贴颜色样图";

// Replaces the first "%s" only; a message without one comes back unchanged.
std::string WithValue(std::string_view message, const std::string& value) {
  std::string s(message);
  if (auto at = s.find("%s"); at != std::string::npos) s.replace(at, 2, value);
  return s;
}

// Keeps the scroll bars' change handlers mute while it lives, whatever fails meanwhile.
class MuteScrollBars {
public:
  explicit MuteScrollBars(bool& flag) : flag_(flag) { flag_ = true; }
  // Clears the flag instead of restoring its earlier state, so two of these must not overlap on
  // the same flag.
  ~MuteScrollBars() { flag_ = false; }
  MuteScrollBars(const MuteScrollBars&) = delete;
  MuteScrollBars& operator=(const MuteScrollBars&) = delete;

private:
  bool& flag_;
};

} // namespace

std::string TFrmTinzora::ValueText(TColor Color) const {
  // Built anew for each call, so the decimal separator is asked for every time a value is
  // formatted.
  const color::ColorEnvironment env{platform::SysColor, platform::LocaleDecimalSeparator()};
  return color::FormatColorValue(Color, CbColorValType.ItemIndex(), BtnColorPre.Tag == 0, env);
}

void TFrmTinzora::ShowCurrentColor(TColor Color) {
  try {
    // The box's background is where the current colour is kept, and other methods read it back
    // from there. It is set first: if formatting then throws, the new colour stays beside the old
    // text.
    LblCurVal.SetColor(Color);
    LblCurVal.SetFontColor(color::IsDarkColor(Color) ? platform::clWhite : platform::clBlack);
    LblCurVal.SetText(ValueText(Color));
  } catch (...) {
  }
}

void TFrmTinzora::ShowCurrentColorText(const std::string& S) {
  try {
    std::int32_t value = 0;
    // Text that does not read as an integer shows white.
    ShowCurrentColor(color::TryStrToInt(S, value) ? value : platform::clWhite);
  } catch (...) {
  }
}

void TFrmTinzora::CopyCurrentColor() {
  try {
    const int mode = LbPasteType.ItemIndex();
    // With no paste type chosen the clipboard and the hint stay as they are.
    if (mode != 0 && mode != 1) return;
    // Formatted afresh from the colour, not taken from the box's text.
    const std::string text = ValueText(LblCurVal.Color());
    if (mode == 0) {
      platform::ClipboardSetText(Handle(), text);
      // Set after the clipboard call, so an exception there leaves the old hint in place.
      LblHnit.SetCaption(WithValue(TextHint, text));
    } else {
      // Before the first fill the swatch is empty: that clears the clipboard.
      platform::ClipboardSetBitmap(Handle(), ImgCopy.Picture);
      LblHnit.SetCaption(WithValue(SwatchHint, text));
    }
  } catch (...) {
  }
}

void TFrmTinzora::UpdateRGBScrollBars() {
  try {
    if (!PnlColorPlatte.Visible()) return;
    // Must come before the first SetPosition: until all three bars are set, their positions mix
    // the new colour with the previous one.
    MuteScrollBars mute(FUpdatingScrollBars);
    // The bytes of the value as they stand: a system colour is not resolved here.
    const auto c = static_cast<std::uint32_t>(LblCurVal.Color());
    // Red is the low byte: 0x00F0CAA6 sets the bars to 166, 202 and 240.
    SbR.SetPosition(static_cast<int>(c & 0xFF));
    SbG.SetPosition(static_cast<int>((c >> 8) & 0xFF));
    SbB.SetPosition(static_cast<int>((c >> 16) & 0xFF));
    LblR.SetCaption(std::to_string(SbR.Position()));
    LblG.SetCaption(std::to_string(SbG.Position()));
    LblB.SetCaption(std::to_string(SbB.Position()));
  } catch (...) {
  }
}

void TFrmTinzora::FillSwatch() {
  // Has no handler of its own, so an exception reaches the caller and skips the caller's remaining
  // steps.
  platform::Bitmap& picture = ImgCopy.Picture;
  if (picture.Empty() || picture.Width() != SwatchWidth || picture.Height() != SwatchHeight)
    picture.SetSize(SwatchWidth, SwatchHeight);
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.BrushColor = LblCurVal.Color(); // a system colour paints with its current value
  canvas.FillRect({0, 0, ImgCopy.Width(), ImgCopy.Height()});
}

void TFrmTinzora::BtnCopyClick() {
  try {
    // The swatch is filled before copying because the picture mode puts this bitmap on the
    // clipboard; the other order would copy the previous colour.
    FillSwatch();
    UpdateRGBScrollBars();
    CopyCurrentColor();
  } catch (...) {
  }
}

void TFrmTinzora::LbPasteTypeClick() {
  try {
    CopyCurrentColor();
  } catch (...) {
  }
}

void TFrmTinzora::CbColorValTypeChange() {
  try {
    // Sets the same colour again to rewrite its text in the new notation. The copy then renews the
    // clipboard text or, in picture mode, the value named in the hint.
    ShowCurrentColor(LblCurVal.Color());
    CopyCurrentColor();
  } catch (...) {
  }
}

} // namespace picker

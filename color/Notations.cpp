/*
 * Writes a colour in the notation picked by its combo box index, handing the figures to the
 * matching conversion and joining them with commas where there are three. Only the HTML form
 * resolves a system colour first; the others use the value as it stands, so 0xFF00000F reads
 * "15,0,0" in the RGB notation.
 */
#include <cstdint>

#include "color/Color.h"
#include "color/DecimalText.h"

namespace color {

namespace {

// The numbers are combo box item indexes, so the order of the items and these values must change
// together.
enum Notation : std::uint32_t { Html = 0, Rgb = 1, Delphi = 2, WinHsl = 3, Hex = 4, HsvHsb = 5 };

std::string JoinThree(const std::string& A, const std::string& B, const std::string& C) {
  return A + "," + B + "," + C;
}

} // namespace

TColor ColorToRGB(TColor Color, const ColorEnvironment& Env) {
  if (Color >= 0) {
    return Color;
  }
  // Calling an empty std::function throws, hence the test before the call.
  return Env.SysColor ? Env.SysColor(Color & 0xFF) : 0;
}

std::string FormatColorValue(TColor Color, TColorValType Notation, ColorPrefixOn PrefixOn,
                             const ColorEnvironment& Env) {
  const TRGBTriple Channels{static_cast<std::uint8_t>(Color & 0xFF),
                            static_cast<std::uint8_t>((Color >> 8) & 0xFF),
                            static_cast<std::uint8_t>((Color >> 16) & 0xFF)};
  // No item chosen (-1) and unknown items alike read as HTML.
  const auto Chosen = static_cast<std::uint32_t>(Notation);
  // As an unsigned number -1 is 4294967295, which matches no case and lands in the default.
  switch (Chosen) {
  case Rgb:
    return JoinThree(IntToStr(Channels.R), IntToStr(Channels.G), IntToStr(Channels.B));
  case Delphi:
    return ColorToString(Color);
  case WinHsl: {
    int H = 0;
    int S = 0;
    int L = 0;
    RGBToWinHSL(Color, H, S, L);
    return JoinThree(IntToStr(H), IntToStr(S), IntToStr(L));
  }
  case Hex:
    // Raw bytes: a system colour is not resolved here.
    return PrefixOn ? ColorToHex(Color) : "0x" + ColorToHex(Color);
  case HsvHsb: {
    const THSV Hsv = RGBToHSV(Channels);
    const char Separator = Env.DecimalSeparator;
    return JoinThree(detail::TwoDecimalText(Hsv.H, Separator), detail::TwoDecimalText(Hsv.S, Separator),
                     detail::TwoDecimalText(Hsv.V, Separator));
  }
  case Html:
  default: {
    const std::string Text = ColorToHex(ColorToRGB(Color, Env));
    return PrefixOn ? "#" + Text : Text;
  }
  }
}

} // namespace color

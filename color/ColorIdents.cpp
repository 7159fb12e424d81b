/*
 * Turns a colour into the text of the "Delphi" notation. The table pairs identifiers with values,
 * and the lookup scans it from the top and returns at the first equal value; a value without a row
 * is written as "$" and hexadecimal digits. The comparison covers all 32 bits, so a system colour
 * is found by its number and not by the RGB value it currently has.
 */
#include <cstdint>

#include "color/Color.h"

namespace color {

namespace {

// The top byte FF makes the value negative, the sign ColorToRGB tests before it takes the number
// back from the low byte. SystemColor(15) is 0xFF00000F, which is -16777201 as a TColor. Number
// must stay within 0..255.
constexpr TColor SystemColor(std::uint32_t Number) {
  return static_cast<TColor>(0xFF000000u | Number);
}

} // namespace

// clDefault and clNone are positive, so ColorToRGB passes them through as ordinary values instead
// of looking them up.
const std::array<TColorIdent, 52> ColorIdentTable{{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", SystemColor(10)},
    {"clActiveCaption", SystemColor(2)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clBackground", SystemColor(1)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnHighlight", SystemColor(20)},
    {"clBtnShadow", SystemColor(16)},
    {"clBtnText", SystemColor(18)},
    {"clCaptionText", SystemColor(9)},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", SystemColor(27)},
    {"clGradientInactiveCaption", SystemColor(28)},
    {"clGrayText", SystemColor(17)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clHotLight", SystemColor(26)},
    {"clInactiveBorder", SystemColor(11)},
    {"clInactiveCaption", SystemColor(3)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clInfoBk", SystemColor(24)},
    {"clInfoText", SystemColor(23)},
    {"clMenu", SystemColor(4)},
    {"clMenuBar", SystemColor(30)},
    {"clMenuHighlight", SystemColor(29)},
    {"clMenuText", SystemColor(7)},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", SystemColor(0)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clWindowText", SystemColor(8)},
}};

std::string ColorToString(TColor Color) {
  for (const TColorIdent& Ident : ColorIdentTable) {
    if (Ident.Value == Color) {
      return Ident.Name;
    }
  }
  static constexpr char Digits[] = "0123456789ABCDEF";
  // Unsigned, so that a negative colour shifts in zeros and prints as its bit pattern.
  const auto Bits = static_cast<std::uint32_t>(Color);
  std::string Text = "$";
  for (int Shift = 28; Shift >= 0; Shift -= 4) {
    Text += Digits[(Bits >> Shift) & 0xF];
  }
  return Text;
}

} // namespace color

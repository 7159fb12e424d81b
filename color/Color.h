// Colour model: colour values, their conversions and their text notations.
// Portable: the platform supplies system colours and the decimal separator
// through ColorEnvironment with each call.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "color/IntText.h"

namespace color {

// 0x00BBGGRR; a negative value names a system colour whose number is the low byte.
using TColor = std::int32_t;

// Item index of the notation combo box: 0 HTML, 1 "RGB ", 2 Delphi, 3 HSL(Win),
// 4 HEX, 5 HSV/HSB; any other value is formatted as HTML.
using TColorValType = int;

// On: HTML gets "#" and HEX has no prefix; off: HTML has none and HEX gets "0x".
using ColorPrefixOn = bool;

// Scale of the "HSL(Win)" figures: hue 0..HSLMAX-1, saturation and lightness 0..HSLMAX.
constexpr int HSLMAX = 255;

struct TRGBTriple {
  std::uint8_t R, G, B;
};

// Hue in degrees (0 <= H < 360), saturation and value in percent.
struct THSV {
  double H, S, V;
};

// Conversions. All of them read the three low bytes of a colour as they stand:
// a system colour is not resolved here.
TColor RGBToColor(int R, int G, int B);
THSV RGBToHSV(TRGBTriple rgb);
double MaxReal(double A, double B);
double MinReal(double A, double B);
void RGBToHSL(TColor Color, double& H, double& S, double& L);
void RGBToWinHSL(TColor Color, int& H, int& S, int& L);
std::string ColorToHex(TColor Color);
// True when the colour takes white text, false when it takes black text.
bool IsDarkColor(TColor Color);

// What the platform supplies with each call.
struct ColorEnvironment {
  // System colour number 0..255 -> its current RGB value (top byte 0).
  // Windows passes GetSysColor. Without a lookup every system colour reads as 0.
  std::function<TColor(int)> SysColor;
  // Decimal symbol of the user's locale settings.
  char DecimalSeparator = '.';
};

// A system colour becomes its current RGB value; any other value is returned unchanged.
TColor ColorToRGB(TColor Color, const ColorEnvironment& Env);

// The "Delphi" notation: the colour's identifier, or "$" and eight hexadecimal digits.
std::string ColorToString(TColor Color);

std::string FormatColorValue(TColor Color, TColorValType Notation, ColorPrefixOn PrefixOn,
                             const ColorEnvironment& Env);

struct TColorIdent {
  const char* Name;
  TColor Value;
};

// The identifiers of the "Delphi" notation; the lookup takes the first row that matches.
extern const std::array<TColorIdent, 52> ColorIdentTable;

} // namespace color

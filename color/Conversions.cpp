/*
 * Breaks a colour into its channels and derives HSV, HSL and hexadecimal figures from them, plus
 * the choice between white and black text. The floating-point conversions hold an
 * ExtendedPrecision while they calculate and pass each formula's result through Stored, so the
 * next formula starts from a true double. The Windows-scaled HSL figures are the fractional HSL
 * ones, multiplied and rounded.
 */
#include <algorithm>
#include <cmath>

#include "color/Color.h"
#include "color/ExtendedPrecision.h"

namespace color {

using detail::ExtendedPrecision;
using detail::Stored;

namespace {

int RedOf(TColor Color) {
  return Color & 0xFF;
}
int GreenOf(TColor Color) {
  // The mask drops the sign bits that the shift of a negative system colour brings down.
  return (Color >> 8) & 0xFF;
}
int BlueOf(TColor Color) {
  return (Color >> 16) & 0xFF;
}

// Nearest integer, an exact half to the even neighbour; Product is exact.
int RoundHalfEven(long double Product) {
  // nearbyint follows the rounding mode in force, so the caller holds an ExtendedPrecision around
  // this call.
  return static_cast<int>(std::nearbyint(Product));
}

} // namespace

TColor RGBToColor(int R, int G, int B) {
  // Only the low byte of each channel counts: 256 becomes 0 and -1 becomes 255.
  return static_cast<TColor>(((B & 0xFF) << 16) | ((G & 0xFF) << 8) | (R & 0xFF));
}

THSV RGBToHSV(TRGBTriple rgb) {
  ExtendedPrecision Precision;
  const int R = rgb.R;
  const int G = rgb.G;
  const int B = rgb.B;
  const double CMin = std::min({R, G, B});
  const double CMax = std::max({R, G, B});
  const double Delta = Stored(static_cast<long double>(CMax) - CMin);
  // Black has CMax 0 and would divide by zero; its saturation is 0.
  const double S255 = CMax != 0 ? Stored(255.0L * Delta / CMax) : 0.0;
  // A grey has no hue; it shows 0, as the HSL figures do, rather than a hue that
  // would read as magenta.
  double Hue = 0;
  if (S255 != 0) {
    // Red is tested first, so it wins when two channels share the maximum. The hue is counted in
    // sixths of the circle: offset 0 for red, 2 for green, 4 for blue.
    if (R == CMax) {
      Hue = Stored(static_cast<long double>(G - B) / Delta);
    } else if (G == CMax) {
      Hue = Stored(static_cast<long double>(B - R) / Delta + 2);
    } else {
      Hue = Stored(static_cast<long double>(R - G) / Delta + 4);
    }
  }
  THSV Result{};
  Result.H = Stored(static_cast<long double>(Hue) * 60);
  // Only the red branch can go below zero. R 255, G 0, B 128 gives -128/255, about -30.12 degrees,
  // which becomes 329.88.
  if (Result.H < 0) {
    Result.H = Stored(static_cast<long double>(Result.H) + 360);
  }
  Result.S = Stored(static_cast<long double>(S255) * 100 / 255);
  Result.V = Stored(static_cast<long double>(CMax) * 100 / 255);
  return Result;
}

double MaxReal(double A, double B) {
  return A > B ? A : B;
}

double MinReal(double A, double B) {
  return A < B ? A : B;
}

void RGBToHSL(TColor Color, double& H, double& S, double& L) {
  ExtendedPrecision Precision;
  const double r = Stored(static_cast<long double>(RedOf(Color)) / 255);
  const double g = Stored(static_cast<long double>(GreenOf(Color)) / 255);
  const double b = Stored(static_cast<long double>(BlueOf(Color)) / 255);
  const double CMax = MaxReal(r, MaxReal(g, b));
  const double CMin = MinReal(r, MinReal(g, b));
  L = Stored((static_cast<long double>(CMax) + CMin) / 2);
  if (CMax == CMin) {
    H = 0;
    S = 0;
    return;
  }
  const double d = Stored(static_cast<long double>(CMax) - CMin);
  // Neither divisor can be zero here: CMax is above CMin, so their sum is above 0 and also below
  // 2.
  if (L < 0.5) {
    S = Stored(d / (static_cast<long double>(CMax) + CMin));
  } else {
    S = Stored(d / ((2 - static_cast<long double>(CMax)) - CMin));
  }
  if (r == CMax) {
    H = Stored((static_cast<long double>(g) - b) / d);
  } else if (g == CMax) {
    H = Stored((static_cast<long double>(b) - r) / d + 2);
  } else {
    H = Stored((static_cast<long double>(r) - g) / d + 4);
  }
  H = Stored(static_cast<long double>(H) / 6);
  if (H < 0) {
    H = Stored(static_cast<long double>(H) + 1);
  }
}

void RGBToWinHSL(TColor Color, int& H, int& S, int& L) {
  double h = 0;
  double s = 0;
  double l = 0;
  RGBToHSL(Color, h, s, l);
  ExtendedPrecision Precision;
  // A double times an integer below 256 is exact with a 64-bit significand.
  H = RoundHalfEven(static_cast<long double>(h) * (HSLMAX - 1));
  S = RoundHalfEven(static_cast<long double>(s) * HSLMAX);
  // Pure red has l = 0.5, and 127.5 goes to the even neighbour 128.
  L = RoundHalfEven(static_cast<long double>(l) * HSLMAX);
}

std::string ColorToHex(TColor Color) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string Text;
  // Red comes first, the reverse of the stored byte order: 0x00000080 gives "800000".
  for (const int Channel : {RedOf(Color), GreenOf(Color), BlueOf(Color)}) {
    Text += Digits[Channel >> 4];
    Text += Digits[Channel & 0xF];
  }
  return Text;
}

bool IsDarkColor(TColor Color) {
  // One channel below 128 is enough, so black text needs all three at 128 or above.
  return RedOf(Color) < 128 || GreenOf(Color) < 128 || BlueOf(Color) < 128;
}

} // namespace color

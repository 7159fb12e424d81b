#include "color/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace color::detail {

namespace {

// A double has at most 1074 fractional binary digits, so this many decimals give
// its exact value.
constexpr int ExactDecimals = 1074;

// Digits holds a non-negative number with its first IntDigits digits before the point.
struct DecimalDigits {
  std::string Digits;
  std::size_t IntDigits = 0;
};

DecimalDigits ExactDigits(double x) {
  std::array<char, 1500> Buffer{};
  const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), std::fabs(x),
                                    std::chars_format::fixed, ExactDecimals);
  const std::string_view Text(Buffer.data(), static_cast<std::size_t>(Result.ptr - Buffer.data()));
  const std::size_t Point = Text.find('.');
  DecimalDigits Number;
  Number.IntDigits = Point;
  Number.Digits.assign(Text.substr(0, Point));
  Number.Digits.append(Text.substr(Point + 1));
  return Number;
}

// Keeps the first Keep digits, half up on the digit that follows; the digits after
// them become zeros. A carry out of the first digit adds a leading "1".
void RoundHalfUp(DecimalDigits& Number, std::size_t Keep) {
  if (Keep >= Number.Digits.size()) {
    return;
  }
  const bool Up = Number.Digits[Keep] >= '5';
  for (std::size_t I = Keep; I < Number.Digits.size(); ++I) {
    Number.Digits[I] = '0';
  }
  if (!Up) {
    return;
  }
  std::size_t I = Keep;
  while (I > 0) {
    --I;
    if (Number.Digits[I] != '9') {
      ++Number.Digits[I];
      return;
    }
    Number.Digits[I] = '0';
  }
  Number.Digits.insert(Number.Digits.begin(), '1');
  ++Number.IntDigits;
}

} // namespace

std::string TwoDecimalText(double x, char DecimalSeparator) {
  DecimalDigits Number = ExactDigits(x);
  const std::size_t First = Number.Digits.find_first_not_of('0');
  if (First != std::string::npos) {
    RoundHalfUp(Number, First + 18);
  }
  RoundHalfUp(Number, Number.IntDigits + 2);

  std::string_view Int(Number.Digits.data(), Number.IntDigits);
  const std::size_t FirstInt = Int.find_first_not_of('0');
  Int = FirstInt == std::string_view::npos ? std::string_view("0") : Int.substr(FirstInt);
  std::string Text(Int);
  Text += DecimalSeparator;
  Text.append(Number.Digits, Number.IntDigits, 2);
  return Text;
}

} // namespace color::detail

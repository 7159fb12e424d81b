/*
 * Reads 32-bit integers from text and writes them back as decimal. The reader takes blanks, sign
 * and base prefix in that order, then gathers the digits in 64 bits under a limit set by base and
 * sign. It assigns the result last, which is why a rejected text leaves the caller's value alone.
 */
#include "color/IntText.h"

#include <charconv>

namespace color {

namespace {

int DigitValue(char C, int Base) {
  int Digit = -1;
  if (C >= '0' && C <= '9') {
    Digit = C - '0';
  } else if (C >= 'a' && C <= 'f') {
    Digit = C - 'a' + 10;
  } else if (C >= 'A' && C <= 'F') {
    Digit = C - 'A' + 10;
  }
  // Rejects letters in decimal text: "A" is 10, which is not below base 10.
  return Digit < Base ? Digit : -1;
}

} // namespace

bool TryStrToInt(std::string_view S, std::int32_t& Value) {
  std::size_t Pos = 0;
  while (Pos < S.size() && S[Pos] == ' ') {
    ++Pos;
  }
  bool Negative = false;
  if (Pos < S.size() && (S[Pos] == '+' || S[Pos] == '-')) {
    Negative = S[Pos] == '-';
    ++Pos;
  }
  int Base = 10;
  if (Pos < S.size() && (S[Pos] == '$' || S[Pos] == 'x' || S[Pos] == 'X')) {
    Base = 16;
    ++Pos;
  } else if (Pos + 1 < S.size() && S[Pos] == '0' && (S[Pos + 1] == 'x' || S[Pos + 1] == 'X')) {
    Base = 16;
    Pos += 2;
  }
  if (Pos == S.size()) {
    return false;
  }
  // Decimal text may reach 2^31 only as a negative number; hexadecimal text any
  // 32-bit pattern.
  const std::uint64_t Limit = Base == 16 ? 0xFFFFFFFFull : (Negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t Magnitude = 0;
  for (; Pos < S.size(); ++Pos) {
    const int Digit = DigitValue(S[Pos], Base);
    if (Digit < 0) {
      return false;
    }
    Magnitude = Magnitude * static_cast<std::uint64_t>(Base) + static_cast<std::uint64_t>(Digit);
    // Checked after each digit, so the 64-bit product cannot overflow however long the text is.
    if (Magnitude > Limit) {
      return false;
    }
  }
  std::uint32_t Bits = static_cast<std::uint32_t>(Magnitude);
  if (Negative) {
    // Unsigned negation maps 0x80000000 to itself, so "-2147483648" is read without signed
    // overflow.
    Bits = 0u - Bits;
  }
  Value = static_cast<std::int32_t>(Bits);
  return true;
}

std::string IntToStr(std::int32_t Value) {
  char Buffer[16];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  return std::string(Buffer, Result.ptr);
}

} // namespace color

// The colour figures are defined by extended-precision arithmetic: each formula is
// worked out with a 64-bit significand and its result stored as a double.
#pragma once

#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64, "the colour arithmetic needs the 80-bit extended format");

namespace color::detail {

// Stores a formula's extended result as a true double (no excess precision kept).
inline double Stored(long double Value) {
  volatile double Result = static_cast<double>(Value);
  return Result;
}

// Holds the x87 unit at 64-bit precision and round-to-nearest while the figures are
// worked out: a runtime or a loaded module may have left it at double precision,
// which would silently change hues and lightnesses.
class ExtendedPrecision {
public:
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  ExtendedPrecision() {
    __asm__ volatile("fnstcw %0" : "=m"(Saved_));
    const std::uint16_t Wanted = static_cast<std::uint16_t>((Saved_ & ~0x0F00u) | 0x0300u);
    if (Wanted != Saved_) {
      __asm__ volatile("fldcw %0" : : "m"(Wanted));
    }
  }
  ~ExtendedPrecision() {
    __asm__ volatile("fldcw %0" : : "m"(Saved_));
  }

private:
  std::uint16_t Saved_ = 0;
#else
  ExtendedPrecision() = default;
#endif
  ExtendedPrecision(const ExtendedPrecision&) = delete;
  ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;
};

} // namespace color::detail

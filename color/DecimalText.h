// The two-decimal figures of the "HSV/HSB" notation.
#pragma once

#include <string>

namespace color::detail {

// x rounded to 18 significant digits, then half up to two decimals, written as the
// integer digits (at least one), the separator and two digits. The figures it serves
// are never negative; a sign is not written.
std::string TwoDecimalText(double x, char DecimalSeparator);

} // namespace color::detail

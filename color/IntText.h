// Integer text of stored colour values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace color {

// Optional leading blanks and sign, then decimal digits, or hexadecimal digits after
// "$", "x"/"X" or "0x"/"0X"; nothing may follow the digits. A decimal value must fit
// 32 signed bits; a hexadecimal one may go up to FFFFFFFF and is taken as its 32-bit
// two's complement ("$FFFFFFFF" is -1). On failure Value is left as it was.
bool TryStrToInt(std::string_view S, std::int32_t& Value);

// Signed decimal text.
std::string IntToStr(std::int32_t Value);

} // namespace color

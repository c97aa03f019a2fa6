#pragma once

#include <string_view>

namespace engine {

// Reads a number the way every number field of the window is read: leading spaces
// skipped, an optional sign, "$", "x", "X", "0x" or "0X" for hexadecimal. At the end of
// the text the signed value is taken; at the first character that is not a digit of the
// base the digits read so far count, without the sign ("-5x" reads 5). Reading also stops
// before a further digit once the value exceeds 0xCCCCCCC (decimal) or 0xFFFFFFF
// (hexadecimal), so the value always fits and an overlong number reads as its leading
// digits.
long long readIntegerText(std::string_view text);

}  // namespace engine

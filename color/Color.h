#pragma once

#include <cstdint>

namespace color {

// A colour as red + green * 256 + blue * 65536, the form in which the panels and the
// hex-row pictures name their colours.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

}  // namespace color

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One term of a power text: sign, optional coefficient digits, "sin" or "cos", "(",
// multiplier text, "x)". Offsets are 0-based into the text.
struct PowerTerm {
    std::size_t begin = 0;         // the sign
    std::string_view coefficient;  // digits, possibly empty
    char name = 's';               // 's' for sin, 'c' for cos
    std::string_view multiplier;   // "-"? digits
    std::size_t end = 0;           // one past the ")"
};

// Splits a text made only of such terms, every one with its sign. Anything else (a
// missing sign, a stray character, an unfinished term) gives nothing, and the reduction
// routines then take the general pass-by-pass path.
std::optional<std::vector<PowerTerm>> parsePowerTerms(std::string_view text);

}  // namespace engine

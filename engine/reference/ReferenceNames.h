#pragma once

#include <string>
#include <string_view>

namespace engine::reference {

// The display names written as the rule reads: position by position from 1, an "i" or "o"
// becomes "h", the position moves on by two and the character found there is copied
// unexamined. The reference that engine::toDisplayNames is checked against.
std::string toDisplayNames(std::string_view text);

}  // namespace engine::reference

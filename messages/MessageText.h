#pragma once

#include <string>
#include <string_view>

// An argument as a message shows it: in quotes, every character that could break the line
// or the terminal (C0 and C1 controls, DEL, the line and paragraph separators, the bidi
// controls, bytes that are no UTF-8) escaped, and cut after kShownCharacters with an
// ellipsis.
inline constexpr std::size_t kShownCharacters = 40;
std::string quotedArgument(std::string_view arg);

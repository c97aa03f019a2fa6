#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Texts are read with positions counted from 1, as the rewriting rules are written.
// A position outside the text holds no character: it reads as kNoChar, which equals no
// character a text can hold, so every comparison with it fails.
inline constexpr int kNoChar = -1;

inline int charAt(std::string_view text, long long pos) {
    if (pos < 1 || pos > static_cast<long long>(text.size())) {
        return kNoChar;
    }
    return static_cast<unsigned char>(text[static_cast<std::size_t>(pos - 1)]);
}

inline bool isDigitAt(std::string_view text, long long pos) {
    const int c = charAt(text, pos);
    return c >= '0' && c <= '9';
}

// Characters from..to (inclusive, 1-based), clipped to the text: the part of the range
// that lies outside the text contributes nothing.
inline std::string_view slice(std::string_view text, long long from, long long to) {
    const long long size = static_cast<long long>(text.size());
    if (from < 1) {
        from = 1;
    }
    if (to > size) {
        to = size;
    }
    if (from > to) {
        return {};
    }
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

}  // namespace engine

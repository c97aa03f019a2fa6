#pragma once

#include <string_view>

namespace plain {

// The number fields' reading written out step by step, as a second opinion on the
// engine's: skip spaces; take a sign; take a hex prefix; then digits one by one. Reading
// stops at a character that is no digit of the base, or before a digit once the value is
// past the base's cut-off, and then the sign is dropped; only a text read to its end keeps
// its sign.
inline long long integerText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        at = at + 1;
    }
    long long sign = 1;
    if (at < text.size() && text[at] == '-') {
        sign = -1;
        at = at + 1;
    } else if (at < text.size() && text[at] == '+') {
        at = at + 1;
    }
    int base = 10;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        at = at + 2;
    } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        base = 16;
        at = at + 1;
    }
    const long long cutOff = base == 16 ? 0xFFFFFFF : 0xCCCCCCC;
    const std::string_view digits = base == 16 ? "0123456789abcdef" : "0123456789";
    long long value = 0;
    while (at < text.size()) {
        char c = text[at];
        if (c >= 'A' && c <= 'F') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        const std::size_t digit = digits.find(c);
        if (digit == std::string_view::npos) {
            return value;
        }
        if (value > cutOff) {
            return value;
        }
        value = value * base + static_cast<long long>(digit);
        at = at + 1;
    }
    return sign * value;
}

}  // namespace plain

/*
 * Parses a number in one pass from left to right: spaces, sign, base prefix, then digits. Text
 * without digits gives 0.
 */
#include "engine/IntegerText.h"

#include <cstddef>

namespace engine {

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

long long readIntegerText(std::string_view text) {
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    // The prefix follows the sign, so "-$10" reads -16. A lone "0" fails the two-character test
    // below and stays decimal.
    if (i < size && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < size && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const long long base = hex ? 16 : 10;
    const long long limit = hex ? 0xFFFFFFF : 0xCCCCCCC;

    // The limit keeps value * base + digit within 0..0xFFFFFFFF, far inside long long.
    long long value = 0;
    for (; i < size; ++i) {
        const int digit =
            hex ? hexDigitValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        // The limit is tested before the multiplication: "-21474836470" reaches 2147483647, stops
        // at the last 0 and returns that value without the minus.
        if (digit < 0 || value > limit) {
            return value;  // stopped early: the sign is not applied
        }
        value = value * base + digit;
    }
    return negative ? -value : value;
}

}  // namespace engine

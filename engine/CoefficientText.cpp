/*
 * Works on decimal characters rather than an integer, so the result can outgrow every built-in
 * type.
 */
#include "engine/CoefficientText.h"

#include <algorithm>

namespace engine {

std::string coefficientText(long long n) {
    // Digits kept least significant first while doubling.
    std::string digits = "1";
    for (long long k = 1; k < n; ++k) {
        int carry = 0;
        for (char& digit : digits) {
            const int doubled = (digit - '0') * 2 + carry;
            digit = static_cast<char>('0' + doubled % 10);
            carry = doubled / 10;
        }
        // Doubling lengthens the number by at most one digit: 8 becomes 6 with carry 1, stored as
        // "61".
        if (carry) {
            digits.push_back(static_cast<char>('0' + carry));
        }
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace engine

#include "engine/CoefficientText.h"

#include <algorithm>

namespace engine {

std::string coefficientText(long long n) {
    // Digits kept least significant first while doubling.
    std::string digits = "1";
    for (long long k = 1; k < n; ++k) {
        int carry = 0;
        for (char& d : digits) {
            const int v = (d - '0') * 2 + carry;
            d = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry) {
            digits.push_back(static_cast<char>('0' + carry));
        }
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace engine

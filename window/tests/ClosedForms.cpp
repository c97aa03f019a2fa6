#include "window/tests/ClosedForms.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace closed {

namespace {

std::uint32_t signChoices(int n) {
    return std::uint32_t{1} << (n - 1);
}

// Bit n-1-i of a choice is the sign of x(i+1), i >= 1. For sh, a 0 bit is "+"; for ch "-".
bool isPlus(bool ch, std::uint32_t choice, int n, int i) {
    const bool bit = (choice >> (n - 1 - i)) & 1U;
    return ch ? bit : !bit;
}

std::string wrapped(const std::string& sum, int n) {
    return n == 1 ? sum : "(" + sum + ")";
}

long long binomial(int n, int k) {
    long long c = 1;
    for (int i = 1; i <= k; ++i) {
        c = c * (n - k + i) / i;
    }
    return c;
}

}  // namespace

std::string productSum(bool ch, int n) {
    // sh.sh gives ch, so an even number of sh factors gives ch terms.
    const char* name = ch || n % 2 == 0 ? "ch" : "sh";
    std::string sum;
    for (std::uint32_t choice = 0; choice < signChoices(n); ++choice) {
        int minuses = 0;
        std::string argument = "x1";
        for (int i = 1; i < n; ++i) {
            const bool plus = isPlus(ch, choice, n, i);
            minuses += plus ? 0 : 1;
            argument += (plus ? "+x" : "-x") + std::to_string(i + 1);
        }
        const bool negative = !ch && minuses % 2 == 1;
        if (negative) {
            sum += '-';
        } else if (!sum.empty()) {
            sum += '+';
        }
        sum += std::string(name) + "(" + argument + ")";
    }
    return wrapped(sum, n);
}

std::string powerSum(bool ch, int n) {
    // Multiples in the order of first occurrence among the product's terms.
    std::vector<int> order;
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (std::uint32_t choice = 0; choice < signChoices(n); ++choice) {
        int multiple = 1;
        for (int i = 1; i < n; ++i) {
            multiple += isPlus(ch, choice, n, i) ? 1 : -1;
        }
        const int m = std::abs(multiple);
        if (!seen[static_cast<std::size_t>(m)]) {
            seen[static_cast<std::size_t>(m)] = true;
            order.push_back(m);
        }
    }
    // 2^(n-1) sh^n = sum over k < n/2 of (-1)^k C(n,k) f((n-2k)x), plus (-1)^(n/2) C(n,n/2)/2
    // for even n, with f = sh for odd n and ch for even n; ch^n the same without the signs
    // and always with ch.
    const char* name = ch || n % 2 == 0 ? "ch" : "sh";
    std::string sum;
    for (const int m : order) {
        const int k = (n - m) / 2;
        long long value = binomial(n, k);
        if (m == 0) {
            value /= 2;
        }
        const bool negative = !ch && k % 2 == 1;
        if (negative) {
            sum += '-';
        } else if (!sum.empty()) {
            sum += '+';
        }
        if (m == 0) {
            sum += std::to_string(value);
            continue;
        }
        if (value != 1) {
            sum += std::to_string(value);
        }
        sum += std::string(name) + "(" + (m == 1 ? "" : std::to_string(m)) + "x)";
    }
    return wrapped(sum, n);
}

std::string coefficient(int n) {
    return std::to_string(1LL << (n - 1));
}

}  // namespace closed

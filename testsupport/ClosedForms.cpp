#include "testsupport/ClosedForms.h"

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

// sh.sh gives ch, so an even number of sh factors gives ch terms.
std::string termName(bool ch, int n, Names names) {
    const bool cosine = ch || n % 2 == 0;
    if (names == Names::Engine) {
        return cosine ? "cos" : "sin";
    }
    return cosine ? "ch" : "sh";
}

// The multiples in the order of their first occurrence among the product's terms. A term's
// multiple depends only on how many signs of x2..xn are turned from the first choice's
// (j of them: n - 2j for sh, 2 - n + 2j for ch), and the first choice in counting order
// with j turned signs is 2^j - 1, so the multiples first occur in the order of j.
std::vector<int> multiplesInOrder(bool ch, int n) {
    std::vector<int> order;
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (int turned = 0; turned < n; ++turned) {
        const int m = std::abs(ch ? 2 - n + 2 * turned : n - 2 * turned);
        if (!seen[static_cast<std::size_t>(m)]) {
            seen[static_cast<std::size_t>(m)] = true;
            order.push_back(m);
        }
    }
    return order;
}

}  // namespace

std::uint64_t binomial(int n, int k) {
    if (n < 0 || k < 0 || k > n) {
        return 0;
    }
    // After step i the value is C(n-k+i, i), so every division is exact; 128 bits hold
    // C(63,31)*64, the largest product on the way to row 64.
    unsigned __int128 value = 1;
    for (int i = 1; i <= k; ++i) {
        value = value * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    }
    return static_cast<std::uint64_t>(value);
}

std::string productTerms(bool ch, int n, Names names) {
    const std::string name = termName(ch, n, names);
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
        sum += name + "(" + argument + ")";
    }
    return sum;
}

std::string powerTerms(bool ch, int n, Names names) {
    // 2^(n-1) sh^n = sum over k < n/2 of (-1)^k C(n,k) f((n-2k)x), plus (-1)^(n/2) C(n,n/2)/2
    // for even n, with f = sh for odd n and ch for even n; ch^n the same without the signs
    // and always with ch.
    const std::string name = termName(ch, n, names);
    std::string sum;
    for (const int m : multiplesInOrder(ch, n)) {
        const int k = (n - m) / 2;
        std::uint64_t value = binomial(n, k);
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
        sum += name + "(" + (m == 1 ? "" : std::to_string(m)) + "x)";
    }
    return sum;
}

std::string productSum(bool ch, int n) {
    return wrapped(productTerms(ch, n, Names::Display), n);
}

std::string powerSum(bool ch, int n) {
    return wrapped(powerTerms(ch, n, Names::Display), n);
}

std::string coefficient(int n) {
    return std::to_string(std::uint64_t{1} << (n - 1));
}

}  // namespace closed

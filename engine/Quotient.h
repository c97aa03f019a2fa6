#pragma once

#include <string>

namespace engine {

enum class QuotientKind { Th, Cth };

// The quotients go to two factors: the one and the two written out below.
inline constexpr int kMaxQuotientFactors = 2;

// The product of th or cth as a fraction in display names: the sum of the factors over the
// sum of their reciprocals. One factor stands alone, with an empty denominator.
struct Quotient {
    std::string numerator;
    std::string denominator;
};

// n 1 gives one factor, any other n kMaxQuotientFactors.
Quotient quotient(QuotientKind kind, long long n);

}  // namespace engine

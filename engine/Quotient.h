#pragma once

#include <string>

namespace engine {

enum class QuotientKind { Th, Cth };

// The product of th or cth as a fraction in display names: the sum of the factors over the
// sum of their reciprocals. One factor stands alone, with an empty denominator.
struct Quotient {
    std::string numerator;
    std::string denominator;
};

// n 1 gives one factor, any other n two (limits::kMaxQuotientFactors, the most written out).
Quotient quotient(QuotientKind kind, long long n);

}  // namespace engine

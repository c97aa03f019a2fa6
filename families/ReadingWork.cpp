#include "families/ReadingWork.h"

#include <algorithm>
#include <cstdint>

namespace families {

namespace {

// The 64-bit words of a number longer than one; within one, its greatest common divisor with
// any other is a single pass over that.
double longWords(const Integer& n) {
    const std::uint64_t bits = n.bitLength();
    return bits <= 64 ? 0 : static_cast<double>((bits + 63) / 64);
}

std::size_t nameBytes(const std::vector<Power>& powers) {
    std::size_t bytes = 0;
    for (const Power& p : powers) {
        bytes += p.variable.name().size();
    }
    return bytes;
}

// The bytes of the names in a term: its coefficient's variables and its arguments'.
std::size_t longestNames(const std::vector<Term>& terms) {
    std::size_t longest = 0;
    for (const Term& t : terms) {
        std::size_t bytes = nameBytes(t.coefficient.variables);
        for (const Factor& f : t.factors) {
            for (const Monomial& m : f.argument.monomials()) {
                bytes += nameBytes(m.powers);
            }
        }
        longest = std::max(longest, bytes);
    }
    return longest;
}

}  // namespace

double coefficientProductWork(const Rational& a, const Rational& b) {
    const double words[] = {longWords(a.numerator()), longWords(a.denominator()),
                            longWords(b.numerator()), longWords(b.denominator())};
    return words[0] * words[3] + words[2] * words[1] + words[0] + words[1] + words[2] + words[3];
}

double coefficientSumWork(const Rational& sum) {
    const double denominator = longWords(sum.denominator());
    return denominator * (denominator + longWords(sum.numerator())) + longWords(sum.numerator());
}

double termProductWeight(const std::vector<Term>& a, const std::vector<Term>& b) {
    return 1 + static_cast<double>((longestNames(a) + longestNames(b)) / 64);
}

}  // namespace families

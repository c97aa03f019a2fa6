/*
 * Estimates the work that a plain count of term products leaves out: arithmetic on numbers longer
 * than a 64-bit word, and the handling of long variable names. Coefficient work is figured from
 * lengths in words, and a product's weight from the longest term on each side, so that it covers
 * each pair of terms. The results are doubles, so large estimates do not wrap around.
 */
#include "families/ReadingWork.h"

#include <algorithm>
#include <cstdint>

namespace families {

namespace {

// The 64-bit words of a number longer than one; within one, its greatest common divisor with
// any other is a single pass over that.
double longWords(const Integer& n) {
    const std::uint64_t bits = n.bitLength();
    // 64 bits count as 0 and 65 bits as 2 words, so short coefficients add no work.
    return bits <= 64 ? 0 : static_cast<double>((bits + 63) / 64);
}

std::size_t nameBytes(const std::vector<Power>& powers) {
    std::size_t bytes = 0;
    for (const Power& p : powers) {
        bytes += p.variable.name().size();
    }
    return bytes;
}

}  // namespace

std::size_t termNameBytes(const Term& term) {
    std::size_t bytes = nameBytes(term.coefficient.variables);
    for (const Factor& f : term.factors) {
        for (const Monomial& m : f.argument.monomials()) {
            bytes += nameBytes(m.powers);
        }
    }
    return bytes;
}

namespace {

std::size_t longestNames(const std::vector<Term>& terms) {
    std::size_t longest = 0;
    for (const Term& t : terms) {
        longest = std::max(longest, termNameBytes(t));
    }
    return longest;
}

}  // namespace

double coefficientProductWork(const Rational& a, const Rational& b) {
    const double words[] = {longWords(a.numerator()), longWords(a.denominator()),
                            longWords(b.numerator()), longWords(b.denominator())};
    // A 3-word numerator in a and a 2-word denominator in b, the rest short, give 3 · 2 + 3 + 2 =
    // 11.
    return words[0] * words[3] + words[2] * words[1] + words[0] + words[1] + words[2] + words[3];
}

double coefficientSumWork(const Rational& sum) {
    const double denominator = longWords(sum.denominator());
    return denominator * (denominator + longWords(sum.numerator())) + longWords(sum.numerator());
}

double multinomialTerms(int n, std::size_t k) {
    double count = 1;
    // For n = 2 and k = 3 the count goes 1, 3, 3 · 4 / 2 = 6. The cap ends the loop before the
    // double reaches infinity.
    for (std::size_t i = 1; i < k && count < 1e300; ++i) {
        count =
            count * static_cast<double>(static_cast<std::size_t>(n) + i) / static_cast<double>(i);
    }
    return count;
}

double termProductWeight(const std::vector<Term>& a, const std::vector<Term>& b) {
    return termProductWeight(longestNames(a), longestNames(b));
}

double termProductWeight(std::size_t longestA, std::size_t longestB) {
    // The division is between whole numbers: 63 bytes of names together still weigh 1, and 64
    // weigh 2.
    return 1 + static_cast<double>((longestA + longestB) / 64);
}

}  // namespace families

/*
 * Builds the list of sine sets once, in the constructor, with a sign for each; term then only
 * reads the two lists, so terms can be asked for in any order. The lists run in parallel: one
 * index means the same term in both.
 */
#include "families/AdditionSum.h"

#include <bit>

namespace families {

AdditionSum::AdditionSum(Function function, int n) : family_(familyOf(function)), n_(n) {
    const int parity = isSine(function) ? 1 : 0;
    sineSets_.reserve(std::size_t{1} << (n - 1));
    for (int k = parity; k <= n; k += 2) {
        // The k-sets of {1..n} in lexicographic order, as their members' bits.
        std::vector<int> members(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i) {
            members[static_cast<std::size_t>(i)] = i + 1;
        }
        for (;;) {
            std::uint32_t set = 0;
            for (const int j : members) {
                set |= std::uint32_t{1} << (j - 1);
            }
            sineSets_.push_back(set);
            int i = k - 1;
            // Finds the last member that can still grow; member i has its limit at n-k+1+i. For n
            // = 4 and k = 2, {1,4} steps back to the 1, raises it and refills behind it: {2,3}.
            // The empty set has i = -1 and ends after one pass.
            while (i >= 0 && members[static_cast<std::size_t>(i)] == n - k + 1 + i) {
                --i;
            }
            if (i < 0) {
                break;
            }
            ++members[static_cast<std::size_t>(i)];
            for (int m = i + 1; m < k; ++m) {
                members[static_cast<std::size_t>(m)] = members[static_cast<std::size_t>(m - 1)] + 1;
            }
        }
    }
    minus_.reserve(sineSets_.size());
    for (const std::uint32_t set : sineSets_) {
        const int sines = std::popcount(set);
        // Halving with the remainder dropped serves both parities: 2 and 3 sines give 1 and a
        // minus, 4 and 5 give 2 and a plus.
        minus_.push_back(family_ == Family::Circular && (sines / 2) % 2 == 1);
    }
}

void AdditionSum::term(std::uint64_t index, Term& out) const {
    const std::uint32_t set = sineSets_[index];
    const Function sine = sineOf(family_);
    const Function cosine = cosineOf(family_);
    out.coefficient = minus_[index] ? -1 : 1;
    out.factors.resize(static_cast<std::size_t>(n_));
    Factor* factor = out.factors.data();
    for (int j = 1; j <= n_; ++j, ++factor) {
        factor->function = (set >> (j - 1)) & 1 ? sine : cosine;
        factor->argument = indexedVariable(j);
        factor->exponent = 1;
    }
}

}  // namespace families

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "families/Identity.h"

namespace families {

// A sum being gathered: a term like one already added (likenessOrder) adds its number to
// it, so that each product of factors and variables stands once, in the order it first
// came. Like terms are found by a hash of what likeness compares, then compared in full.
class LikeTerms {
public:
    LikeTerms() = default;
    LikeTerms(const LikeTerms&) = delete;
    LikeTerms& operator=(const LikeTerms&) = delete;

    // Where a like term was there, the sum of their numbers that it now holds; else null (a
    // term of zero is left out).
    const Rational* add(Term&& term);
    // The same, copying the term only where it is not like one already there.
    const Rational* add(const Term& term);
    // The distinct terms so far, those that cancelled to zero among them.
    std::size_t size() const { return terms_.size(); }
    // The sum, without the terms that cancelled.
    std::vector<Term> take();

private:
    static constexpr std::size_t kNone = SIZE_MAX;

    // Adds term's number to a like term's, or makes room for it as new (fresh set; the
    // caller then appends it).
    const Rational* addLike(const Term& term, std::uint64_t hash, bool& fresh);

    std::deque<Term> terms_;         // a deque keeps the terms in place as it grows
    std::vector<std::size_t> next_;  // the next term of the same hash, or kNone
    std::unordered_map<std::uint64_t, std::size_t> first_;  // a hash's first term
};

}  // namespace families

#pragma once

#include <cstddef>
#include <deque>
#include <set>
#include <vector>

#include "families/Identity.h"

namespace families {

// A sum being gathered: a term like one already added (likenessOrder) adds its number to
// it, so that each product of factors and variables stands once, in the order it first
// came.
class LikeTerms {
public:
    LikeTerms() : index_(ByLikeness{&terms_}) {}
    LikeTerms(const LikeTerms&) = delete;
    LikeTerms& operator=(const LikeTerms&) = delete;

    // Where a like term was there, the sum of their numbers that it now holds; else null (a
    // term of zero is left out).
    const Rational* add(Term term);
    // The distinct terms so far, those that cancelled to zero among them.
    std::size_t size() const { return terms_.size(); }
    // The sum, without the terms that cancelled.
    std::vector<Term> take();

private:
    struct ByLikeness {
        const std::deque<Term>* terms;
        bool operator()(std::size_t a, std::size_t b) const;
    };

    std::deque<Term> terms_;  // a deque keeps the indexed terms in place as it grows
    std::set<std::size_t, ByLikeness> index_;
};

}  // namespace families

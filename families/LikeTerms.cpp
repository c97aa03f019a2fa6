#include "families/LikeTerms.h"

#include "families/TermAlgebra.h"

namespace families {

bool LikeTerms::ByLikeness::operator()(std::size_t a, std::size_t b) const {
    return likenessOrder((*terms)[a], (*terms)[b]) < 0;
}

const Rational* LikeTerms::add(Term term) {
    if (term.coefficient.number.isZero()) {
        return nullptr;
    }
    terms_.push_back(std::move(term));
    const auto [at, inserted] = index_.insert(terms_.size() - 1);
    if (inserted) {
        return nullptr;
    }
    terms_[*at].coefficient.number += terms_.back().coefficient.number;
    terms_.pop_back();
    return &terms_[*at].coefficient.number;
}

std::vector<Term> LikeTerms::take() {
    std::vector<Term> sum;
    sum.reserve(terms_.size());
    for (Term& term : terms_) {
        if (!term.coefficient.number.isZero()) {
            sum.push_back(std::move(term));
        }
    }
    index_.clear();
    terms_.clear();
    return sum;
}

}  // namespace families
